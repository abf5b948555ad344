#include "net/socket/ConnectionManager.h"

#include "net/socket/AcceptedSocketImpl.h"
#include "net/socket/IConnection.h"
#include "net/socket/IoPool.h"
#include "net/socket/PollingConnection.h"

#include <asio.hpp>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <optional>

namespace Net {

struct ConnectionManager::Impl {
    std::optional<asio::ip::tcp::acceptor> Acceptor;
};

ConnectionManager::ConnectionManager(MonotonicClock clock)
    : impl_(std::make_unique<Impl>()), clock_(OrSteadyClock(std::move(clock))) {}

ConnectionManager::~ConnectionManager() {
    // A connection kept by someone else must not call back into a manager that is gone.
    for (const auto& connection : ConnectionMap)
        static_cast<PollingConnection&>(*connection).OnConnectionClosed = nullptr;
    if (impl_->Acceptor) {
        asio::error_code ignored;
        impl_->Acceptor->close(ignored);
    }
}

bool ConnectionManager::Listen(std::uint16_t inPort, const std::string& address) {
    try {
        asio::ip::tcp::acceptor acceptor(IoPool::Instance().Context());
        const asio::ip::tcp::endpoint local(asio::ip::make_address(address), inPort);
        acceptor.open(local.protocol());
        acceptor.set_option(asio::socket_base::reuse_address(true));
        acceptor.bind(local);
        acceptor.listen(ListenBacklog);
        acceptor.set_option(asio::socket_base::keep_alive(true));
        acceptor.non_blocking(true);
        if (impl_->Acceptor) {
            asio::error_code ignored;
            impl_->Acceptor->close(ignored);
        }
        impl_->Acceptor.emplace(std::move(acceptor));
    } catch (const std::exception& e) {
        spdlog::error("[net] ConnectionManager.Listen on {}:{} failed: {}", address, inPort, e.what());
        return false;
    }
    return true;
}

int ConnectionManager::ListenPort() const {
    if (!impl_->Acceptor) return -1;
    asio::error_code ec;
    const auto local = impl_->Acceptor->local_endpoint(ec);
    return ec ? -1 : local.port();
}

void ConnectionManager::Poll() {
    if (impl_->Acceptor && impl_->Acceptor->is_open()) {
        for (int i = 0; i < MaxAcceptsPerPoll; ++i) {
            asio::error_code ec;
            asio::ip::tcp::socket socket(IoPool::Instance().Context());
            impl_->Acceptor->accept(socket, ec);
            if (ec == asio::error::would_block || ec == asio::error::try_again) break;
            if (ec) {
                spdlog::warn("[net] ConnectionManager accept failed: {}", ec.message());
                break;
            }
            auto handle = std::make_unique<AcceptedSocket::Impl>();
            handle->Socket.emplace(std::move(socket));
            auto connection =
                std::make_shared<PollingConnection>(std::make_shared<AcceptedSocket>(std::move(handle)), clock_);
            connection->OnConnectionClosed = [this](IConnection& closed) { OnConnectionClosed(closed); };
            ConnectionMap.push_back(connection);
            NewConnectionList.push_back(connection);
            spdlog::info("[net] Accept socket");
        }
    }

    if (OnNewConnectionEvent.HasSubscribers() && !NewConnectionList.empty()) {
        auto announced = std::move(NewConnectionList);
        NewConnectionList.clear();
        for (const auto& connection : announced)
            OnNewConnectionEvent.Raise(connection);
    }

    PollConnectionList = ConnectionMap; // connections closing during the polls leave ConnectionMap meanwhile
    for (const auto& connection : PollConnectionList)
        connection->Poll();
    PollConnectionList.clear();
}

void ConnectionManager::OnConnectionClosed(IConnection& connection) {
    auto it = std::find_if(ConnectionMap.begin(), ConnectionMap.end(),
                           [&connection](const auto& entry) { return entry.get() == &connection; });
    if (it == ConnectionMap.end()) return;
    ConnectionMap.erase(it);
    spdlog::info("[net] 連線中斷 remove connection NowConnection count:{}", ConnectionMap.size());
}

void ConnectionManager::Close() {
    if (impl_->Acceptor) {
        asio::error_code ignored;
        impl_->Acceptor->close(ignored);
        impl_->Acceptor.reset();
    }
    auto connections = ConnectionMap;
    for (const auto& connection : connections) {
        connection->Close();
        connection->Poll(); // runs the close sequence: the context hears the close, the map drops it
    }
    ConnectionMap.clear();
    NewConnectionList.clear();
}

} // namespace Net
