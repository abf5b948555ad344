#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "account/AccountData.h"
#include "account/AccountInfo.h"
#include "account/AccountManager.h"
#include "core/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/FloatingUpMessage.h"
#include "engine/core/Engine.h"
#include "net/http/WWWError.h"
#include "support/LocalServerSession.h"
#include "support/client/BattlePlayTest.h"

namespace gc_test {

// The whole client logged in to the known account of an in-process development server (300 gems, a GM): the base
// of the result-screen, sweep and lobby play tests. Its suites link the devserver library.
class KnownAccountPlayTest : public BattlePlayTest {
protected:
    KnownAccountPlayTest() : session(LocalServerSession::PlainNames()) {
        loggedIn =
            LocalServerSession::LogInKnownAccount(Account(), [this](auto done) { return StepUntilReal(done, 30); });
    }

    static Game::AccountManager& Account() { return *Game::GameControl::Existing()->AccountManager; }
    static Game::AccountInfo& Info() { return *Account().AccountData->Info; }
    template <class T> static T* PanelOf() {
        Game::CanvasControl* canvas = Game::CanvasControl::Instance();
        return canvas ? dynamic_cast<T*>(canvas->FindPanel(T::Name)) : nullptr;
    }
    // The requests of the route the server has answered, oldest first.
    std::vector<nlohmann::json> Received(const std::string& route) const {
        std::vector<nlohmann::json> out;
        for (const auto& request : session.server.Journal())
            if (request.route == route) out.push_back(nlohmann::json::parse(request.data));
        return out;
    }
    // Sends a raw request and waits for its answer; true without an error.
    bool Send(const std::string& route, nlohmann::ordered_json data) {
        bool done = false;
        bool ok = false;
        Account().Request(route, std::move(data), [&](std::shared_ptr<Game::WWWError> error, auto) {
            ok = !error;
            done = true;
        });
        return StepUntilReal([&] { return done; }, 30) && ok;
    }
    // Steps for the given real seconds (replies that should not come, or the last one's handling, get the time).
    void StepFor(double seconds) {
        StepUntilReal([] { return false; }, seconds);
    }
    // The texts of the toasts on show.
    static std::vector<std::string> Toasts() {
        std::vector<std::string> out;
        for (auto* toast : eng::Engine::Current().FindObjectsOfType<Game::FloatingUpMessage>())
            if (toast->Message) out.push_back(toast->Message->text);
        return out;
    }

    LocalServerSession session;
    bool loggedIn = false;
};

} // namespace gc_test
