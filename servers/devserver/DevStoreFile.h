#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace devserver {

// The SQLite file a development server keeps its store in: a table of account records (id and JSON text) and a
// table of the server's own records (the format and the server's JSON text). One thread at a time; the store
// serialises its calls. Writes go to the write-ahead log without waiting for the disk; a thread of the file's own
// copies the log into the file (the checkpoint, which waits for the disk) once it has grown, so that no write
// waits for that.
class DevStoreFile {
public:
    // Why a file cannot be used: it cannot be opened or written at all (a folder that is not there, no right to
    // it, held by another server), or it opens but is no store of this server (not a database, a failed
    // integrity check, other tables, another format).
    enum class Problem { None, Unusable, Damaged };

    struct Records {
        std::vector<std::pair<std::string, std::string>> accounts; // id and record, in id order
        std::string server;                                        // empty: a file without a store yet
    };

    // Opens the file, making it when missing; null with the problem and its reason when it cannot be used.
    static std::unique_ptr<DevStoreFile> Open(const std::string& path, Problem* problem, std::string* why);
    ~DevStoreFile();
    DevStoreFile(const DevStoreFile&) = delete;
    DevStoreFile& operator=(const DevStoreFile&) = delete;

    // Every record; false (Damaged) with the reason when the tables are not this server's.
    bool Read(Records& records, std::string* why);
    // Writes the account records and, when not null, the server's records, in one transaction (all or none).
    bool Write(const std::vector<std::pair<std::string, std::string>>& accounts, const std::string* server,
               std::string* why);
    // Moves a damaged file aside ("<path>.damaged", an older one replaced), with the journal files beside it
    // removed; false when it could be neither moved nor removed.
    static bool MoveAside(const std::string& path, std::string* aside);

private:
    explicit DevStoreFile(sqlite3* db) : db_(db) {}
    // Checks the file and lays out a new one's tables; the problem, or None.
    Problem Prepare(std::string* why);
    // Whether the file is a sound database holding a store of this format, or nothing yet.
    Problem Check(std::string* why);
    bool Run(const char* sql, std::string* why);
    // The statement of the text, prepared once and reset for each use.
    sqlite3_stmt* Statement(sqlite3_stmt*& cached, const char* sql, std::string* why);

    // Starts the checkpoint thread on a connection of its own; without one the writes checkpoint as they go.
    void StartCheckpoints(const std::string& path);
    static int OnCommit(void* file, sqlite3*, const char*, int logPages);

    sqlite3* db_;
    sqlite3_stmt* putAccount_ = nullptr;
    sqlite3_stmt* putServer_ = nullptr;
    sqlite3* checkpointDb_ = nullptr;
    std::thread checkpoints_;
    std::mutex checkpointMutex_;
    std::condition_variable checkpointWake_;
    bool checkpointDue_ = false;
    bool stopping_ = false;
};

} // namespace devserver
