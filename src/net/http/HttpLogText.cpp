#include "net/http/HttpLogText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>

#include "engine/base/Log.h"

#include "engine/reflect/JsonDepth.h"
#include "net/json/JsonSerializer.h"
#include "net/socket/LogMask.h"

namespace Game {

namespace {

// A reply larger than this is not parsed for its log line: its start is masked as plain text.
constexpr std::size_t kMaxParsedReply = 1u << 20;

} // namespace

void HttpLogText::RegisterShortKeys() {
    // The table changes rarely (a load bumps its generation): it is walked again only then.
    static std::uint64_t registered = ~std::uint64_t{0};
    if (registered == JsonSerializer::KeyGeneration()) return;
    registered = JsonSerializer::KeyGeneration();
    for (const auto& [name, key] : JsonSerializer::FieldNameToKeyMap())
        if (key != name && Net::LogMask::IsSecretName(name)) Net::LogMask::AddMaskedKey(key);
}

void HttpLogText::AddMaskedKey(std::string key) {
    Net::LogMask::AddMaskedKey(std::move(key));
}

std::string HttpLogText::Data(const nlohmann::ordered_json& data, std::size_t maxLength) {
    return Net::LogMask::ToLogText(data, maxLength);
}

std::string HttpLogText::Reply(std::string_view text, std::size_t maxLength) {
    if (text.size() <= kMaxParsedReply) {
        auto parsed = eng::reflect::JsonDepth::Parse(text);
        if (!parsed.is_discarded()) return eng::log::Outside(Data(parsed, maxLength), maxLength + 3);
    }
    // Enough of the text to show maxLength bytes, and a little more so that a secret at the cut is masked whole.
    const std::string_view start = text.substr(0, std::min(text.size(), maxLength + 256));
    const std::string masked = Net::LogMask::MaskPlainText(start);
    const bool cut = start.size() < text.size() || masked.size() > maxLength;
    return eng::log::Outside(masked, maxLength, cut ? text.size() : 0);
}

std::string HttpLogText::Body(std::string_view body, std::size_t maxLength) {
    auto parsed = eng::reflect::JsonDepth::Parse(body);
    if (parsed.is_discarded()) return "(" + std::to_string(body.size()) + " bytes, not JSON)";
    return Data(parsed, maxLength);
}

} // namespace Game
