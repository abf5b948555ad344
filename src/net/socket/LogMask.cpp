#include "net/socket/LogMask.h"

#include <nlohmann/json.hpp>

#include <mutex>
#include <set>

#include "engine/base/Log.h"
#include "engine/reflect/JsonDepth.h"

namespace Net {

namespace {

std::mutex& KeysMutex() {
    static std::mutex mutex;
    return mutex;
}

std::set<std::string, std::less<>>& Keys() {
    static std::set<std::string, std::less<>> keys{"SessionID"};
    return keys;
}

void MaskInPlace(nlohmann::ordered_json& value) {
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (LogMask::IsMaskedKey(it.key()))
                *it = std::string(LogMask::MaskText);
            else
                MaskInPlace(*it);
        }
    } else if (value.is_array()) {
        for (auto& element : value)
            MaskInPlace(element);
    }
}

} // namespace

void LogMask::AddMaskedKey(std::string key) {
    std::lock_guard lock(KeysMutex());
    Keys().insert(std::move(key));
}

bool LogMask::IsMaskedKey(std::string_view key) {
    std::lock_guard lock(KeysMutex());
    return Keys().find(key) != Keys().end();
}

std::string LogMask::ToLogText(const nlohmann::ordered_json& message, std::size_t maxLength) {
    // Copying, masking and dumping recurse once per level: a message nested deeper is not shown.
    if (eng::reflect::JsonDepth::Exceeds(message)) {
        eng::log::Error("LogMask: a message nests deeper than {} levels; it is not shown",
                        eng::reflect::JsonDepth::MaxDepth);
        return std::string(TooDeepText);
    }
    nlohmann::ordered_json copy = message;
    MaskInPlace(copy);
    std::string text = copy.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    if (text.size() > maxLength) {
        text.resize(maxLength);
        text += "...";
    }
    return text;
}

} // namespace Net
