/*
 * Turns each message into one safe-to-print line and hands it to two outlets: spdlog's default
 * logger, if the level allows it, and the registered listeners, whatever the level. The logger's
 * only sink is ConsoleSink, which folds repeats and passes lines to a target that can be swapped
 * while running. Console installs that logger and has to run before the default logger is used or
 * its level is set. The level and the listener count are atomics, so Enabled can answer without a
 * lock; the listener list has its own mutex, held while listeners run. Capture is a listener that
 * stores what it receives.
 */
#include "engine/base/Log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/base/LogSink.h"
#include "engine/base/RepeatedLines.h"

namespace eng::log {
namespace {

std::atomic<Level> gLevel{Level::Info};
// Changed together with the entries under their mutex, so it equals their number whenever the
// mutex is free. Write reads it first and skips the lock when there are no listeners.
std::atomic<int> gListenerCount{0};

struct Listeners {
    // Held while listeners run, so removing one from another thread waits until the call in
    // progress is over.
    std::recursive_mutex mutex;
    std::vector<std::pair<int, Listener>> entries;
    int nextId = 1;
};

Listeners& GetListeners() {
    static Listeners listeners;
    return listeners;
}

// Set while this thread runs listeners. A message logged by a listener still reaches the logger
// but is not handed to listeners again, which would recurse without end. Other threads have their
// own flag and are not affected.
thread_local bool tInsideListener = false;

spdlog::level::level_enum ToSpdlog(Level level) {
    switch (level) {
    case Level::Trace:
        return spdlog::level::trace;
    case Level::Debug:
        return spdlog::level::debug;
    case Level::Info:
        return spdlog::level::info;
    case Level::Warning:
        return spdlog::level::warn;
    case Level::Error:
        return spdlog::level::err;
    case Level::Off:
        return spdlog::level::off;
    }
    // Reached only by a value outside the enumeration, which is then treated as Info.
    return spdlog::level::info;
}

Level FromSpdlog(spdlog::level::level_enum level) {
    switch (level) {
    case spdlog::level::trace:
        return Level::Trace;
    case spdlog::level::debug:
        return Level::Debug;
    case spdlog::level::info:
        return Level::Info;
    case spdlog::level::warn:
        return Level::Warning;
    case spdlog::level::err:
    // Level has nothing above Error, so a critical message written with spdlog directly is passed
    // on, and printed, as an error.
    case spdlog::level::critical:
        return Level::Error;
    default:
        return Level::Off;
    }
}

// The sink of the default logger, which every message reaches (the engine's and the few written with spdlog
// directly): standard error, or the file SetFile names; a line repeated in a row is folded (RepeatedLines). Each
// line is flushed at once, so a log file is whole up to the last line when the process ends.
class ConsoleSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    explicit ConsoleSink(std::shared_ptr<spdlog::sinks::sink> target) : target_(std::move(target)) {}
    ~ConsoleSink() override {
        // mutex_ comes from base_sink, whose log, flush and set_pattern also take it, so a change
        // of target cannot fall in the middle of a message.
        std::lock_guard lock(mutex_);
        WriteRest();
    }

