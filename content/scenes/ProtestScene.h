#pragma once

namespace content {

// Scene 4, the protest: a walled square whose crowd spawner keeps sending protesters along
// paths that cross it, with no total: enough of them to beat the hundred the protest counts.
void BuildProtestScene();

} // namespace content
