/*
 * Stores typed values by key in one SQLite table, one row per key. The constructor opens the file;
 * a damaged one is moved aside for an empty one, and if the path cannot be used an in-memory
 * database takes its place. Each read or write then locks the instance's mutex and runs a single
 * statement, which is finalised before the lock is released. A failed write is logged and noted in
 * writeFailed_. Instance() returns the store of the current Scope if there is one, otherwise the
 * file store.
 */
#include "engine/storage/StoredSettings.h"

#include "engine/base/Folders.h"
#include "engine/base/Log.h"

#include <sqlite3.h>

#include <cmath>
#include <ctime>
#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>
#include <vector>

namespace eng {
namespace fs = std::filesystem;
namespace {

// The type column of a stored value.
enum class ValueType : int { Int = 0, Float = 1, Text = 2 };

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";

// A prepared statement, finalised when it goes out of scope.
class Statement {
public:
    // With a null database nothing is prepared and rc_ stays SQLITE_MISUSE, so Step fails without
    // touching SQLite: getters then return their default and setters log an error.
    Statement(sqlite3* db, const char* sql) : db_(db) {
        if (db_ != nullptr) {
            rc_ = sqlite3_prepare_v2(db_, sql, -1, &stmt_, nullptr);
        }
    }
    // Finalising a null statement does nothing, so a failed prepare needs no special case.
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Ok() const { return stmt_ != nullptr && rc_ == SQLITE_OK; }
    int Code() const { return rc_; }
    sqlite3_stmt* Get() const { return stmt_; }
    void BindText(int index, const std::string& text) {
        if (Ok()) {
            // SQLITE_TRANSIENT makes SQLite take its own copy, so the text need not outlive the
            // call. The length is passed in bytes, not found by a terminating zero.
            sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        }
    }
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Step() {
        // A statement that failed to prepare reports its prepare error here, so callers need to
        // check only the result of Step.
        if (!Ok()) {
            return rc_ == SQLITE_OK ? SQLITE_MISUSE : rc_;
        }
        return sqlite3_step(stmt_);
    }

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
    int rc_ = SQLITE_MISUSE;
};

// The mutex guards both pointers. They are kept apart so that a scope can cover the file store
// without closing it.
struct Global {
    std::mutex mutex;
    std::shared_ptr<StoredSettings> scopedInstance;
    std::shared_ptr<StoredSettings> fileInstance;
};

// Made on first use, so it is ready even when called while other static objects are being
// initialised.
Global& GetGlobal() {
    static Global global;
    return global;
}

} // namespace

struct StoredSettings::Database {
    sqlite3* handle = nullptr;