    void SetTarget(std::shared_ptr<spdlog::sinks::sink> target) {
        std::lock_guard lock(mutex_);
        // The pending repeat count belongs to lines already in the old target, so it is written
        // and flushed there before the swap.
        WriteRest();
        target_->flush();
        target_ = std::move(target);
        // A new target starts with spdlog's own pattern, so the one set earlier is handed on.
        if (pattern_) target_->set_pattern(*pattern_);
    }
    void End() {
        std::lock_guard lock(mutex_);
        WriteRest();
        target_->flush();
    }

protected:
    // base_sink calls this with mutex_ already held; taking the lock here again would hang.
    void sink_it_(const spdlog::details::log_msg& msg) override {
        const std::string_view text(msg.payload.data(), msg.payload.size());
        for (const auto& line : lines_.Add(FromSpdlog(msg.level), text, RepeatedLines::Clock::now()))
            Forward(msg, line);
        target_->flush();
    }
    void flush_() override { target_->flush(); }
    void set_pattern_(const std::string& pattern) override {
        pattern_ = pattern;
        target_->set_pattern(pattern);
    }
    void set_formatter_(std::unique_ptr<spdlog::formatter> formatter) override {
        target_->set_formatter(std::move(formatter));
    }

private:
    void Forward(const spdlog::details::log_msg& msg, const RepeatedLines::Line& line) {
        // Keeps the time, source and logger name of the message being logged, but takes level and
        // text from the folded line. log_msg only refers to the text, which is fine because the
        // target has finished with it when log returns.
        const spdlog::details::log_msg out(msg.time, msg.source, msg.logger_name, ToSpdlog(line.level),
                                           spdlog::string_view_t(line.text.data(), line.text.size()));
        target_->log(out);
    }
    // The count of repeats not written yet, stamped now.
    void WriteRest() {
        // Needs mutex_ held by the caller. Writes nothing when no repeats are waiting.
        if (auto rest = lines_.Flush()) {
            const spdlog::details::log_msg out(spdlog::source_loc{}, "", ToSpdlog(rest->level),
                                               spdlog::string_view_t(rest->text.data(), rest->text.size()));
            target_->log(out);
        }
    }

    std::shared_ptr<spdlog::sinks::sink> target_;
    // Empty until a pattern has been set, and the target then keeps its own.
    std::optional<std::string> pattern_;
    RepeatedLines lines_;
};

// Made on first use, from any thread, and at static initialisation so that even a program that writes with spdlog
// before it logs through the engine gets it.
ConsoleSink& Console() {
    // A local static is initialised once, and other threads wait for it. Nothing in the
    // initialiser may log through the engine, since Write calls Console and would enter it again.
    static const std::shared_ptr<ConsoleSink> sink = [] {
        auto made = std::make_shared<ConsoleSink>(std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        auto logger = std::make_shared<spdlog::logger>("", made);
        logger->set_level(ToSpdlog(gLevel.load()));
        spdlog::set_default_logger(std::move(logger));
        return made;
    }();
    return *sink;
}
[[maybe_unused]] const bool gConsoleInstalled = (Console(), true);

// The length of the well-formed UTF-8 sequence at text[i], 0 when the bytes there are not one.
std::size_t Utf8Length(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    char32_t min = 0;
    // Lead bytes C0 and C1 could only start an overlong form and F5 and above would pass U+10FFFF,
    // so they are left out of the ranges.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        min = 0x10000;
    } else {
        return 0;
    }
    // The sequence is cut off by the end of the text. i must lie inside the text, or the
    // subtraction would wrap around.
    if (text.size() - i < length) return 0;
    // The shift leaves just the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
    // 0x07 for four.
    char32_t code = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    // min rejects overlong forms: E0 80 80 decodes to 0, below 0x800. Surrogates are refused too,
    // so ED A0 80 (U+D800) is not well formed.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

// The code point of a well-formed sequence.
char32_t Decode(std::string_view text, std::size_t i, std::size_t length) {
    // length must be the non-zero result of Utf8Length for the same place; nothing is checked
    // again. E2 80 A8 gives 2, then 0x80, then 0x2028.
    char32_t code = static_cast<unsigned char>(text[i]) & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k)
        code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    return code;
}

// C1 controls and the Unicode line and paragraph separators break or steer a terminal line as control bytes do.
bool IsLineControl(char32_t code) {
    return (code >= 0x80 && code <= 0x9F) || code == 0x2028 || code == 0x2029;
}

// True when the text has nothing EscapeLine would change.
bool IsPlainLine(std::string_view text) {
    // Must agree with EscapeLine on what needs escaping. It lets Write pass an ordinary line on
    // without building a new string.
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if (c < 0x20 || c == 0x7F) return false;
            ++i;
            continue;
        }
        const std::size_t length = Utf8Length(text, i);
        if (length == 0 || IsLineControl(Decode(text, i, length))) return false;
        i += length;
    }
    return true;
}

