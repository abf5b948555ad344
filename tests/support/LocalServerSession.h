#pragma once

#include <memory>

#include "devserver/DevServer.h"
#include "net/http/NetworkSetting.h"
#include "net/http/WWWManager.h"
#include "net/json/JsonSerializer.h"

namespace gc_test {

// The in-process development server started on loopback with the request layer pointed at it: no session, no
// short-key maps, the game-server address set. Undone, and the server stopped, when it goes.
class LocalServerSession {
public:
    explicit LocalServerSession(devserver::DevServerOptions options) : server(std::move(options)) {
        started = server.Start();
        Game::WWWManager::Session.clear();
        Game::JsonSerializer::ClearKeyMaps();
        auto setting = std::make_shared<Game::NetworkSetting>();
        setting->IP = server.Address();
        Game::NetworkSetting::SetInstance(setting);
    }
    ~LocalServerSession() {
        server.Stop();
        Game::WWWManager::Session.clear();
        Game::NetworkSetting::SetInstance(nullptr);
    }
    LocalServerSession(const LocalServerSession&) = delete;
    LocalServerSession& operator=(const LocalServerSession&) = delete;

    devserver::DevServer server;
    bool started = false;
};

} // namespace gc_test
