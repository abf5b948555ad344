#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "account/data/AccountData.h"
#include "core/BaseBitData.h"
#include "core/VersionControlManager.h"
#include "core/model/GameControl.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/NewLoadingPanel.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIObjects.h"
#include "lobby/ui/LobbyFullScreenControl.h"
#include "lobby/ui/LobbyMainUIControl.h"
#include "lobby/ui/LobbyRoleControl.h"
#include "lobby/ui/LobbyToolBar.h"
#include "net/json/JsonSerializer.h"
#include "pets/PetSendEnergy.h"
#include "pets/PetSendEnergyManager.h"
#include "quests/data/TeachingStaticData.h"
#include "support/client/LobbyTest.h"

namespace {

using Game::LobbyMainUIControl;
using Game::LobbyToolBar;

constexpr const char* kBattlePassRoute = "BattlePassHandler.QuerryBattlePassData";

class LobbyMainTest : public gc_test::LobbyTest {
protected:
    // The ids of the tutorials started, in order, from the runner's log lines.
    std::vector<std::string> TutorialsStarted() const {
        std::vector<std::string> ids;
        for (const auto& entry : log.Entries()) {
            const auto at = entry.message.find("StartTeach[");
            if (at != std::string::npos)
                ids.push_back(entry.message.substr(at + 11, entry.message.find(']') - at - 11));
        }
        return ids;
    }
    static bool Shown(const eng::Ref<eng::GameObject>& object) { return object && object->activeSelf(); }
    static Game::LobbyRoleControl* Role() {
        return Home() && Home()->LobbyRole ? Home()->LobbyRole->GetComponent<Game::LobbyRoleControl>() : nullptr;
    }
    // Turns the guild switch on or off in the account's switch text.
    static void GuildSwitch(bool on) {
        Game::BaseBitData bits;
        if (on) bits.SetIndex(std::stoi(std::string(Game::VersionControlManager::GuildVerID)));
        Account().AccountData->VersionControlInfo = bits.BitString();
    }
    // Deactivates and reactivates the home panel, as the top bar's return does, and lets its routines run.
    void Reactivate() {
        Home()->gameObject().SetActive(false);
        Home()->gameObject().SetActive(true);
        Step(3);
    }
};

// ---- step 11: the replay of the panels open before the battle ----

struct ReplayCase {
    const char* name;
    // What the saved list holds: nothing, an action that reopens a panel, or one that finishes without a panel.
    enum class Saved { Nothing, APanel, NoPanel } saved;
    bool tutorialsStart;
};

class LobbyReplayTest : public LobbyMainTest, public ::testing::WithParamInterface<ReplayCase> {};

TEST_P(LobbyReplayTest, AReopenedPanelKeepsTheLobbyTutorialsBackAndAnEmptyReplayStartsThem) {
    ASSERT_TRUE(loggedIn);
    ASSERT_EQ(Game::TeachingStaticData::ContinueOnLobbyList(), (std::vector<int>{31, 32}));
    bool ranBeforeTheRest = false;
    int runs = 0;
    if (GetParam().saved != ReplayCase::Saved::Nothing) {
        const bool opens = GetParam().saved == ReplayCase::Saved::APanel;
        LobbyToolBar::SaveLoadActions().push_back([&, opens](std::function<void()> finish) {
            ++runs;
            // Nothing after the replay in the entry has run yet.
            ranBeforeTheRest = Home()->AnnounceChecks == 0 && Home()->LoginADChecks == 0;
            if (opens) {
                eng::GameObject* panel = eng::ui::CreateUIObject("ReopenedPanel", &Home()->gameObject());
                LobbyToolBar::Live()->ShowPanel(panel->AddComponent<Game::LobbyRoleControl>(), true);
            }
            finish();
        });
    }
    ASSERT_TRUE(EnterLobby());
    EXPECT_EQ(runs, GetParam().saved == ReplayCase::Saved::Nothing ? 0 : 1);
    if (runs) {
        EXPECT_TRUE(ranBeforeTheRest);
    }
    const std::vector<std::string> expected =
        GetParam().tutorialsStart ? std::vector<std::string>{"31", "32"} : std::vector<std::string>{};
    EXPECT_EQ(TutorialsStarted(), expected);
    EXPECT_EQ(Home()->AnnounceChecks, 1);
}

INSTANTIATE_TEST_SUITE_P(, LobbyReplayTest,
                         ::testing::Values(ReplayCase{"NothingSaved", ReplayCase::Saved::Nothing, true},
                                           ReplayCase{"APanelReopened", ReplayCase::Saved::APanel, false},
                                           ReplayCase{"AnActionWithoutAPanel", ReplayCase::Saved::NoPanel, true}),
                         [](const auto& p) { return std::string(p.param.name); });

// ---- the tick ----

TEST_F(LobbyMainTest, ABattlePassAskedForIsQueriedOnceAtTheNextTickWithTheFlagClearedBeforeTheReply) {
    ASSERT_TRUE(loggedIn);
    ASSERT_TRUE(EnterLobby());
    StepFor(0.2);
    const std::size_t before = Received(kBattlePassRoute).size();
    Game::GameControl::Existing()->IsShowBattlePass = true;
    // The frame of the tick that sends the query clears the flag; the reply lands on a later frame, so the
    // overlay still shows then.
    ASSERT_TRUE(StepUntil([] { return !Game::GameControl::Existing()->IsShowBattlePass; }, 120));
    EXPECT_TRUE(Game::ConnectionUI::IsShow());
    // Three more ticks: still the tick's one query (and the claim-all check of the screen it opened), and its
    // reply has taken the overlay down.
    for (int second = 0; second < 3; ++second) {
        Step(61);
        StepFor(0.1);
    }
    EXPECT_EQ(Received(kBattlePassRoute).size(), before + 2);
    EXPECT_FALSE(Game::ConnectionUI::IsShow());
}

struct GiftCase {
    const char* name;
    int localHour;
    // The window claimed on the server before the lobby opens (0: none).
    int claimedBeforeHour;
    bool buttonShown;
};

class LobbyPetGiftTest : public LobbyMainTest, public ::testing::WithParamInterface<GiftCase> {};

// The demo windows: 1 from 0 to 12 o'clock, 2 from 12 to 23 o'clock.
TEST_P(LobbyPetGiftTest, TheGiftButtonShowsOnlyWhileTheHoursWindowIsNotClaimed) {
    ASSERT_TRUE(loggedIn);
    const GiftCase& c = GetParam();
    SetClocks(At(3, 2, c.localHour, 10));
    if (c.claimedBeforeHour) {
        Game::PetEnergyRequest claim;
        claim.LocalTime = At(3, 2, c.claimedBeforeHour, 5);
        ASSERT_TRUE(Send(Game::PetSendEnergyManager::ReceiveRoute, Game::JsonSerializer::SerializeToJson(claim)));
    }
    ASSERT_TRUE(EnterLobby());
    StepFor(0.3);
    EXPECT_EQ(Shown(Home()->PetGiftButton), c.buttonShown);
}

INSTANTIATE_TEST_SUITE_P(, LobbyPetGiftTest,
                         ::testing::Values(GiftCase{"MorningUnclaimed", 9, 0, true},
                                           GiftCase{"MorningClaimed", 9, 10, false},
                                           GiftCase{"AfternoonAfterTheMorningClaim", 15, 10, true},
                                           GiftCase{"LateEveningHasNoWindow", 23, 0, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(LobbyMainTest, AClaimedGiftHidesTheButtonUntilTheNextHoursWindow) {
    ASSERT_TRUE(loggedIn);
    SetClocks(At(3, 2, 11, 59, 40));
    ASSERT_TRUE(EnterLobby());
    StepFor(0.3);
    ASSERT_TRUE(Shown(Home()->PetGiftButton));
    ASSERT_TRUE(Screen().Press("LobbyMain/PetGiftButton"));
    ASSERT_TRUE(StepUntilReal([] { return !Home()->PetGiftButton->activeSelf(); }, 10));
    EXPECT_EQ(Received(Game::PetSendEnergyManager::ReceiveRoute).size(), 1u);
    // The first tick past noon offers the afternoon window.
    SetClocks(At(3, 2, 11, 59, 58));
    Step(121);
    EXPECT_TRUE(StepUntilReal([] { return Home()->PetGiftButton->activeSelf(); }, 10));
}

// ---- activation ----

TEST_F(LobbyMainTest, TheRoleLoadsOneFrameAfterTheLoadingPanelIsGone) {
    ASSERT_TRUE(loggedIn);
    ASSERT_TRUE(StartEnteringLobby());
    ASSERT_TRUE(StepUntilReal([] { return Role() != nullptr && Game::NewLoadingPanel::IsShow(); }, 30));
    // Frame by frame: no load while the panel shows, none in the frame it went, one the frame after.
    ASSERT_TRUE(StepUntilReal(
        [] {
            EXPECT_EQ(Role()->RoleLoads, 0) << "the role loaded while the loading panel showed";
            return !Game::NewLoadingPanel::IsShow();
        },
        30));
    EXPECT_EQ(Role()->RoleLoads, 0);
    Step();
    EXPECT_EQ(Role()->RoleLoads, 1);
    EXPECT_EQ(Role()->BGLoads, 1);
}

TEST_F(LobbyMainTest, TheHomePanelPutsTheLobbyRolesFigureAndBackgroundInPlaceOfItsPlaceholders) {
    ASSERT_TRUE(loggedIn);
    ASSERT_TRUE(EnterLobby());
    ASSERT_NE(Role(), nullptr);
    const auto loaded = [](const eng::Ref<eng::GameObject>& object, const char* name) {
        return object && object->name().rfind(name, 0) == 0;
    };
    ASSERT_TRUE(StepUntilReal(
        [&] {
            return loaded(Role()->LobbyRolePrefab, "LobbyRole_1001") &&
                   loaded(Role()->LobbyBackgroundPrefab, "LobbyRoleBG_1001");
        },
        30));
    EXPECT_EQ(Role()->LobbyRolePrefab->parent()->name(), "RoleHolder");
    EXPECT_EQ(Role()->LobbyBackgroundPrefab->parent()->name(), "BackgroundHolder");
    ASSERT_TRUE(Role()->Dialog && Role()->DialogRoleName && Role()->DialogAnimator);
    EXPECT_FALSE(Role()->Bubble().IsShown());
    // The loaded figure answers a touch with a line.
    eng::ui::Button* figure = Role()->LobbyRolePrefab->GetComponent<eng::ui::Button>();
    ASSERT_TRUE(figure && figure->Press());
    EXPECT_TRUE(StepUntilReal([] { return Role()->Bubble().IsShown() && !Role()->Dialog->text.empty(); }, 30));
}

TEST_F(LobbyMainTest, TheGuildButtonFollowsItsSwitchAtEveryActivation) {
    ASSERT_TRUE(loggedIn);
    GuildSwitch(false);
    ASSERT_TRUE(EnterLobby());
    EXPECT_FALSE(Shown(Home()->GuildButton));
    for (const bool on : {true, false, true}) {
        SCOPED_TRACE(on ? "switch on" : "switch off");
        GuildSwitch(on);
        Step(2);
        EXPECT_EQ(Shown(Home()->GuildButton), !on) << "the button changed without an activation";
        Reactivate();
        EXPECT_EQ(Shown(Home()->GuildButton), on);
    }
}

// ---- full-screen view ----

TEST_F(LobbyMainTest, FullScreenHidesTheWidgetsAndShowRestoresEachOneToItsOwnState) {
    ASSERT_TRUE(loggedIn);
    ASSERT_TRUE(EnterLobby());
    StepFor(0.2);
    auto* full = Home()->gameObject().GetComponentInChildren<Game::LobbyFullScreenControl>(true);
    ASSERT_NE(full, nullptr);
    eng::GameObject& home = Home()->gameObject();
    eng::GameObject* group = full->gameObject().parent();
    eng::GameObject& bar = LobbyToolBar::Live()->gameObject();
    // What each object showed before, hidden ones included.
    std::vector<std::pair<eng::GameObject*, bool>> before;
    for (eng::GameObject* child : home.Children())
        before.emplace_back(child, child->activeSelf());
    for (eng::GameObject* child : group->Children())
        before.emplace_back(child, child->activeSelf());
    ASSERT_TRUE(std::any_of(before.begin(), before.end(), [](const auto& b) { return !b.second; }))
        << "the home panel should hold a hidden widget";
    const int loads = Role()->RoleLoads;

    // Two hides in a row keep the first states.
    full->FullScreenBtn_Hide();
    full->FullScreenBtn_Hide();
    EXPECT_FALSE(bar.activeSelf());
    for (eng::GameObject* child : home.Children())
        EXPECT_EQ(child->activeSelf(), child == group) << child->name();
    for (eng::GameObject* child : group->Children())
        EXPECT_EQ(child->activeSelf(), child == &full->gameObject()) << child->name();

    ASSERT_TRUE(Screen().Press("LobbyMain/FullScreen/ShowArea"));
    Step(3);
    EXPECT_TRUE(bar.activeSelf());
    for (const auto& [object, active] : before)
        EXPECT_EQ(object->activeSelf(), active) << object->name();
    EXPECT_TRUE(full->ObjectsActiveStateDict.empty());
    // The enable handling ran again.
    EXPECT_EQ(Role()->RoleLoads, loads + 1);
    EXPECT_FALSE(Shown(Home()->PetFeelObject));
}

} // namespace