    ~Database() { Close(); }
    void Close() {
        if (handle != nullptr) {
            // Unlike sqlite3_close, this accepts a connection with unfinalised statements and
            // frees it once the last of them is gone.
            sqlite3_close_v2(handle);
            handle = nullptr;
        }
    }
    std::string LastError() const { return handle != nullptr ? sqlite3_errmsg(handle) : "no database"; }
};

StoredSettings::StoredSettings(std::string path) : path_(std::move(path)), db_(std::make_unique<Database>()) {
    Open();
    Changed();
}

StoredSettings::~StoredSettings() = default;

// Ends in one of three states: the file at path_, an in-memory database, or a null handle. Only a
// Damaged result moves the file; one that cannot be opened stays where it is.
void StoredSettings::Open() {
    OpenResult result = TryOpen(path_);
    if (result == OpenResult::Damaged) {
        // Closed first so that the file is released before it is renamed, and because TryOpen
        // overwrites the handle.
        db_->Close();
        MoveAside();
        result = TryOpen(path_);
    }
    // A path of ":memory:" opens without an error but is not persistent, and that alone does not
    // set writeFailed_.
    persistent_ = result == OpenResult::Ok && path_ != ":memory:";
    // A file the process may not write opens read-only: what it holds is read, nothing new is kept.
    if (persistent_ && sqlite3_db_readonly(db_->handle, "main") == 1) {
        log::Error("stored settings: \"{}\" can only be read; nothing set from now on is kept", path_);
        writeFailed_ = true;
    }
    if (result != OpenResult::Ok) {
        writeFailed_ = true;
        log::Error("stored settings: cannot use \"{}\"; settings are kept in memory for this session", path_);
        // The failed attempt may have left a handle, which the next TryOpen would overwrite and
        // leak.
        db_->Close();
        if (TryOpen(":memory:") != OpenResult::Ok) {
            log::Error("stored settings: no in-memory database either; settings are not kept");
            db_->Close();
        }
    }
}

// Opens the path and checks it step by step: the connection, the integrity, the columns, then the
// table itself. On failure db_->handle may still be set, and the caller must close it.
StoredSettings::OpenResult StoredSettings::TryOpen(const std::string& path) {
    const int rc = sqlite3_open_v2(path.c_str(), &db_->handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually gives a handle even when opening fails, and the message is read from it.
        log::Error("stored settings: cannot open \"{}\": {}", path, db_->LastError());
        return OpenResult::CannotOpen;
    }
    // A lock held by another connection is waited for up to 2000 ms before a statement gives up.
    sqlite3_busy_timeout(db_->handle, 2000);

    // sqlite3_open_v2 does not read the file's content, so a file that is no database is noticed
    // only by this first real read.
    Statement check(db_->handle, "PRAGMA quick_check");
    const int checkRc = check.Step();
    // Trouble with access says nothing about the content, so it must not lead to the file being
    // moved aside.
    if (checkRc == SQLITE_CANTOPEN || checkRc == SQLITE_PERM || checkRc == SQLITE_READONLY) {
        log::Error("stored settings: cannot read \"{}\": {}", path, db_->LastError());
        return OpenResult::CannotOpen;
    }
    if (checkRc != SQLITE_ROW) {
        log::Error("stored settings: \"{}\" is not a usable database: {}", path, db_->LastError());
        return OpenResult::Damaged;
    }
    // An intact database gives the single row "ok"; otherwise the first row describes a problem.
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.Get(), 0));
    if (verdict == nullptr || std::string(verdict) != "ok") {
        log::Error("stored settings: \"{}\" failed its integrity check: {}", path, verdict != nullptr ? verdict : "");
        return OpenResult::Damaged;
    }

    // A missing table gives no rows, so an empty list means a new database and is accepted below.
    // Sorting by cid gives the declared column order, which the comparison relies on.
    Statement columns(db_->handle, "SELECT name FROM pragma_table_info('settings') ORDER BY cid");
    std::vector<std::string> names;
    int columnsRc = 0;
    while ((columnsRc = columns.Step()) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(columns.Get(), 0));
        names.emplace_back(name != nullptr ? name : "");
    }
    if (columnsRc != SQLITE_DONE) {
        log::Error("stored settings: cannot read the table of \"{}\": {}", path, db_->LastError());
        return OpenResult::Damaged;
    }
    if (!names.empty() && names != std::vector<std::string>{"key", "type", "value"}) {
        log::Error("stored settings: the settings table of \"{}\" has the wrong columns", path);
        return OpenResult::Damaged;
    }
    if (sqlite3_exec(db_->handle, kCreateTable, nullptr, nullptr, nullptr) != SQLITE_OK) {
        log::Error("stored settings: cannot create the table in \"{}\": {}", path, db_->LastError());
        // A file that is read-only and lacks the table is reported as CannotOpen, so it is left in
        // place.
        return sqlite3_errcode(db_->handle) == SQLITE_READONLY ? OpenResult::CannotOpen : OpenResult::Damaged;
    }
    return OpenResult::Ok;
}

void StoredSettings::MoveAside() {
    // The time in seconds tells the files of different days apart; the loop below adds "-1", "-2"
    // and so on when that name is already taken, up to "-99".
    const std::string base = path_ + ".damaged-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    std::string aside = base;
    std::error_code ec;
    for (int i = 1; fs::exists(aside, ec) && i < 100; ++i) {
        aside = base + "-" + std::to_string(i);
    }
    // If the rename fails, the file is deleted instead, since it would otherwise block the path
    // for the new database.
    fs::rename(path_, aside, ec);
    if (ec) {
        log::Error("stored settings: cannot move \"{}\" aside ({}); deleting it", path_, ec.message());
        fs::remove(path_, ec);
    } else {
        log::Error("stored settings: moved the damaged \"{}\" to \"{}\" and started empty", path_, aside);
    }
    // A journal left beside the damaged file must not be replayed into the new one.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        std::error_code ignored;
        fs::remove(path_ + suffix, ignored);
    }
}

// Only a row of type 0 matches: a key last written by SetFloat or SetString gives the default
// here, not a converted value.
int StoredSettings::GetInt(const std::string& key, int defaultValue) const {
    std::lock_guard lock(mutex_);
    Statement query(db_->handle, "SELECT value FROM settings WHERE key = ?1 AND type = 0");
    query.BindText(1, key);
    if (query.Step() != SQLITE_ROW) {
        return defaultValue;
    }
    const sqlite3_int64 value = sqlite3_column_int64(query.Get(), 0);
    // SQLite integers have 64 bits. A value such as 3000000000 does not fit a 32-bit int and gives
    // the default rather than a cut-off number.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return defaultValue;
    }
    return static_cast<int>(value);
}

float StoredSettings::GetFloat(const std::string& key, float defaultValue) const {
    std::lock_guard lock(mutex_);
    Statement query(db_->handle, "SELECT value FROM settings WHERE key = ?1 AND type = 1");
    query.BindText(1, key);
    if (query.Step() != SQLITE_ROW) {
        return defaultValue;
    }
    // SQLite stores a NaN as NULL.
    if (sqlite3_column_type(query.Get(), 0) == SQLITE_NULL) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    // SetFloat widened the value to double, which is exact, so narrowing it gives back the same
    // float.
    return static_cast<float>(sqlite3_column_double(query.Get(), 0));
}

