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
//
// A message is one line: Write escapes its control characters, line breaks and bytes that are not UTF-8 and cuts
// it at MaxMessageLength, whatever it carries, so no text that reaches a message can forge a line or flood the
// log. Texts from outside (a server's reply, a file's contents, a name from a list) go through Outside() first,
// which cuts them far shorter.
namespace eng::log {

// The longest message written; the rest is cut and its length noted.
inline constexpr std::size_t MaxMessageLength = 4096;
// The most of one outside text that a message shows.
inline constexpr std::size_t OutsideTextLength = 512;

// The text as a message may show it: escaped as Write escapes, and when longer than maxLength bytes cut there
// (never inside a UTF-8 sequence) with "... (<n> bytes)" after it. A caller that passes only the start of a
// longer text gives the whole length as wholeLength (0: the text is whole); the note then names that length.
std::string Outside(std::string_view text, std::size_t maxLength = OutsideTextLength, std::size_t wholeLength = 0);
// The text with its control characters ("\n", "\r", "\t", "\x1b"), the Unicode line breaks and C1 controls
// ("\u2028") and bytes that are not UTF-8 ("\xff") escaped; printable text, UTF-8 included, stays as it is.
std::string EscapeLine(std::string_view text);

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
