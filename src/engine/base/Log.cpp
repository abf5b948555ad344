#include "engine/base/Log.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <memory>
#include <mutex>

namespace eng::log {
namespace {

std::atomic<Level> gLevel{Level::Info};
std::atomic<int> gListenerCount{0};

struct Listeners {
    std::recursive_mutex mutex;
    std::vector<std::pair<int, Listener>> entries;
    int nextId = 1;
};

Listeners& GetListeners() {
    static Listeners listeners;
    return listeners;
}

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
    return spdlog::level::info;
}

} // namespace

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
    return false;
}

void SetLevel(Level level) {
    gLevel = level;
    spdlog::set_level(ToSpdlog(level));
}

Level GetLevel() {
    return gLevel;
}

bool Enabled(Level level) {
    return level != Level::Off && (level >= gLevel.load() || gListenerCount.load() > 0);
}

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

void Write(Level level, std::string_view message) {
    if (level == Level::Off) {
        return;
    }
    if (level >= gLevel.load()) {
        spdlog::default_logger_raw()->log(ToSpdlog(level), "{}", message);
    }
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

int AddListener(Listener listener) {
    Listeners& listeners = GetListeners();
    std::lock_guard lock(listeners.mutex);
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
    if (it != listeners.entries.end()) {
        listeners.entries.erase(it);
        --gListenerCount;
    }
}

struct Capture::State {
    mutable std::mutex mutex;
    std::vector<Entry> entries;
};

Capture::Capture() : state_(std::make_unique<State>()) {
    State* state = state_.get();
    listenerId_ = AddListener([state](Level level, std::string_view message) {
        std::lock_guard lock(state->mutex);
        state->entries.push_back(Entry{level, std::string(message)});
    });
}

Capture::~Capture() {
    RemoveListener(listenerId_);
}

std::vector<Entry> Capture::Entries() const {
    std::lock_guard lock(state_->mutex);
    return state_->entries;
}

bool Capture::Contains(Level level, std::string_view fragment) const {
    std::lock_guard lock(state_->mutex);
    return std::any_of(state_->entries.begin(), state_->entries.end(), [&](const Entry& entry) {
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
    state_->entries.clear();
}

} // namespace eng::log
