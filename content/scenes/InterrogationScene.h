#pragma once

namespace content {

// Scene 5, the interrogation: a police post (a walled room open to the south) with one suspect
// in it, a crowd enemy with a long life whose bar the mini-game canvas shows.
void BuildInterrogationScene();

} // namespace content
