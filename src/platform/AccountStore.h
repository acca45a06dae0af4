#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace platform {

// One account as stored. `kind` is "password", "anonymous" or "provider".
struct StoredAccount {
    std::string id;
    std::string kind;
    std::string email;
    std::string provider;
    std::string displayName;
};

// The accounts file of the data folder (accounts.sqlite): accounts, password hashes and the
// hashes of session tokens. Every write is on disk when it returns (WAL, synchronous=FULL).
// Failures answer false or nullopt and leave their cause in LastError(), which never holds a
// value given to the store (every value is a bound parameter).
class AccountStore {
public:
    static constexpr std::string_view FileName = "accounts.sqlite";

    // Opens the file through SqliteFile (a missing one is created 0600); nullptr with `*error`
    // set when it cannot. A file that holds another kind of database is refused and left
    // untouched.
    static std::unique_ptr<AccountStore> Open(const std::filesystem::path& file, std::string* error);
    ~AccountStore();
    AccountStore(const AccountStore&) = delete;
    AccountStore& operator=(const AccountStore&) = delete;

    std::optional<StoredAccount> FindById(const std::string& id);
    // `emailKey` is the case-folded address.
    std::optional<StoredAccount> FindByEmailKey(const std::string& emailKey);
    std::optional<std::string> PasswordHashOf(const std::string& id);
    // False when the id or the e-mail key is taken, or on a storage failure.
    bool Insert(const StoredAccount& account, const std::string& emailKey, const std::string& passwordHash);
    // A provider account is added the first time it signs in; true when it is there afterwards.
    bool InsertIfMissing(const StoredAccount& account);
    bool SetDisplayName(const std::string& id, const std::string& displayName);

    bool AddSession(const std::string& tokenHash, const std::string& userId);
    bool DeleteSession(const std::string& tokenHash);
    // The user id of that session; nullopt when there is none (or on a failure).
    std::optional<std::string> SessionUser(const std::string& tokenHash);

    const std::string& LastError() const { return lastError; }

private:
    AccountStore(sqlite3* handle, std::filesystem::path file) : db(handle), path(std::move(file)) {}
    std::optional<StoredAccount> FindOne(const char* sql, const std::string& key);
    bool Fail(const std::string& what);

    sqlite3* db = nullptr;
    std::filesystem::path path;
    std::string lastError;
};

} // namespace platform
