#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The engine's log: messages formatted fmt-style, filtered by one process-wide level and written through
// spdlog's default logger. Safe to call from any thread.
namespace eng::log {

enum class Level { Trace, Debug, Info, Warning, Error, Off };

// Sets the level from "trace", "debug", "info", "warn" (or "warning"), "error" or "off", in any case.
// Returns false and keeps the current level for any other text.
bool SetLevel(std::string_view name);
void SetLevel(Level level);
Level GetLevel();
// Whether a message of this level would go anywhere (the console or a listener).
bool Enabled(Level level);
const char* LevelName(Level level);

// Writes an already formatted message.
void Write(Level level, std::string_view message);

template <class... Args> void Trace(fmt::format_string<Args...> format, Args&&... args) {
    if (Enabled(Level::Trace)) {
        Write(Level::Trace, fmt::format(format, std::forward<Args>(args)...));
    }
}
template <class... Args> void Debug(fmt::format_string<Args...> format, Args&&... args) {
    if (Enabled(Level::Debug)) {
        Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
    }
}
template <class... Args> void Info(fmt::format_string<Args...> format, Args&&... args) {
    if (Enabled(Level::Info)) {
        Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
    }
}
template <class... Args> void Warning(fmt::format_string<Args...> format, Args&&... args) {
    if (Enabled(Level::Warning)) {
        Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
}
template <class... Args> void Error(fmt::format_string<Args...> format, Args&&... args) {
    if (Enabled(Level::Error)) {
        Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
    }
}

// Listeners see every message of every level, whatever the console level, on the thread that logged it.
// A message logged from inside a listener reaches the console only, never the listeners again.
using Listener = std::function<void(Level level, std::string_view message)>;
int AddListener(Listener listener);
void RemoveListener(int id);

// One recorded message.
struct Entry {
    Level level;
    std::string message;
};

// Records every message logged while it lives (tests assert on what was logged). Captures may nest;
// each sees everything logged during its own lifetime.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::vector<Entry> Entries() const;
    // Whether a message of this level contains the fragment.
    bool Contains(Level level, std::string_view fragment) const;
    // Whether any message at Error level was logged (optionally containing the fragment).
    bool HasError(std::string_view fragment = {}) const { return Contains(Level::Error, fragment); }
    std::size_t Count(Level level) const;
    void Clear();

private:
    struct State;
    std::unique_ptr<State> state_;
    int listenerId_;
};

} // namespace eng::log
