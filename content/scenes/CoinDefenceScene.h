#pragma once

namespace content {

// Scene 3, the coin defence: a walled square where coins appear one after another on the rats'
// paths; the player and three politician rats, held until the voice-over ends, collect them.
// Each rat's path allocator sends it to a place that holds a coin. No enemy attacks here.
void BuildCoinDefenceScene();

} // namespace content
