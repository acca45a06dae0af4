#pragma once

namespace content {

// Scene 2, the race: a walled track with the start at its south end and the finish line near
// its north end; the player and four politician rats, held until the voice-over ends, run to
// the finish. The rats never attack.
void BuildRaceScene();

} // namespace content