std::string StoredSettings::GetString(const std::string& key, const std::string& defaultValue) const {
    std::lock_guard lock(mutex_);
    Statement query(db_->handle, "SELECT value FROM settings WHERE key = ?1 AND type = 2");
    query.BindText(1, key);
    if (query.Step() != SQLITE_ROW) {
        return defaultValue;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(query.Get(), 0));
    // Asked for after the text, as SQLite advises, so that the count matches the converted text.
    // Using it keeps zero bytes inside the value.
    const int length = sqlite3_column_bytes(query.Get(), 0);
    return text != nullptr ? std::string(text, static_cast<std::size_t>(length)) : std::string();
}

namespace {

// False (logged) when the value could not be written.
template <class Bind>
bool Upsert(sqlite3* db, const std::string& path, const std::string& key, ValueType type, Bind bind) {
    // The key is the primary key, so a second write hits the conflict and replaces both type and
    // value: after SetInt and then SetString, the key holds only text.
    Statement statement(db, "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3) "
                            "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
    statement.BindText(1, key);
    if (statement.Ok()) {
        sqlite3_bind_int(statement.Get(), 2, static_cast<int>(type));
        // The caller's function fills parameter 3, the one part that differs between the types.
        bind(statement.Get());
    }
    // If the prepare failed, the binds were skipped and Step returns that error, so both kinds of
    // failure are reported here.
    if (statement.Step() != SQLITE_DONE) {
        log::Error("stored settings: cannot write \"{}\" to \"{}\": {}", key, path,
                   db != nullptr ? sqlite3_errmsg(db) : "no database");
        return false;
    }
    return true;
}

} // namespace

void StoredSettings::SetInt(const std::string& key, int value) {
    Changed();
    std::lock_guard lock(mutex_);
    if (!Upsert(db_->handle, path_, key, ValueType::Int,
                [value](sqlite3_stmt* statement) { sqlite3_bind_int64(statement, 3, value); }))
        writeFailed_ = true;
}

void StoredSettings::SetFloat(const std::string& key, float value) {
    Changed();
    std::lock_guard lock(mutex_);
    if (!Upsert(db_->handle, path_, key, ValueType::Float,
                [value](sqlite3_stmt* statement) { sqlite3_bind_double(statement, 3, static_cast<double>(value)); }))
        writeFailed_ = true;
}

void StoredSettings::SetString(const std::string& key, const std::string& value) {
    Changed();
    std::lock_guard lock(mutex_);
    if (!Upsert(db_->handle, path_, key, ValueType::Text, [&value](sqlite3_stmt* statement) {
            sqlite3_bind_text(statement, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
        }))
        writeFailed_ = true;
}

// Looks at the key alone, so it can be true while a getter of another type returns its default.
bool StoredSettings::HasKey(const std::string& key) const {
    std::lock_guard lock(mutex_);
    Statement query(db_->handle, "SELECT 1 FROM settings WHERE key = ?1");
    query.BindText(1, key);
    return query.Step() == SQLITE_ROW;
}

void StoredSettings::DeleteKey(const std::string& key) {
    Changed();
    std::lock_guard lock(mutex_);
    Statement statement(db_->handle, "DELETE FROM settings WHERE key = ?1");
    statement.BindText(1, key);
    // Deleting a key that does not exist also ends in SQLITE_DONE and is no failure.
    if (statement.Step() != SQLITE_DONE) {
        log::Error("stored settings: cannot delete \"{}\" from \"{}\": {}", key, path_, db_->LastError());
        writeFailed_ = true;
    }
}

void StoredSettings::DeleteAll() {
    Changed();
    std::lock_guard lock(mutex_);
    Statement statement(db_->handle, "DELETE FROM settings");
    if (statement.Step() != SQLITE_DONE) {
        log::Error("stored settings: cannot clear \"{}\": {}", path_, db_->LastError());
        writeFailed_ = true;
    }
}

// The lock is held while the file store is made, so two threads calling first cannot both open it.
StoredSettings& StoredSettings::Instance() {
    Global& global = GetGlobal();
    std::lock_guard lock(global.mutex);
    if (global.scopedInstance) {
        return *global.scopedInstance;
    }
    if (!global.fileInstance) {
        global.fileInstance = std::make_shared<StoredSettings>(Folders::PersistentData() + "/settings.db");
    }
    return *global.fileInstance;
}

// A null instance stands for a fresh in-memory store. It is made before the lock is taken, so
// opening it does not hold up Instance() on other threads.
StoredSettings::Scope::Scope(std::shared_ptr<StoredSettings> instance)
    : instance_(instance ? std::move(instance) : std::make_shared<StoredSettings>(":memory:")) {
    Global& global = GetGlobal();
    std::lock_guard lock(global.mutex);
    // Remembering the scope outside this one lets scopes nest.
    previous_ = global.scopedInstance;
    global.scopedInstance = instance_;
    Changed();
}

// Puts back what was current when this scope began, so nested scopes must end in the reverse order
// of their start. With no outer scope that is null, and Instance() returns the file store again.
StoredSettings::Scope::~Scope() {
    Global& global = GetGlobal();
    std::lock_guard lock(global.mutex);
    global.scopedInstance = std::move(previous_);
    Changed();
}

} // namespace eng
