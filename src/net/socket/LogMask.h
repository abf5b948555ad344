#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <string>
#include <string_view>

namespace Net {

// Turns messages into log text with secrets masked: the value of every member whose name carries a session, a
// token, a password, a secret or the device's id (IsSecretName: "SessionID", "Token", "DeviceID",
// "deviceUniqueIdentifier", "access_token", "password", "client_secret", ...) and of every key added with
// AddMaskedKey (the short keys of those names: the short-key table loader and the request layer register them).
// Masking applies at every depth, including batched messages under "#sd". Thread-safe.
class LogMask {
public:
    static constexpr std::size_t DefaultMaxLength = 1024;
    static constexpr std::string_view MaskText = "***";

    static void AddMaskedKey(std::string key);
    // An added key, or a name IsSecretName holds secret.
    static bool IsMaskedKey(std::string_view key);
    // True for a name that, in any case, contains "session", "token", "password", "passwd" or "secret", or
    // names the device's id ("deviceid", "uniqueidentifier", "udid").
    static bool IsSecretName(std::string_view name);

    // A text that is not a JSON document (a cut or broken body, a form, "key=value" pairs) with the value after
    // every masked key name followed by ':' or '=' (quotes and blanks allowed around the name and the value)
    // replaced by MaskText: up to the closing quote when quoted, else up to the next blank, ',', ';', '&', '}'
    // or ']'.
    static std::string MaskPlainText(std::string_view text);

    // Shown (and logged as an error) in place of a message that nests deeper than the JSON depth limit.
    static constexpr std::string_view TooDeepText = "(a message nested too deeply to show)";

    // The message's JSON text with masked values replaced by MaskText, cut to maxLength characters.
    static std::string ToLogText(const nlohmann::ordered_json& message, std::size_t maxLength = DefaultMaxLength);
};

} // namespace Net
