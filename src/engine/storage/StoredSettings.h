#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace eng {

// Integers, floats and texts by key, kept in one SQLite database file ("settings.db" in the persistent data
// folder for the process-wide instance). Every Set and Delete is committed at once, so values survive a crash
// or a restart; Save() has nothing left to do.
//
// Each key holds one value of one type. Reading a key as another type than it was set with returns the
// default, as does reading a missing key; setting a key with another type replaces the value and its type.
//
// A file that is not a SQLite database, fails the integrity check or holds a settings table of another shape
// is logged, renamed aside to "<file>.damaged-<unix seconds>" and replaced by an empty database. When no file
// can be opened at all the settings live in memory for the session (logged). No operation throws.
// Thread-safe.
class StoredSettings {
public:
    // Opens (or creates) the database at path; ":memory:" keeps everything in memory.
    explicit StoredSettings(std::string path);
    ~StoredSettings();
    StoredSettings(const StoredSettings&) = delete;
    StoredSettings& operator=(const StoredSettings&) = delete;

    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    void Save() {}

    const std::string& Path() const { return path_; }
    // False when the file could not be opened and the settings only live in memory.
    bool IsPersistent() const { return persistent_; }
    // False once the settings cannot keep what is set: the file could not be opened (they live in memory), it can
    // only be read, or a write has failed (a full disk). Values set stay readable for the session all the same.
    // Settings asked to live in memory (":memory:") keep what is set for as long as they were asked to.
    bool CanSave() const { return !writeFailed_; }

    // Counts the changes of any stored settings of the process (every set and delete, every database opened and
    // every swap of the process-wide instance): a reader may keep what it read while the count stays the same.
    static std::uint64_t ChangeCount() { return changeCount_.load(); }

    // The settings that game code reads through a static accessor: those of the innermost living Scope (a client
    // run holds one over its data folder's file), else the process-wide file opened lazily at
    // "<persistent data folder>/settings.db".
    static StoredSettings& Instance();

    // Points Instance() at the given settings (by default a fresh in-memory database) while it lives, then
    // restores what was there before. Main thread only.
    class Scope {
    public:
        explicit Scope(std::shared_ptr<StoredSettings> instance = nullptr);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        StoredSettings& Settings() { return *instance_; }

    private:
        std::shared_ptr<StoredSettings> instance_;
        std::shared_ptr<StoredSettings> previous_;
    };

private:
    struct Database;

    static void Changed() { ++changeCount_; }
    static inline std::atomic<std::uint64_t> changeCount_{0};

    enum class OpenResult { Ok, Damaged, CannotOpen };

    void Open();
    OpenResult TryOpen(const std::string& path);
    void MoveAside();

    std::string path_;
    bool persistent_ = false;
    std::atomic<bool> writeFailed_{false};
    mutable std::mutex mutex_;
    std::unique_ptr<Database> db_;
};

} // namespace eng
