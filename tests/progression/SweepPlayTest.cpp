#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/LocalizationText.h"
#include "core/ui/ConnectionUI.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/GameObject.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"
#include "items/ui/ExtraRewardUIControl.h"
#include "progression/StageControl.h"
#include "progression/StageManager.h"
#include "progression/data/SceneData.h"
#include "progression/data/SceneStaticData.h"
#include "progression/ui/team/EnterSceneUIControl.h"
#include "support/client/KnownAccountPlayTest.h"

namespace {

using Game::EnterSceneUIControl;

// Sweeps of the demo stage "6" (sweepable, one energy a run) from the team screen in the lobby. The server's and the
// client's record of the stage hold three stars and no plays today; the server holds the sweep and double items
// the test gives it, the client as many unless a test says otherwise.
class SweepPlayTest : public gc_test::KnownAccountPlayTest {
protected:
    ~SweepPlayTest() override {
        if (const auto row = Game::SceneStaticData::GetStaticData("6")) row->PassLimit = 0;
    }

    bool Ready(int sweepItems, int doubles = 0) {
        if (!loggedIn) return false;
        Game::StageControl::Instance()->BackLobbyScene("", false, nullptr);
        if (!TickUntil([this] { return Game::StageControl::Instance()->IsLevelLoaded() && ActiveScene() == "lobby"; }))
            return false;
        bool reset = false;
        Account().StageManager->GmResetSceneLimitCount([&](auto) { reset = true; });
        if (!Send("GMHandler.GMOpenScene", {{"FromSceneID", 6}, {"ToSceneID", 6}}) ||
            !StepUntilReal([&] { return reset; }, 30))
            return false;
        Record().StarString = "111";
        Record().ToDayTimes = 0;
        for (const auto& [id, count] : {std::pair{"64", sweepItems}, std::pair{"56", doubles}, std::pair{"57", doubles},
                                        std::pair{"55", doubles}}) {
            if (count > 0 && !Send("GMHandler.AddItem", {{"ItemID", id}, {"Count", count}})) return false;
            SetOwned(id, count);
        }
        session.server.ClearJournal();
        EnterSceneUIControl::ShowForScene(Game::SceneStaticData::GetStaticData("6"));
        return TickUntil([] { return EnterSceneUIControl::IsShow(); }, 100);
    }
    static Game::SceneData& Record() { return *Account().AccountData->GetSceneData("6"); }
    // The client's count of an item, whatever the server holds.
    static void SetOwned(const std::string& id, int count) {
        auto& items = Account().AccountData->Items;
        std::erase_if(items, [&](const auto& item) { return item && item->_StaticID == id; });
        if (count > 0) {
            auto item = std::make_shared<Game::ItemData>();
            item->_id = "local-" + id;
            item->_StaticID = id;
            item->Count = count;
            items.push_back(item);
        }
        Account().ItemManager->InitItemsMap();
    }
    static int Owned(const std::string& id) { return Account().ItemManager->GetItemCount(id); }
    static EnterSceneUIControl& Screen() { return *PanelOf<EnterSceneUIControl>(); }
    std::vector<std::string> SentItems() const {
        std::vector<std::string> out;
        for (const auto& body : Received(Game::StageManager::EndGameRoute))
            out.push_back(body["UseItemIDs"].get<std::string>());
        return out;
    }
    // Presses the sweep button of `times` runs and waits until the sweep is over (or, with `sent` 0, a moment).
    bool Sweep(int times, std::size_t sent) {
        Screen().OnMoppingUp(times);
        if (sent == 0) {
            Tick(5);
            return SentItems().empty();
        }
        if (!StepUntilReal([&] { return SentItems().size() >= sent; }, 30)) return false;
        StepFor(0.5);
        return !Game::ConnectionUI::IsShow();
    }
};

// One of each double item, all three marked, three runs: the first request names them all, the later ones find
// them used up by the merged reply and name the sweep item alone.
TEST_F(SweepPlayTest, TheUsedItemsNameTheSweepItemAndTheMarkedDoublesStillOwned) {
    ASSERT_TRUE(Ready(4, 1));
    Screen().MoneyDoubleSelect->SetActive(true);
    Screen().ExpDoubleSelect->SetActive(true);
    Screen().ItemDoubleSelect->SetActive(true);
    ASSERT_TRUE(Sweep(3, 3));
    EXPECT_EQ(SentItems(), (std::vector<std::string>{"64-56-57-55", "64-", "64-"}));
    for (const char* id : {"56", "57", "55"})
        EXPECT_EQ(Owned(id), 0) << id;
    EXPECT_EQ(Owned("64"), 1);
    EXPECT_EQ(Screen().MoppingUpItemCount->text, Game::LocalizationText::Get("UI_Item_Name_64") + "X1");
    auto* popup = eng::Engine::Current().FindObjectOfType<Game::ExtraRewardUIControl>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->TitleText->text, Game::SceneStaticData::GetStaticData("6")->SceneName());
    EXPECT_EQ(eng::Engine::Current().FindObjectsOfType<Game::ExtraRewardUIControl>().size(), 1u) << "one merged popup";
}

