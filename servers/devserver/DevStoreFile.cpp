/*
 * Keeps the accounts and the server's records in one SQLite database, written through one
 * connection and checkpointed through a second. Opening has a fixed order: connect, check, set the
 * log mode, lay out the tables, start the checkpoint thread; a file refused by the checks goes
 * through none of the later steps. A write is one transaction over two cached statements. When its
 * commit leaves a long enough log, the hook sets a flag under a mutex and wakes the thread. The
 * destructor ends that thread before it closes either connection.
 */
#include "devserver/DevStoreFile.h"

#include <sqlite3.h>

#include <filesystem>
#include <set>
#include <system_error>

namespace devserver {

namespace {

// The log pages after which the checkpoint thread copies the log into the file.
constexpr int kCheckpointPages = 500;
// The format the store table names; a file of another format is not read.
constexpr const char* kFormat = "devserver-store 1";
// Check() accepts exactly these two table names, so a table added here must be added there too, or
// the file is refused at its next opening.
constexpr const char* kTables = "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);"
                                "CREATE TABLE IF NOT EXISTS accounts (id TEXT PRIMARY KEY NOT NULL, record TEXT NOT "
                                "NULL);";

// SQLite leaves the handle null after a failed open only when it could not allocate one. The
// message belongs to the connection and later calls may replace it, so a copy is returned.
std::string ErrorOf(sqlite3* db) {
    return db ? sqlite3_errmsg(db) : "out of memory";
}

// A statement prepared for one use, finalised when it goes.
class OneStatement {
public:
    // A failed prepare leaves stmt_ null and Step() then answers SQLITE_ERROR, so callers need to
    // test only the step's result.
    OneStatement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~OneStatement() { sqlite3_finalize(stmt_); }
    OneStatement(const OneStatement&) = delete;
    OneStatement& operator=(const OneStatement&) = delete;
    int Step() { return stmt_ ? sqlite3_step(stmt_) : SQLITE_ERROR; }
    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        // The byte count is asked after the text, as the conversion may change it; using it keeps
        // text with zero bytes inside whole. A NULL column reads as empty.
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// True for failures of access (rights, locks, disk) as opposed to content. Check() reports these
// as Unusable and other codes as Damaged.
bool CannotUse(int rc) {
    // Extended codes carry their detail above the low byte: SQLITE_IOERR_READ is 266, and 266 &
    // 0xff is 10, SQLITE_IOERR.
    switch (rc & 0xff) {
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_AUTH:
        return true;
    default:
        return false;
    }
}

} // namespace

std::unique_ptr<DevStoreFile> DevStoreFile::Open(const std::string& path, Problem* problem, std::string* why) {
    sqlite3* db = nullptr;
    const int rc =
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        *why = "cannot open it: " + ErrorOf(db);
        // A failed open can still hand back a handle that must be closed; closing null does
        // nothing.
        sqlite3_close_v2(db);
        *problem = Problem::Unusable;
        return nullptr;
    }
    // The object owns the connection from here, so when Prepare() fails the destructor closes it.
    std::unique_ptr<DevStoreFile> file(new DevStoreFile(db));
    *problem = file->Prepare(why);
    if (*problem != Problem::None) return nullptr;
    file->StartCheckpoints(path);
    return file;
}

DevStoreFile::~DevStoreFile() {
    // Not joinable when Prepare() refused the file or the second connection did not open.
    if (checkpoints_.joinable()) {
        {
            std::lock_guard lock(checkpointMutex_);
            // Set under the mutex, or the thread could test its condition, miss the change and
            // then sleep through the notify.
            stopping_ = true;
        }
        checkpointWake_.notify_one();
        checkpoints_.join();
    }
    // The thread uses this connection, so it closes only after the join.
    sqlite3_close_v2(checkpointDb_);
    // sqlite3_close_v2 keeps a connection open while it has unfinalised statements, so both go
    // before db_ is closed.
    sqlite3_finalize(putAccount_);
    sqlite3_finalize(putServer_);
    // The last connection to close copies the log into the file and removes it.
    sqlite3_close_v2(db_);
}

void DevStoreFile::StartCheckpoints(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &checkpointDb_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
        sqlite3_close_v2(checkpointDb_);
        checkpointDb_ = nullptr;
        return;
    }
    sqlite3_busy_timeout(checkpointDb_, 2000);
    Run("PRAGMA wal_autocheckpoint = 0", nullptr);
    sqlite3_wal_hook(db_, &DevStoreFile::OnCommit, this);
    checkpoints_ = std::thread([this] {
        std::unique_lock lock(checkpointMutex_);
        for (;;) {
            // The condition covers spurious wake-ups and a notify sent before the wait began.
            checkpointWake_.wait(lock, [this] { return stopping_ || checkpointDue_; });
            if (stopping_) return;
            // Cleared before the copy, so a commit arriving during it sets the flag again and
            // causes another round.
            checkpointDue_ = false;
            // OnCommit() takes this mutex on the writing thread; holding it during the copy would
            // make a commit wait for the disk.
            lock.unlock();
            // Passive: it copies what no reader or writer holds, and never makes a write wait.
            sqlite3_wal_checkpoint_v2(checkpointDb_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            lock.lock();
        }
    });
}

// SQLite calls this after a commit, on the committing thread. A log of 499 pages does nothing, one
// of 500 marks a checkpoint due; several such commits before the thread wakes lead to one
// checkpoint.
int DevStoreFile::OnCommit(void* file, sqlite3*, const char*, int logPages) {
    auto* self = static_cast<DevStoreFile*>(file);
    if (logPages >= kCheckpointPages) {
        {
            std::lock_guard lock(self->checkpointMutex_);
            self->checkpointDue_ = true;
        }
        self->checkpointWake_.notify_one();
    }
    // Another code would surface as the result of the statement that committed.
    return SQLITE_OK;
}

DevStoreFile::Problem DevStoreFile::Prepare(std::string* why) {
    // Set before the first statement, so that the checks too wait up to 2 seconds for a lock
    // before SQLITE_BUSY.
    sqlite3_busy_timeout(db_, 2000);
    if (const Problem problem = Check(why); problem != Problem::None) return problem;
    // The write-ahead log, synced at its checkpoints: a record's write does not wait for the disk, and a crash
    // loses at most the last writes, never half of one. (The journal mode changes only while no statement is
    // open, so the checks have ended first.)
    Run("PRAGMA journal_mode = WAL", nullptr);
    Run("PRAGMA synchronous = NORMAL", nullptr);
    std::string failed;
    // OR IGNORE leaves the format row of an existing store as it is.
    const std::string format =
        std::string("INSERT OR IGNORE INTO store (key, value) VALUES ('format', '") + kFormat + "')";
    if (!Run(kTables, &failed) || !Run(format.c_str(), &failed)) {
        *why = "cannot lay out its tables: " + failed;
        return Problem::Unusable;
    }
    return Problem::None;
}

DevStoreFile::Problem DevStoreFile::Check(std::string* why) {
    OneStatement check(db_, "PRAGMA quick_check");
    const int rc = check.Step();
    // A file that is no database gives an error instead of a row; SQLITE_NOTADB is not among the
    // codes of CannotUse(), so it counts as Damaged.
    if (rc != SQLITE_ROW) {
        *why = ErrorOf(db_);
        return CannotUse(rc) ? Problem::Unusable : Problem::Damaged;
    }
    if (const std::string verdict = check.Text(0); verdict != "ok") {
        *why = "its integrity check failed: " + verdict;
        return Problem::Damaged;
    }
    // SQLite may open a write-protected file read-only although writing was asked for, so a
    // successful open does not prove that it can be written.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        *why = "it can only be read";
        return Problem::Unusable;
    }
    std::set<std::string> tables;
    OneStatement list(db_, "SELECT name FROM sqlite_master WHERE type = 'table'");
    int step = 0;
    while ((step = list.Step()) == SQLITE_ROW)
        tables.insert(list.Text(0));
    if (step != SQLITE_DONE) {
        *why = ErrorOf(db_);
        return CannotUse(step) ? Problem::Unusable : Problem::Damaged;
    }
    // No tables means a new file, which passes; Prepare() then creates them.
    if (!tables.empty()) {
        if (tables != std::set<std::string>{"accounts", "store"}) {
            *why = "it holds other tables than a store's";
            return Problem::Damaged;
        }
        OneStatement format(db_, "SELECT value FROM store WHERE key = 'format'");
        if (format.Step() != SQLITE_ROW || format.Text(0) != kFormat) {
            *why = "it is no store of this format (" + std::string(kFormat) + ")";
            return Problem::Damaged;
        }
    }
    return Problem::None;
}

