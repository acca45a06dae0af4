#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/AppOptions.h"

namespace platform {
class DocumentDatabase;
}

namespace app {

// What RunGame returns besides 0: 1 when the data folder, the document database or the
// screenshot fails, 2 for a bad option (a start scene that no scene has) or replay file, 3 when the window cannot open (from
// --window), 4 when the preferences could not be saved at the end of the run, and 5 when
// another gorvo is using the data folder (nothing in it is touched then).
constexpr int PrefsNotSavedExitCode = 4;
constexpr int DataFolderInUseExitCode = 5;

// Sets up the data folder, the preference store, the settings and the random source,
// loads scene 0 (or the one of --scene) and runs the loop. Returns the process exit code.
int RunGame(const AppOptions& options);

// The player's document database in the data folder, its errors going to the game's log so
// that the run's summary counts them; nullptr with *error set when it cannot open.
std::unique_ptr<platform::DocumentDatabase> OpenDocumentDatabase(const std::filesystem::path& dataDir,
                                                                 std::string* error);

} // namespace app
