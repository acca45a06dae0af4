/*
 * Keeps typed preferences in memory and mirrors them to a single JSON file. The static Prefs
 * methods work on one shared Store: setters and deletes change its map and raise a dirty flag, and
 * a save turns the map into text and swaps it in through a temporary file. Open first closes what
 * was open, then binds the file and loads it. Loading may unbind the file again, after which the
 * store runs in memory and saves do nothing. Reading sorts its outcomes into missing, read,
 * unusable and failed because each one treats the file on disk differently.
 */
#include "engine/Prefs.h"

#include "engine/Log.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <variant>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

using Json = nlohmann::json;

// An entry of the file that is none of the three types, kept as read so that a save writes it back.
struct Kept {
    Json entry;
    // Same ends in a plain comparison of two variants, which needs an equality operator on each
    // alternative, this one included.
    bool operator==(const Kept& other) const { return entry == other.entry; }
};

using Value = std::variant<int, float, std::string, Kept>;
namespace fs = std::filesystem;

// Load sets aside a file whose format is not this number, so raising it without teaching Load the
// older layout makes existing files start over as empty preferences.
constexpr int FormatVersion = 1;
// A preference store has no business being this large; past it the file is treated as damaged
// rather than read into memory.
constexpr std::size_t MaxFileBytes = 64u * 1024u * 1024u;
constexpr int MaxAsideAttempts = 10000;

// An empty `file` means memory only: SaveNow then has nothing to do. `dirty` says that the entries
// changed since the last load or successful save, so code that alters `entries` on a caller's
// behalf must set it or the change is never written.
struct Store {
    std::optional<fs::path> file;
    std::map<std::string, Value> entries;
    bool dirty = false;
};

Store& TheStore() {
    static Store store;
    return store;
}

std::string ErrnoText(int error) { return std::strerror(error); }

// Bitwise for floats so that -0.0 over 0.0 (or one NaN over another) counts as a change.
bool Same(const Value& a, const Value& b) {
    // The type is part of the value: int 1 over float 1.0 is a change, since the two are saved
    // under different type names.
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a)) {
        float fb = std::get<float>(b);
        return std::memcmp(fa, &fb, sizeof(float)) == 0;
    }
    return a == b;
}

// Setters come through here so that writing the value already held leaves `dirty` alone and causes
// no disk write at the next save. A Kept entry under the key has another variant index, so it is
// replaced.
void Put(Store& store, const std::string& key, Value value) {
    auto it = store.entries.find(key);
    if (it == store.entries.end()) {
        store.entries.emplace(key, std::move(value));
        store.dirty = true;
    } else if (!Same(it->second, value)) {
        it->second = std::move(value);
        store.dirty = true;
    }
}

// JSON has no NaN or infinities; they are written as strings so every float round-trips.
Json FloatToJson(float value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    // Widening to double is exact, so the text narrows back to the same float: 0.1f is written as
    // 0.10000000149011612.
    return static_cast<double>(value);
}

// Reverses FloatToJson. Whole numbers are accepted too, so {"float": 3} reads as 3.0f.
std::optional<float> FloatFromJson(const Json& j) {
    if (j.is_number()) {
        double d = j.get<double>();
        // Checked before the cast, because converting a double outside float's range is undefined:
        // 1e39 gives none, and Load then keeps the entry as it was read.
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
        return static_cast<float>(d);
    }
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s == "nan") return std::numeric_limits<float>::quiet_NaN();
        if (s == "inf") return std::numeric_limits<float>::infinity();
        if (s == "-inf") return -std::numeric_limits<float>::infinity();
    }
    return std::nullopt;
}

std::optional<int> IntFromJson(const Json& j) {
    // The JSON parser stores non-negative integers as unsigned and negative ones as signed, hence
    // two branches. Both compare in 64 bits before narrowing, so 2147483648 gives none instead of
    // wrapping to a negative int.
    if (j.is_number_unsigned()) {
        auto u = j.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(u);
    }
    if (j.is_number_integer()) {
        auto i = j.get<std::int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(i);
    }
    return std::nullopt;
}