bool DevStoreFile::Run(const char* sql, std::string* why) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
    // Callers that do not need the reason pass null for why.
    if (rc != SQLITE_OK && why) *why = message ? message : ErrorOf(db_);
    sqlite3_free(message);
    return rc == SQLITE_OK;
}

bool DevStoreFile::Read(Records& records, std::string* why) {
    records = {};
    OneStatement accounts(db_, "SELECT id, record FROM accounts ORDER BY id");
    int step = 0;
    // The loop ends on any code but a row, so the code tells the table's end from a read that
    // broke off.
    while ((step = accounts.Step()) == SQLITE_ROW)
        records.accounts.emplace_back(accounts.Text(0), accounts.Text(1));
    if (step != SQLITE_DONE) {
        *why = "cannot read its accounts: " + ErrorOf(db_);
        return false;
    }
    OneStatement server(db_, "SELECT value FROM store WHERE key = 'server'");
    step = server.Step();
    if (step == SQLITE_ROW) {
        records.server = server.Text(0);
    } else if (step != SQLITE_DONE) {
        *why = "cannot read its server records: " + ErrorOf(db_);
        return false;
    }
    return true;
}

sqlite3_stmt* DevStoreFile::Statement(sqlite3_stmt*& cached, const char* sql, std::string* why) {
    if (!cached && sqlite3_prepare_v2(db_, sql, -1, &cached, nullptr) != SQLITE_OK) {
        *why = ErrorOf(db_);
        sqlite3_finalize(cached);
        cached = nullptr;
        return nullptr;
    }
    // A stepped statement takes new bindings only after a reset, and the reset alone would keep
    // the old values.
    sqlite3_reset(cached);
    sqlite3_clear_bindings(cached);
    return cached;
}