// The end of the longest prefix of at most maxLength bytes that does not split a UTF-8 sequence.
std::size_t CutPoint(std::string_view text, std::size_t maxLength) {
    if (text.size() <= maxLength) return text.size();
    // The text is longer than maxLength here, so text[cut] exists. With the bytes 61 C3 A9 and a
    // limit of 2, text[2] is a continuation byte, so the cut moves back to 1 and the two-byte
    // letter is dropped whole.
    std::size_t cut = maxLength;
    // Back off over continuation bytes, at most the three of one sequence.
    for (int k = 0; k < 3 && cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80; ++k)
        --cut;
    return cut;
}

} // namespace

// Malformed bytes, control bytes and line separators become visible escapes, and other text is
// copied. A backslash is copied as it is, so the result is meant for reading and cannot be turned
// back reliably.
std::string EscapeLine(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const std::size_t length = Utf8Length(text, i);
            if (length == 0) {
                // Only this one byte is escaped and the scan goes on at the next, so FF 41 gives
                // \xff followed by a readable "A".
                out += "\\x";
                out += kHex[c >> 4];
                out += kHex[c & 0xF];
                ++i;
                continue;
            }
            const char32_t code = Decode(text, i, length);
            if (IsLineControl(code)) {
                out += fmt::format("\\u{:04x}", static_cast<std::uint32_t>(code));
            } else {
                out.append(text.substr(i, length));
            }
            i += length;
            continue;
        }
        ++i;
        switch (c) {
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20 || c == 0x7F) {
                out += "\\x";
                out += kHex[c >> 4];
                out += kHex[c & 0xF];
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out;
}

// The limit applies before escaping, so the result can be longer than maxLength. Ten plain bytes
// with a limit of 4 give the first four and "... (10 bytes)". A non-zero wholeLength replaces that
// number and adds the ending even when nothing was cut here.
std::string Outside(std::string_view text, std::size_t maxLength, std::size_t wholeLength) {
    const std::size_t cut = CutPoint(text, maxLength);
    std::string out = EscapeLine(text.substr(0, cut));
    if (cut < text.size() || wholeLength != 0)
        out += fmt::format("... ({} bytes)", wholeLength != 0 ? wholeLength : text.size());
    return out;
}

bool SetLevel(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static constexpr std::pair<std::string_view, Level> kNames[] = {
        {"trace", Level::Trace},     {"debug", Level::Debug}, {"info", Level::Info}, {"warn", Level::Warning},
        {"warning", Level::Warning}, {"error", Level::Error}, {"off", Level::Off}};
    for (const auto& [text, level] : kNames) {
        if (lower == text) {
            SetLevel(level);
            return true;
        }
    }
    // An unknown name leaves the current level as it was.
    return false;
}

void SetLevel(Level level) {
    // Console goes first so that set_level reaches the engine's logger. The level is kept twice:
    // gLevel for Write and Enabled, spdlog's for messages written with spdlog directly.
    Console();
    gLevel = level;
    spdlog::set_level(ToSpdlog(level));
}

Level GetLevel() {
    return gLevel;
}

bool Enabled(Level level) {
    // One listener is enough to enable levels below the current one: with the level at Warning and
    // a Capture alive, Debug is enabled. The comparison needs Level's values to rise with
    // severity.
    return level != Level::Off && (level >= gLevel.load() || gListenerCount.load() > 0);
}

// SetLevel accepts each name returned here, so a level can be written out and read back.
const char* LevelName(Level level) {
    switch (level) {
    case Level::Trace:
        return "trace";
    case Level::Debug:
        return "debug";
    case Level::Info:
        return "info";
    case Level::Warning:
        return "warn";
    case Level::Error:
        return "error";
    case Level::Off:
        return "off";
    }
    return "info";
}

