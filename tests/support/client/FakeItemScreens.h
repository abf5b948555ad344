#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ClientServices.h"
#include "items/ItemScreenServices.h"
#include "progression/data/SceneStaticData.h"

namespace gc_test {

// The item screens' account model: the one the test names.
class FakeItemAccountModel final : public Game::ItemAccountModel {
public:
    explicit FakeItemAccountModel(Game::AccountManager* account) : account_(account) {}
    Game::AccountManager* Model() const override { return account_; }

private:
    Game::AccountManager* account_;
};

// Records what the item screens asked of the shops, the lobby bar and the adventure map, one entry per call
// ("treasure:<drop id>", "box", "store", "back", "home", "shop:<item id>", and for the adventure map the scene id,
// "none" without a scene).
class FakeItemScreens final : public Game::ShopScreens, public Game::LobbyBarMoves, public Game::AdventureJump {
public:
    std::vector<std::string> calls;

    void ShowTreasureBox(const std::string& dropId, const std::string&) override {
        calls.push_back("treasure:" + dropId);
    }
    void CloseOpenBox() override { calls.push_back("box"); }
    void ShowStore() override { calls.push_back("store"); }
    void Back() override { calls.push_back("back"); }
    void Home() override { calls.push_back("home"); }
    void ActivityShop(const std::string& itemId) override { calls.push_back("shop:" + itemId); }
    void ShowAdventure(const std::shared_ptr<Game::SceneStaticData>& scene) override {
        calls.push_back(scene ? scene->ID : std::string("none"));
    }

    // Installs a fake as the shop screens, the lobby bar's moves and the adventure jump of the current services.
    static std::shared_ptr<FakeItemScreens> Install() {
        auto fake = std::make_shared<FakeItemScreens>();
        auto& services = Game::ClientServices::Current();
        services.Set<Game::ShopScreens>(std::shared_ptr<Game::ShopScreens>(fake, fake.get()));
        services.Set<Game::LobbyBarMoves>(std::shared_ptr<Game::LobbyBarMoves>(fake, fake.get()));
        services.Set<Game::AdventureJump>(std::shared_ptr<Game::AdventureJump>(fake, fake.get()));
        return fake;
    }
};

// The equipment bulk panels: counts the sell and break panels asked for and keeps the last callback.
class FakeEquipmentScreens final : public Game::EquipmentScreens {
public:
    int sells = 0;
    int breaks = 0;
    Action done;
    void ShowView(eng::GameObject&, const ItemPtr&, const ItemPtr&, bool, bool, Action, Action, Action) override {}
    void ShowSellPanel(Action d) override {
        ++sells;
        done = std::move(d);
    }
    void ShowBreakPanel(Action d) override {
        ++breaks;
        done = std::move(d);
    }
    // The reminder's answer, and the kinds asked for with their summon flag.
    bool toEquip = false;
    std::vector<std::pair<std::string, bool>> remindersAsked;
    bool AnyToEquipOrUpgrade(const std::string& kind, bool checkSummon) override {
        remindersAsked.emplace_back(kind, checkSummon);
        return toEquip;
    }
    std::map<std::string, int> WornSetCounts(const std::string&, const std::vector<ItemPtr>&) override { return {}; }
    bool BindForgingView(eng::GameObject&, Action) override { return false; }
    void ShowForgingView(eng::GameObject&, const ItemPtr&) override {}
    void HideViewButtons(eng::GameObject&) override {}
    void ShowLevelUp(const ItemPtr&, const std::vector<eng::GameObject*>&, Action d) override {
        if (d) d();
    }
};

// The rune bulk sale: counts the panels asked for and keeps the last callback.
class FakeRuneScreens final : public Game::RuneScreens {
public:
    int sells = 0;
    Action done;
    void ShowView(eng::GameObject&, const ItemPtr&, const std::string&, const ItemPtr&, bool, Action) override {}
    void ShowSellPanel(Action d) override {
        ++sells;
        done = std::move(d);
    }
    void BindSetButton(eng::GameObject&, const std::string&, std::function<void(const std::string&)>) override {}
};

} // namespace gc_test
