#pragma once

#include <cstdint>
#include <string>

namespace Net {

// A TCP end point: a numeric IPv4 or IPv6 address and a port.
struct EndPoint {
    std::string Address;
    std::uint16_t Port = 0;
};

} // namespace Net