// An entry is an object with exactly one member whose name is the type, such as {"int": 5}. A
// second member, an unknown type name or a payload that does not fit gives none, and Load turns
// that into a Kept entry.
std::optional<Value> EntryFromJson(const Json& j) {
    if (!j.is_object() || j.size() != 1) return std::nullopt;
    const std::string& type = j.begin().key();
    const Json& payload = j.begin().value();
    if (type == "int") {
        if (auto v = IntFromJson(payload)) return Value{*v};
    } else if (type == "float") {
        if (auto v = FloatFromJson(payload)) return Value{*v};
    } else if (type == "string") {
        if (payload.is_string()) return Value{payload.get<std::string>()};
    }
    return std::nullopt;
}

// Writes the shape that EntryFromJson reads, so the type names here and there must stay the same.
// A Kept entry goes out without a new wrapper, because it already holds the whole entry.
std::string Serialize(const std::map<std::string, Value>& entries) {
    Json list = Json::object();
    for (const auto& [key, value] : entries) {
        if (const int* i = std::get_if<int>(&value)) list[key] = {{"int", *i}};
        else if (const float* f = std::get_if<float>(&value)) list[key] = {{"float", FloatToJson(*f)}};
        else if (const std::string* text = std::get_if<std::string>(&value)) list[key] = {{"string", *text}};
        else list[key] = std::get<Kept>(value).entry;
    }
    Json root = {{"format", FormatVersion}, {"entries", std::move(list)}};
    // With the default error handler, dump would throw on a string that is not valid UTF-8;
    // replacing the bad bytes lets the rest of the store be saved.
    return root.dump(1, '\t', false, Json::error_handler_t::replace) + "\n";
}

// A bare file name has an empty parent path, which can be neither listed nor opened; "." stands
// for the same folder.
fs::path FolderOf(const fs::path& file) {
    fs::path parent = file.parent_path();
    return parent.empty() ? fs::path(".") : parent;
}

// Unusable: the file is there but is no store (moved aside). Failed: it could not be read
// for another reason (permissions, I/O, descriptors), which says nothing of its content.
enum class ReadResult { Missing, Read, Unusable, Failed };

ReadResult ReadWholeFile(const fs::path& file, std::string& bytes, std::string& reason) {
    // The type first: opening a FIFO for reading would wait for a writer for ever.
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) {
        // No file yet is an ordinary first run: Load returns with the store still bound, and the
        // first save creates the file.
        if (errno == ENOENT) return ReadResult::Missing;
        reason = ErrnoText(errno);
        return ReadResult::Failed;
    }
    if (!S_ISREG(info.st_mode)) {
        reason = "not a regular file";
        return ReadResult::Unusable;
    }
    // Non-blocking, in case another kind of file took its place since.
    int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return ReadResult::Missing;
        reason = ErrnoText(errno);
        return ReadResult::Failed;
    }
    ReadResult result = ReadResult::Read;
    // Asked again of the descriptor, because the path may have come to name another file between
    // the first check and the open.
    if (::fstat(fd, &info) != 0) {
        reason = ErrnoText(errno);
        result = ReadResult::Failed;
    } else if (!S_ISREG(info.st_mode)) {
        reason = "not a regular file";
        result = ReadResult::Unusable;
    } else if (static_cast<std::uintmax_t>(info.st_size) > MaxFileBytes) {
        reason = "too large";
        result = ReadResult::Unusable;
    } else {
        bytes.clear();
        char buffer[65536];
        for (;;) {
            ssize_t n = ::read(fd, buffer, sizeof buffer);
            // A read interrupted by a signal has lost nothing and is repeated; this must come
            // before the general error test.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                reason = ErrnoText(errno);
                result = ReadResult::Failed;
                break;
            }
            if (n == 0) break;
            bytes.append(buffer, static_cast<std::size_t>(n));
            // The size was checked before reading, but the file may grow meanwhile. This bounds
            // memory to the limit plus at most one buffer.
            if (bytes.size() > MaxFileBytes) {
                reason = "too large";
                result = ReadResult::Unusable;
                break;
            }
        }
    }
    ::close(fd);
    return result;
}

// Never replaces an earlier aside copy: the first free name wins.
std::optional<fs::path> MoveAside(const fs::path& file, std::string& reason) {
    for (int n = 0; n < MaxAsideAttempts; ++n) {
        fs::path target = file;
        target += n == 0 ? std::string(".unreadable") : ".unreadable." + std::to_string(n);
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return target;
        int error = errno;
        if (error == EEXIST) continue;
        if (error == EINVAL || error == ENOSYS) {
            // File systems without no-replace renames: check first, then rename.
            std::error_code ec;
            // The link itself is examined, not its target, so a dangling link also counts as a
            // taken name.
            if (fs::exists(fs::symlink_status(target, ec))) continue;
            if (::rename(file.c_str(), target.c_str()) == 0) return target;
            error = errno;
        }
        reason = ErrnoText(error);
        return std::nullopt;
    }
    reason = "no free name left";
    return std::nullopt;
}

