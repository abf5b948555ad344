#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/TimeHelper.h"
#include "core/ui/CanvasControl.h"
#include "devserver/DevStore.h"
#include "engine/base/DateTime.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "items/ItemManager.h"
#include "items/data/CreateItemResult.h"
#include "lobby/ui/LobbyMainUIControl.h"
#include "lobby/ui/LobbyToolBar.h"
#include "net/http/HttpClient.h"
#include "net/http/HttpManager.h"
#include "net/http/WWWError.h"
#include "net/http/WWWManager.h"
#include "net/json/JsonSerializer.h"
#include "progression/StageControl.h"
#include "quests/QuestsInstall.h"
#include "support/ScreenDriver.h"
#include "support/client/KnownAccountPlayTest.h"

namespace gc_test {

// A request layer for lobby tests: a plain client of the test server that answers at once (its callbacks run
// before the request returns), except for the chosen routes, whose replies wait until the test releases them.
class HoldingHttpClient final : public Game::HttpClient {
public:
    struct Held {
        std::string route;
        std::shared_ptr<Game::WWWError> error;
        // The reply as the server sent it; a test may change it before the release.
        std::shared_ptr<nlohmann::ordered_json> reply;
        Game::WWWCallback callback;
    };
    using Game::HttpClient::HttpClient;

    void request(const std::string& route, nlohmann::ordered_json message, Game::WWWCallback callback) override {
        if (!routes.contains(route)) {
            Game::HttpClient::request(route, std::move(message), std::move(callback));
            return;
        }
        Game::HttpClient::request(route, std::move(message),
                                  [this, route, callback](std::shared_ptr<Game::WWWError> error,
                                                          std::shared_ptr<nlohmann::ordered_json> reply) {
                                      held.push_back({route, std::move(error), std::move(reply), callback});
                                  });
    }

    std::set<std::string> routes;
    std::vector<Held> held;
};

// Lobby tests: a fresh engine on a manual clock with the client object ready, the built-in resources and tables,
// the shared generator seeded, the known account of an in-process development server logged in through the
// client object's account model (KnownAccountPlayTest), and the lobby scene "Scenes/lobby" entered as the login
// enters it. The game clock and the device's local clock are set by the test; a ScreenDriver presses and reads
// the lobby's widgets.
class LobbyTest : public KnownAccountPlayTest {
protected:
    LobbyTest() {
        // The quest and tutorial tables (the lobby's tutorial list) join the tables the base has read.
        Game::InstallQuests(services);
        LoadTables();
    }

    // Only starts loading the lobby scene through the scene loader, as the login does; the test steps the entry.
    bool StartEnteringLobby() {
        Game::StageControl* stage = Game::StageControl::Instance();
        if (!stage) return false;
        stage->BackLobbyScene("", false, nullptr);
        return true;
    }
    // Loads the lobby scene and steps (on real time: the entry sends requests) until the main screen's entry
    // sequence has run to its end. False when it did not.
    bool EnterLobby(double seconds = 30) {
        if (!StartEnteringLobby()) return false;
        return StepUntilReal([] { return Home() && Home()->IsStartLobbyDone; }, seconds);
    }
    static Game::LobbyMainUIControl* Home() { return Game::LobbyMainUIControl::Live(); }
    // A date as the server writes it into a reply.
    static std::string DateText(eng::DateTime time) {
        return std::to_string(time.Year()) + "/" + std::to_string(time.Month()) + "/" + std::to_string(time.Day()) +
               " " + std::to_string(time.Hour()) + ":" + std::to_string(time.Minute()) + ":" +
               std::to_string(time.Second());
    }
    // From now on the replies of the route wait, in the order the requests went out, until ReleaseHeld; every
    // other request is answered at once through the same plain client.
    void HoldReplies(const std::string& route) { Holding().routes.insert(route); }
    // The route's replies are answered at once again.
    void AnswerAtOnce(const std::string& route) { Holding().routes.erase(route); }
    std::vector<HoldingHttpClient::Held>& HeldReplies() { return Holding().held; }
    // Hands the held replies to their callbacks in the given order (positions in HeldReplies) and forgets them all.
    void ReleaseHeld(const std::vector<std::size_t>& order) {
        std::vector<HoldingHttpClient::Held> held = std::move(Holding().held);
        Holding().held.clear();
        for (const std::size_t at : order)
            if (at < held.size()) held[at].callback(held[at].error, held[at].reply);
    }
    ScreenDriver& Screen() {
        if (!driver_) driver_ = std::make_unique<ScreenDriver>(*engine);
        return *driver_;
    }
    // Gives the known account items (id, count) through the server's reward route and merges them as the client
    // merges a reward; false when the server did not give them.
    bool GiveItems(const std::vector<std::pair<std::string, int>>& items) {
        nlohmann::ordered_json lines = nlohmann::ordered_json::array();
        for (const auto& [id, count] : items)
            lines.push_back({{"_StaticID", id}, {"Count", count}});
        std::shared_ptr<Game::CreateItemResult> given;
        bool answered = false;
        Account().Request("ItemRewardHandler.GiveReward",
                          {{"AID", devserver::DevStore::KnownAccountID}, {"Items", lines}},
                          [&](std::shared_ptr<Game::WWWError> error, std::shared_ptr<nlohmann::ordered_json> data) {
                              answered = true;
                              if (!error && data)
                                  given = Game::JsonSerializer::Deserialize<Game::CreateItemResult>(*data);
                          });
        if (!StepUntilReal([&] { return answered; }, 10) || !given) return false;
        Account().ItemManager->ProcessCreateItemResult(*given);
        return true;
    }
    // From the lobby's activity-store button to one of the store's shortcuts; false when a step failed.
    bool PressStoreShortcut(const std::string& shortcut) {
        if (!Screen().Press("Canvas/LobbyMain/FeatureButtons/OnActivityStore")) return false;
        if (!StepUntilReal(
                [] {
                    Game::CanvasControl* canvas = Game::CanvasControl::Instance();
                    return canvas && canvas->IsPanelShow("UI/Store/StoreUIControl");
                },
                30))
            return false;
        StepFor(0.3);
        return Screen().Press("Canvas/StoreUIControl(Clone)/Shortcuts/" + shortcut);
    }

private:
    HoldingHttpClient& Holding() {
        if (!holding_) {
            holding_ = std::make_shared<HoldingHttpClient>(session.server.Address());
            // It carries on the logged-in session.
            holding_->Session = Game::WWWManager::GetSessionID(Account().AccountData->ID());
            Account().HttpManager->HttpClient = holding_;
        }
        return *holding_;
    }

    std::unique_ptr<ScreenDriver> driver_;
    std::shared_ptr<HoldingHttpClient> holding_;
};

} // namespace gc_test
