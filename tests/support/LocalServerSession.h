#pragma once

#include <memory>

#include "account/data/AccountData.h"
#include "account/data/LoginInfo.h"
#include "account/model/AccountManager.h"
#include "core/TimeHelper.h"
#include "core/model/GameControl.h"
#include "devserver/DevServer.h"
#include "devserver/DevStore.h"
#include "net/http/NetworkSetting.h"
#include "net/http/WWWManager.h"
#include "net/json/JsonSerializer.h"
#include "support/RoomKey.h"
#include "support/client/FakeSettings.h"

namespace gc_test {

// The in-process development server started on loopback with the request layer pointed at it: no session, no
// short-key maps, the game-server address set. Undone, and the server stopped, when it goes.
class LocalServerSession {
public:
    explicit LocalServerSession(devserver::DevServerOptions options) : server(std::move(options)) {
        started = server.Start();
        Game::WWWManager::Session.clear();
        auto setting = std::make_shared<Game::NetworkSetting>();
        setting->IP = server.Address();
        gc_test::UseSetting<Game::NetworkSetting>(setting);
    }
    ~LocalServerSession() {
        server.Stop();
        Game::WWWManager::Session.clear();
    }
    // Options of a server without the short-key table, so that field names travel as they are, and with the tests'
    // room-server key.
    static devserver::DevServerOptions PlainNames() {
        devserver::DevServerOptions options;
        options.resourcesFolder = "/nonexistent";
        options.roomServerKey = kRoomKey;
        return options;
    }

    // Logs the server's known account in on the account model; true once the account data arrived. `waitFor`
    // steps frames until its condition holds (false on a time-out).
    template <class WaitFor> static bool LogInKnownAccount(Game::AccountManager& account, WaitFor waitFor) {
        Game::LoginInfo info;
        info.AID = devserver::DevStore::KnownAccountID;
        bool called = false;
        account.Login(info,
                      [&](std::shared_ptr<Game::WWWError>, std::shared_ptr<Game::AccountInfoList>) { called = true; });
        const bool done = waitFor([&] { return called; });
        // As the start-up's login does: the lobby's hourly re-login counts from here.
        if (Game::GameControl* control = Game::GameControl::Existing())
            control->LastLoginTime = Game::TimeHelper::NowTime();
        return done && account.AccountData && account.AccountData->Info;
    }

    LocalServerSession(const LocalServerSession&) = delete;
    LocalServerSession& operator=(const LocalServerSession&) = delete;

    devserver::DevServer server;
    bool started = false;
};

} // namespace gc_test
