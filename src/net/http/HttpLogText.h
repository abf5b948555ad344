#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Game {

// Log text of request and reply bodies with the secrets masked: the values of every member that carries the
// session, a token, a password or the device's id (Net::LogMask::IsSecretName) and of their short keys are
// replaced at every depth. Every body, data object or reply text that goes to a log goes through here.
class HttpLogText {
public:
    static constexpr std::size_t DefaultMaxLength = 1024;
    // A reply's text is shown up to this many bytes.
    static constexpr std::size_t ReplyLength = 512;

    // Adds the short keys of the secret names from the short-key table. The table is main-thread state: call
    // this on the main thread (the request layer does, before each logged body).
    static void RegisterShortKeys();
    // Adds one more spelling to mask (a server with a key table of its own). Thread-safe.
    static void AddMaskedKey(std::string key);

    // The JSON text with masked values, cut to maxLength characters. Thread-safe.
    static std::string Data(const nlohmann::ordered_json& data, std::size_t maxLength = DefaultMaxLength);
    // A body as bytes: JSON is masked as above; anything else is never shown, only its length.
    static std::string Body(std::string_view body, std::size_t maxLength = DefaultMaxLength);
    // A text a server sent (a reply, an error text): a JSON document is masked as above; any other text has the
    // values after secret names masked (Net::LogMask::MaskPlainText). Cut to maxLength bytes and escaped for one
    // log line (eng::log::Outside). Thread-safe.
    static std::string Reply(std::string_view text, std::size_t maxLength = ReplyLength);
};

} // namespace Game
