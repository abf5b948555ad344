#pragma once

#include <optional>
#include <string>

namespace Net {

// Host names to addresses, blocking the calling thread for the system's lookup.
class NameLookup {
public:
    // The first address the name resolves to, as numeric text; none when the lookup fails or yields no address
    // (the error is logged, never thrown).
    static std::optional<std::string> FirstAddress(const std::string& host);
    // The text as a numeric IPv4 or IPv6 address in its normal form; none when it is not one.
    static std::optional<std::string> ParseAddress(const std::string& text);
};

} // namespace Net
