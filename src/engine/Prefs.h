#pragma once

#include <filesystem>
#include <string>

namespace engine {

// The game's local preference store: one per process, keyed by case-sensitive strings.
// Each key holds one int, float or string at a time; setting another type replaces it, and
// reading a key as the wrong type gives the default, as for a missing key.
//
// Changes stay in memory until Save() or Close(); Save writes only when something changed.
// The file is replaced atomically (temporary file, fsync, rename, fsync of the folder), so a
// crash at any moment leaves either the old or the new content. A failed write logs an error
// and keeps the values in memory for the next Save. A file that is no store (not a regular
// file, too large, not JSON, not our format) is moved aside to "<name>.unreadable" (then
// ".unreadable.1", ...) and the store starts empty. A file that cannot be read for another
// reason (permissions, an I/O error, no descriptor left) is left alone: the run keeps its
// preferences in memory only. Either is logged as an error.
//
// An entry of the file that holds none of the three types is kept as read and written back
// unchanged: it reads as a missing key (HasKey false, the default), and Set, DeleteKey or
// DeleteAll replace or remove it.
//
// The folder of the file must exist (the app creates the data folder before opening).
// One process owns the store: stale temporary files beside it are removed at Open.
// Strings are kept as UTF-8; invalid bytes are written as U+FFFD.
class Prefs {
public:
    // Flushes and closes any open store, then binds to `file` and loads it. Values set
    // before the first Open live in memory only and are dropped here.
    static void Open(const std::filesystem::path& file);
    // Flushes unsaved changes, then unbinds and empties the store (the engine calls it at quit).
    // False when that flush failed: the unsaved changes are lost.
    static bool Close();
    // Writes the store if it changed since the last save; does nothing while unbound.
    // False only when a write was needed and failed.
    static bool Save();

    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetString(const std::string& key, std::string value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
};

} // namespace engine
