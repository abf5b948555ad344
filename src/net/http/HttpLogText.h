#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Game {

// Log text of request bodies with the secrets masked: the values of "SessionID", "Token" and "DeviceID", and of
// their short keys, are replaced at every depth. Every body or data object that goes to a log goes through here.
class HttpLogText {
public:
    static constexpr std::size_t DefaultMaxLength = 1024;

    // Adds the short keys of the masked names from the short-key table. The table is main-thread state: call
    // this on the main thread (the request layer does, before each logged body).
    static void RegisterShortKeys();
    // Adds one more spelling to mask (a server with a key table of its own). Thread-safe.
    static void AddMaskedKey(std::string key);

    // The JSON text with masked values, cut to maxLength characters. Thread-safe.
    static std::string Data(const nlohmann::ordered_json& data, std::size_t maxLength = DefaultMaxLength);
    // A body as bytes: JSON is masked as above; anything else is never shown, only its length.
    static std::string Body(std::string_view body, std::size_t maxLength = DefaultMaxLength);
};

} // namespace Game