void Write(Level level, std::string_view raw) {
    if (level == Level::Off) {
        return;
    }
    // One message, one line: a trailing line break is dropped, anything else is escaped, and the length capped.
    while (!raw.empty() && (raw.back() == '\n' || raw.back() == '\r'))
        raw.remove_suffix(1);
    std::string safe;
    if (raw.size() > MaxMessageLength || !IsPlainLine(raw)) safe = Outside(raw, MaxMessageLength);
    // safe is empty only when raw was fit to use: a text that had to be changed is not empty, and
    // its escaped form is not either.
    const std::string_view message = safe.empty() ? raw : std::string_view(safe);
    if (level >= gLevel.load()) {
        Console();
        // The message is passed as an argument and not as the format, so braces in it are printed
        // and not interpreted.
        spdlog::default_logger_raw()->log(ToSpdlog(level), "{}", message);
    }
    // Comes after the logging and outside the level test, so listeners also receive messages the
    // level keeps from the output.
    if (gListenerCount.load() == 0 || tInsideListener) {
        return;
    }
    Listeners& listeners = GetListeners();
    std::lock_guard lock(listeners.mutex);
    tInsideListener = true;
    for (const auto& entry : listeners.entries) {
        entry.second(level, message);
    }
    tInsideListener = false;
}

bool SetFile(const std::string& path, std::string* error) {
    std::shared_ptr<spdlog::sinks::sink> file;
    try {
        // true empties an existing file. The constructor throws when it cannot open the path, and
        // since this happens before SetTarget, the current target then stays in use.
        file = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, true);
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return false;
    }
    Console().SetTarget(std::move(file));
    return true;
}

void SetStandardError() {
    Console().SetTarget(std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
}

void Flush() {
    // End also writes a waiting repeat count, which a plain flush of the target would leave out.
    Console().End();
}

int AddListener(Listener listener) {
    Listeners& listeners = GetListeners();
    std::lock_guard lock(listeners.mutex);
    // Ids count up from 1 and are not reused after a removal, so an old id cannot remove a newer
    // listener.
    const int id = listeners.nextId++;
    listeners.entries.emplace_back(id, std::move(listener));
    ++gListenerCount;
    return id;
}

void RemoveListener(int id) {
    Listeners& listeners = GetListeners();
    std::lock_guard lock(listeners.mutex);
    auto it = std::find_if(listeners.entries.begin(), listeners.entries.end(),
                           [id](const auto& entry) { return entry.first == id; });
    // An unknown or already removed id is ignored, and the count goes down only when an entry was
    // really erased.
    if (it != listeners.entries.end()) {
        listeners.entries.erase(it);
        --gListenerCount;
    }
}

struct Capture::State {
    // Taken after the listener mutex when a message arrives; the reading methods take this one
    // alone, so the two cannot block each other.
    mutable std::mutex mutex;
    std::vector<Entry> entries;
};

// The listener holds a plain pointer to State, so State must outlive its registration. The message
// is copied because the view is valid only during the call.
Capture::Capture() : state_(std::make_unique<State>()) {
    State* state = state_.get();
    listenerId_ = AddListener([state](Level level, std::string_view message) {
        std::lock_guard lock(state->mutex);
        state->entries.push_back(Entry{level, std::string(message)});
    });
}

Capture::~Capture() {
    // Runs before state_ is freed. It waits for the listener mutex, so no other thread is still
    // inside the callback when the entries go.
    RemoveListener(listenerId_);
}

std::vector<Entry> Capture::Entries() const {
    std::lock_guard lock(state_->mutex);
    // Returns a copy, so the caller can walk it while other threads go on logging.
    return state_->entries;
}

bool Capture::Contains(Level level, std::string_view fragment) const {
    std::lock_guard lock(state_->mutex);
    return std::any_of(state_->entries.begin(), state_->entries.end(), [&](const Entry& entry) {
        // An empty fragment is found in any message, so it only asks whether an entry of this
        // level exists.
        return entry.level == level && entry.message.find(fragment) != std::string::npos;
    });
}

std::size_t Capture::Count(Level level) const {
    std::lock_guard lock(state_->mutex);
    return static_cast<std::size_t>(std::count_if(state_->entries.begin(), state_->entries.end(),
                                                  [level](const Entry& entry) { return entry.level == level; }));
}

void Capture::Clear() {
    std::lock_guard lock(state_->mutex);
    // Drops the stored entries only; the listener stays registered and later messages are
    // captured.
    state_->entries.clear();
}

} // namespace eng::log