// PassLimit 2 covers the three-run button and leaves it inert; the one-run button sweeps. The ten-run button does
// nothing even where the stage allows ten runs.
TEST_F(SweepPlayTest, OnlyOneAndThreeRunsAreServedWithinTheDailyLimit) {
    ASSERT_TRUE(Ready(5));
    const auto row = Game::SceneStaticData::GetStaticData("6");
    struct Case {
        const char* name;
        int passLimit;
        int times;
        std::size_t sent;
    };
    for (const Case c : {Case{"three runs, two a day", 2, 3, 0}, Case{"one run, two a day", 2, 1, 1},
                         Case{"ten runs, no limit", 0, 10, 0}, Case{"three runs, no limit", 0, 3, 3}}) {
        SCOPED_TRACE(c.name);
        row->PassLimit = c.passLimit;
        Screen().DisplayMoppingInfo();
        EXPECT_EQ(Screen().MoppingUpDisable_3->activeSelf(), c.passLimit == 2);
        EXPECT_EQ(Screen().MoppingUpDisable_10->activeSelf(), c.passLimit == 2);
        session.server.ClearJournal();
        EXPECT_TRUE(Sweep(c.times, c.sent));
        EXPECT_EQ(SentItems().size(), c.sent);
        EXPECT_TRUE(Toasts().empty());
        Game::ExtraRewardUIControl::HidePanel();
    }
    EXPECT_EQ(Owned("64"), 1);
}

TEST_F(SweepPlayTest, ARefusedPressShowsItsToastAndSendsNothing) {
    ASSERT_TRUE(Ready(3));
    struct Case {
        const char* name;
        const char* stars;
        int sweepItems;
        const char* toast;
    };
    for (const Case c : {Case{"two stars", "110", 3, "UI_MsgBox_MoppingUpNo3Star"},
                         Case{"two sweep items for three runs", "111", 2, "UI_MsgBox_MoppingUpItemNotEnough"}}) {
        SCOPED_TRACE(c.name);
        Record().StarString = c.stars;
        SetOwned("64", c.sweepItems);
        EXPECT_TRUE(Sweep(3, 0));
        EXPECT_EQ(Toasts(), std::vector<std::string>{Game::LocalizationText::Get(c.toast)});
        Tick(120);
    }
}

// The client counts three sweep items, the server holds one: the second run is refused, the sweep stops there and
// the popup shows what the first run gave.
TEST_F(SweepPlayTest, AFailedRunEndsTheSweepWithTheItemsCollectedSoFar) {
    ASSERT_TRUE(Ready(1));
    SetOwned("64", 3);
    const auto money = Info().Money;
    Screen().OnMoppingUp(3);
    // The toast rises for a moment only: it is looked for while the sweep ends.
    std::vector<std::string> toasts;
    ASSERT_TRUE(StepUntilReal(
        [&] {
            if (toasts.empty()) toasts = Toasts();
            return !toasts.empty() && !Game::ConnectionUI::IsShow();
        },
        30));
    EXPECT_EQ(toasts, std::vector<std::string>{Game::LocalizationText::Get("UI_MsgBox_NetError")});
    StepFor(0.5);
    EXPECT_EQ(SentItems().size(), 2u);
    EXPECT_EQ(Info().Money, money + 30);
    EXPECT_TRUE(Game::ExtraRewardUIControl::IsShow());
}

// The sweep runs on the client object: a screen destroyed meanwhile is skipped by the last refresh.
TEST_F(SweepPlayTest, ASweepOutlivesItsScreen) {
    ASSERT_TRUE(Ready(2));
    Screen().OnMoppingUp(1);
    eng::Destroy(&Screen().gameObject());
    ASSERT_TRUE(StepUntilReal([&] { return SentItems().size() == 1; }, 30));
    StepFor(0.5);
    EXPECT_FALSE(Game::ConnectionUI::IsShow());
    EXPECT_TRUE(Game::ExtraRewardUIControl::IsShow());
    EXPECT_EQ(Owned("64"), 1);
}

} // namespace
