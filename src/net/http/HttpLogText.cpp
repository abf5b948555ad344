#include "net/http/HttpLogText.h"

#include <nlohmann/json.hpp>

#include <mutex>

#include "engine/reflect/JsonDepth.h"
#include "net/json/JsonSerializer.h"
#include "net/socket/LogMask.h"

namespace Game {

namespace {

constexpr const char* kMaskedNames[] = {"SessionID", "Token", "DeviceID"};

void RegisterNames() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (const char* name : kMaskedNames) Net::LogMask::AddMaskedKey(name);
    });
}

} // namespace

void HttpLogText::RegisterShortKeys() {
    RegisterNames();
    for (const char* name : kMaskedNames) {
        std::string_view key = JsonSerializer::GetKey(name);
        if (key != name) Net::LogMask::AddMaskedKey(std::string(key));
    }
}

void HttpLogText::AddMaskedKey(std::string key) {
    RegisterNames();
    Net::LogMask::AddMaskedKey(std::move(key));
}

std::string HttpLogText::Data(const nlohmann::ordered_json& data, std::size_t maxLength) {
    RegisterNames();
    return Net::LogMask::ToLogText(data, maxLength);
}

std::string HttpLogText::Body(std::string_view body, std::size_t maxLength) {
    auto parsed = eng::reflect::JsonDepth::Parse(body);
    if (parsed.is_discarded()) return "(" + std::to_string(body.size()) + " bytes, not JSON)";
    return Data(parsed, maxLength);
}

} // namespace Game