// One process owns the store, so any temporary file left beside it is from a save that died.
void RemoveStaleTemporaries(const fs::path& file) {
    // Must match the suffix that WriteAtomically gives its temporaries. A leftover bearing this
    // process's id would otherwise make the exclusive create there fail.
    std::string prefix = file.filename().string() + ".tmp-";
    std::error_code ec;
    for (fs::directory_iterator it(FolderOf(file), ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.compare(0, prefix.size(), prefix) == 0) {
            // A separate error code, so that one file that cannot be removed does not end the
            // loop, which stops when `ec` is set.
            std::error_code removeError;
            fs::remove(it->path(), removeError);
        }
    }
}

// Expects an empty store already bound to `file`. It unbinds the store when a later save could
// destroy content that was neither read nor moved away.
void Load(Store& store, const fs::path& file) {
    std::string bytes;
    std::string reason;
    ReadResult read = ReadWholeFile(file, bytes, reason);
    if (read == ReadResult::Missing) return;
    if (read == ReadResult::Failed) {
        // The file may be whole: saving over it, or moving it aside, could lose it.
        Log::Error("Prefs: cannot read " + file.string() + " (" + reason +
                   "); it is left as it is and preferences will not be saved in this run");
        store.file.reset();
        return;
    }

    Json root;
    if (read == ReadResult::Read) {
        // With exceptions off, a syntax error yields a discarded value. The tests below run in
        // order, and each `contains` guards the lookup after it, since indexing a missing key
        // would insert a null.
        root = Json::parse(bytes, nullptr, false);
        if (root.is_discarded()) reason = "not valid JSON";
        else if (!root.is_object()) reason = "top level is not an object";
        else if (!root.contains("format") || root["format"] != FormatVersion) reason = "unknown format";
        else if (!root.contains("entries") || !root["entries"].is_object()) reason = "no entries object";
        else reason.clear();
    }
    // An empty reason is the sign of a usable store. ReadWholeFile fills it for an unusable file,
    // and the checks above fill it for bad content.
    if (!reason.empty()) {
        std::string why;
        if (auto aside = MoveAside(file, why)) {
            Log::Error("Prefs: cannot read " + file.string() + " (" + reason + "); moved it to " + aside->string() +
                       " and starting with empty preferences");
        } else {
            // Without a place to keep the old file, saving would destroy it: stay in memory only.
            Log::Error("Prefs: cannot read " + file.string() + " (" + reason + ") nor move it to " + file.string() +
                       ".unreadable (" + why + "); preferences will not be saved");
            store.file.reset();
        }
        return;
    }

    std::string badKeys;
    int badCount = 0;
    for (const auto& [key, entry] : root["entries"].items()) {
        if (auto value = EntryFromJson(entry)) {
            // Inserted directly instead of through Put, so that loading does not mark the store
            // dirty.
            store.entries.emplace(key, std::move(*value));
        } else {
            store.entries.emplace(key, Kept{entry});
            // Only the first ten names are listed: with 12 such entries the warning gives the
            // count 12, ten quoted names and ", ...".
            if (badCount++ < 10) badKeys += (badKeys.empty() ? "'" : ", '") + Log::Escaped(key) + "'";
        }
    }
    if (badCount > 0) {
        Log::Warning("Prefs: kept " + std::to_string(badCount) + " entries of an unknown type in " + file.string() +
                     " as they are: " + badKeys + (badCount > 10 ? ", ..." : ""));
    }
}

// One write may take only part of the bytes, so it goes on from where the last one stopped. On
// false, errno still holds the cause for the caller's message.
bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    // Saved across the close, which may change errno, because the caller reports the cause of the
    // failed sync.
    int error = errno;
    ::close(fd);
    errno = error;
    return ok;
}

