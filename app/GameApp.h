#pragma once

#include "app/AppOptions.h"

namespace app {

// Sets up the data folder, the preference store, the settings and the random source,
// loads scene 0 and runs the loop. Returns the process exit code.
int RunGame(const AppOptions& options);

} // namespace app
