#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <string>
#include <string_view>

namespace Net {

// Turns messages into log text with secrets masked. "SessionID" is masked from the start; the short-key table
// loader registers that field's short key too, so neither spelling ever shows a session id in a log line.
// Masking applies at every depth, including batched messages under "#sd". Thread-safe.
class LogMask {
public:
    static constexpr std::size_t DefaultMaxLength = 1024;
    static constexpr std::string_view MaskText = "***";

    static void AddMaskedKey(std::string key);
    static bool IsMaskedKey(std::string_view key);

    // Shown (and logged as an error) in place of a message that nests deeper than the JSON depth limit.
    static constexpr std::string_view TooDeepText = "(a message nested too deeply to show)";

    // The message's JSON text with masked values replaced by MaskText, cut to maxLength characters.
    static std::string ToLogText(const nlohmann::ordered_json& message, std::size_t maxLength = DefaultMaxLength);
};

} // namespace Net
