#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/DataAnalysis.h"
#include "account/model/AccountManager.h"
#include "core/BaseBitData.h"
#include "core/MiscSetting.h"
#include "core/StartupRequests.h"
#include "core/TimeHelper.h"
#include "core/model/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIObjects.h"
#include "lobby/ui/LobbyMainUIControl.h"
#include "lobby/ui/LobbyToolBar.h"
#include "net/http/NetworkSetting.h"
#include "quests/data/TeachingStaticData.h"
#include "support/client/FakeConfirm.h"
#include "support/client/FakeSettings.h"
#include "support/client/ScreenTest.h"

namespace lobby_test {

// A lobby scene in miniature: the main canvas with the main screen ("Home") and the top bar (its Back, head-picture
// and help buttons as children), a top canvas, and a client object made ready with its start-up at defaults and a
// test account. Panels are plain objects under the main canvas. The tutorial table holds no lobby tutorial; the
// reopen list and the quest counters start empty with the fresh client services; stored settings live in memory
// unless a test scopes its own.
class LobbyBarTest : public gc_test::ScreenTest {
protected:
    LobbyBarTest() {
        gc_test::UseSetting<Game::MiscSetting>();
        gc_test::UseSetting<Game::NetworkSetting>();
        services.Set<Game::StartupRequests>(std::make_shared<Game::StartupRequests::Default>());
        gc_test::AnswerBoxes(Game::MessageBoxControl::AutoAnswerMode::None);
        // The tutorial table counts as read with no lobby tutorial, so that the start-up does not read the demo one.
        Game::TeachingStaticData::InitStaticData("ID,TriggerType\n", true);
    }
    ~LobbyBarTest() override { engine.reset(); }

    // The client object, ready, holding an account named "Ivy" with the given feature switches on.
    bool Ready(const std::vector<int>& switches = {}) {
        control = Game::GameControl::Instance();
        if (!control || !StepUntil([this] { return control->GameReady; }, 600)) return false;
        auto account = std::make_shared<Game::AccountData>();
        account->Info = std::make_shared<Game::AccountInfo>();
        account->Info->Name = "Ivy";
        account->Info->Level = 10;
        account->VersionControlInfo = Switches(switches);
        control->AccountManager->AccountData = account;
        // The logged-in hour: the bar's hourly re-login stays quiet unless a test moves the clock or this time.
        control->LastLoginTime = Game::TimeHelper::NowTime();
        return true;
    }
    static std::string Switches(const std::vector<int>& ids) {
        Game::BaseBitData bits;
        for (int id : ids)
            bits.SetIndex(id);
        return bits.BitString();
    }

    // The main screen, the bar and a top canvas; one frame runs so that the bar starts.
    void MakeLobby() {
        top = eng::ui::CreateUIObject("TopCanvas");
        top->SetActive(false);
        top->AddComponent<eng::ui::Canvas>();
        top->AddComponent<Game::CanvasControl>()->IsSingleton = false;
        top->SetActive(true);
        // The main screen's own entry and timed work stay off: these tests drive the bar alone.
        home = eng::ui::CreateUIObject("Home", canvasObject);
        home->SetActive(false);
        home->AddComponent<Game::LobbyMainUIControl>()->SetEnabled(false);
        MakeBar();
    }
    // A new top bar (as a new lobby scene makes one).
    void MakeBar() {
        eng::GameObject* barObject = eng::ui::CreateUIObject("LobbyToolBar", canvasObject);
        for (const char* child : {"BackButton", "RoleIconButton", "Helper"})
            eng::ui::CreateUIObject(child, barObject);
        if (dressBar) dressBar(*barObject);
        bar = barObject->AddComponent<Game::LobbyToolBar>();
        Step();
    }
    // A panel under the main canvas, hidden until pushed; with an animator when asked.
    eng::GameObject* MakePanel(const std::string& name, bool animated = false) {
        eng::GameObject* panel = eng::ui::CreateUIObject(name, canvasObject);
        if (animated) panel->AddComponent<eng::Animator>();
        panel->SetActive(false);
        panels.emplace_back(panel);
        return panel;
    }
    eng::GameObject* Panel(const std::string& name) const {
        for (const auto& panel : panels)
            if (panel && panel->name() == name) return panel.Get();
        return nullptr;
    }
    // The history by panel names ("-" for a destroyed entry).
    std::vector<std::string> History() const {
        std::vector<std::string> names;
        for (const auto& entry : bar->HistoryPanels())
            names.push_back(entry ? entry->name() : "-");
        return names;
    }
    // The panels now shown, in creation order.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (const auto& panel : panels)
            if (panel && panel->activeSelf()) names.push_back(panel->name());
        return names;
    }
    bool Visible(const char* barChild) const {
        eng::GameObject* child = bar->gameObject().FindChild(barChild);
        return child && child->activeSelf();
    }
    static void AddActions(int count) {
        for (int i = 0; i < count; ++i)
            Game::LobbyToolBar::SaveLoadActions().emplace_back([](std::function<void()> done) { done(); });
    }

    Game::GameControl* control = nullptr;
    eng::GameObject* top = nullptr;
    eng::GameObject* home = nullptr;
    Game::LobbyToolBar* bar = nullptr;
    // Adds further children to a new bar before it wakes (its displays, for one); none when unset.
    std::function<void(eng::GameObject&)> dressBar;
    std::vector<eng::Ref<eng::GameObject>> panels;
    eng::StoredSettings::Scope stored;
};

} // namespace lobby_test
