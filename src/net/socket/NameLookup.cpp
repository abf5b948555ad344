/*
 * Wraps the resolver's synchronous calls, which need no running io_context, and turns failures
 * into an empty optional.
 */
#include "net/socket/NameLookup.h"

#include <asio.hpp>
#include <spdlog/spdlog.h>

namespace Net {

std::optional<std::string> NameLookup::FirstAddress(const std::string& host) {
    if (host.empty()) return std::nullopt;
    asio::io_context io;
    asio::ip::tcp::resolver resolver(io);
    asio::error_code ec;
    const auto results = resolver.resolve(host, "", ec);
    if (ec) {
        spdlog::warn("[net] name lookup of '{}' failed: {}", host, ec.message());
        return std::nullopt;
    }
    if (results.empty()) return std::nullopt;
    return results.begin()->endpoint().address().to_string();
}

// Makes no lookup, so a host name gives none; the round trip through the address type normalizes
// the spelling, as from 0:0:0:0:0:0:0:1 to ::1.
std::optional<std::string> NameLookup::ParseAddress(const std::string& text) {
    asio::error_code ec;
    const auto address = asio::ip::make_address(text, ec);
    if (ec) return std::nullopt;
    return address.to_string();
}

} // namespace Net