// Returns an empty text on success, else what failed.
std::string WriteAtomically(const fs::path& file, const std::string& bytes) {
    // The temporary sits in the same folder as the file, since a rename cannot cross file systems.
    fs::path temporary = file;
    temporary += ".tmp-" + std::to_string(::getpid());
    // Never through a file or link that is already there, planted or not.
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return "cannot create " + temporary.string() + ": " + ErrnoText(errno);
    std::string failure;
    // The data is synced before the rename; otherwise a crash could leave the final name on a file
    // whose content never reached the disk.
    if (!WriteAll(fd, bytes)) failure = "cannot write " + temporary.string() + ": " + ErrnoText(errno);
    else if (::fsync(fd) != 0) failure = "cannot sync " + temporary.string() + ": " + ErrnoText(errno);
    // Closed even after a failure, but the first failure is the one reported.
    if (::close(fd) != 0 && failure.empty()) failure = "cannot close " + temporary.string() + ": " + ErrnoText(errno);
    if (failure.empty() && ::rename(temporary.c_str(), file.c_str()) != 0) {
        failure = "cannot rename " + temporary.string() + ": " + ErrnoText(errno);
    }
    if (!failure.empty()) {
        ::unlink(temporary.c_str());
        return failure;
    }
    // The rename itself is durable only once the folder is synced. On failure here the new file is
    // already in place, yet the save counts as failed, so the store stays dirty and the next save
    // writes again.
    if (!SyncFolder(FolderOf(file))) return "cannot sync folder " + FolderOf(file).string() + ": " + ErrnoText(errno);
    return {};
}

bool SaveNow(Store& store) {
    // Unbound or unchanged counts as success, so false means only that a needed write failed.
    if (!store.file || !store.dirty) return true;
    std::string failure = WriteAtomically(*store.file, Serialize(store.entries));
    if (!failure.empty()) {
        Log::Error("Prefs: could not save " + store.file->string() + ": " + failure);
        return false;
    }
    store.dirty = false;
    return true;
}

// Empties the store whether or not the save worked; the result is the caller's only sign that
// changes were lost.
bool CloseNow(Store& store) {
    const bool saved = SaveNow(store);
    store.file.reset();
    store.entries.clear();
    store.dirty = false;
    return saved;
}

template <typename T>
T Get(const std::string& key, const T& defaultValue) {
    Store& store = TheStore();
    auto it = store.entries.find(key);
    if (it == store.entries.end()) return defaultValue;
    // Matches only when the held type is exactly T: an int is not converted for GetFloat, and a
    // Kept entry matches none of the getters.
    if (const T* value = std::get_if<T>(&it->second)) return *value;
    return defaultValue;
}

} // namespace

void Prefs::Open(const std::filesystem::path& file) {
    Store& store = TheStore();
    CloseNow(store);
    // Bound before Load, which may unbind it again; setting it afterwards would undo that
    // protection.
    store.file = file;
    RemoveStaleTemporaries(file);
    Load(store, file);
}

bool Prefs::Close() {
    Store& store = TheStore();
    return CloseNow(store);
}

bool Prefs::Save() {
    Store& store = TheStore();
    return SaveNow(store);
}

void Prefs::SetInt(const std::string& key, int value) {
    Store& store = TheStore();
    Put(store, key, value);
}

int Prefs::GetInt(const std::string& key, int defaultValue) { return Get<int>(key, defaultValue); }

void Prefs::SetFloat(const std::string& key, float value) {
    Store& store = TheStore();
    Put(store, key, value);
}

float Prefs::GetFloat(const std::string& key, float defaultValue) { return Get<float>(key, defaultValue); }

void Prefs::SetString(const std::string& key, std::string value) {
    Store& store = TheStore();
    Put(store, key, std::move(value));
}

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get<std::string>(key, defaultValue);
}

bool Prefs::HasKey(const std::string& key) {
    Store& store = TheStore();
    auto it = store.entries.find(key);
    // Agrees with the getters, for which a Kept entry reads as missing.
    return it != store.entries.end() && !std::holds_alternative<Kept>(it->second);
}

void Prefs::DeleteKey(const std::string& key) {
    Store& store = TheStore();
    if (store.entries.erase(key) > 0) store.dirty = true;
}

void Prefs::DeleteAll() {
    Store& store = TheStore();
    // Tested before the clear; emptying an already empty store is no change and causes no write.
    if (!store.entries.empty()) store.dirty = true;
    store.entries.clear();
}

} // namespace engine
