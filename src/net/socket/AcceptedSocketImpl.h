#pragma once

// The socket library's own view of an accepted socket; includes asio, so only the library's .cpp files use it.

#include "net/socket/AcceptedSocket.h"

#include <asio.hpp>

#include <optional>

namespace Net {

struct AcceptedSocket::Impl {
    std::optional<asio::ip::tcp::socket> Socket; // empty once taken over
};

} // namespace Net