bool DevStoreFile::Write(const std::vector<std::pair<std::string, std::string>>& accounts, const std::string* server,
                         std::string* why) {
    // IMMEDIATE takes the write lock now, so a competing writer shows before any record is
    // written.
    if (!Run("BEGIN IMMEDIATE", why)) return false;
    const auto put = [&](sqlite3_stmt* statement, const std::string* key, const std::string& value) {
        if (!statement) return false;
        // SQLITE_STATIC makes no copy, so the texts must live through the step. An account binds
        // its id as 1 and its record as 2; the server's text has no key to bind and is 1.
        if (key) sqlite3_bind_text(statement, 1, key->data(), static_cast<int>(key->size()), SQLITE_STATIC);
        sqlite3_bind_text(statement, key ? 2 : 1, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
        if (sqlite3_step(statement) == SQLITE_DONE) return true;
        *why = ErrorOf(db_);
        return false;
    };
    bool written = true;
    for (const auto& [id, record] : accounts) {
        written = put(Statement(putAccount_, "INSERT OR REPLACE INTO accounts (id, record) VALUES (?1, ?2)", why), &id,
                      record);
        if (!written) break;
    }
    if (written && server)
        written = put(Statement(putServer_, "INSERT OR REPLACE INTO store (key, value) VALUES ('server', ?1)", why),
                      nullptr, *server);
    // A statement still bound to the texts must not outlive them.
    if (putAccount_) sqlite3_reset(putAccount_);
    if (putServer_) sqlite3_reset(putServer_);
    if (written && Run("COMMIT", why)) return true;
    // Null keeps the reason of the first failure in why.
    Run("ROLLBACK", nullptr);
    return false;
}

bool DevStoreFile::MoveAside(const std::string& path, std::string* aside) {
    namespace fs = std::filesystem;
    *aside = path + ".damaged";
    std::error_code ec;
    fs::remove(*aside, ec);
    fs::rename(path, *aside, ec);
    if (ec) {
        // An empty name tells the caller that the damaged file was deleted, not kept.
        aside->clear();
        fs::remove(path, ec);
        if (ec) return false;
    }
    // A journal left beside the damaged file must not be replayed into the new one.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        std::error_code ignored;
        fs::remove(path + suffix, ignored);
    }
    return true;
}

} // namespace devserver
