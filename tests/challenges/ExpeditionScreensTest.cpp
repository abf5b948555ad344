/*
 * Drives the expedition page the way a player would and reads the outcome from its widgets, the
 * message boxes and toasts, and the server's journal of requests. The page tests start with Open,
 * which sets the run's stage on the server before the page asks for it and clears the journal
 * last, so later Received checks see only what the test itself caused. Some tests then change the
 * client's data or the server's run behind the page and select a stage or start a sweep. The final
 * test needs no page: it maps sweep errors to toast keys.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "challenges/ExpeditionManager.h"
#include "challenges/data/ExpeditionData.h"
#include "challenges/ui/ExpeditionPanel.h"
#include "challenges/ui/widgets/ExpeditionRoleUI.h"
#include "challenges/ui/widgets/ExpeditionSceneUI.h"
#include "content/LocalizationText.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/ui/Slider.h"
#include "items/ui/ExtraRewardUIControl.h"
#include "net/http/WWWManager.h"
#include "progression/StageControl.h"
#include "progression/StageManager.h"
#include "progression/data/SceneData.h"
#include "progression/data/SceneStaticData.h"
#include "progression/ui/team/EnterSceneUIControl.h"
#include "roles/ui/widgets/RoleSettingItem.h"
#include "support/client/KnownAccountPlayTest.h"

namespace expedition_screens_test {

using Game::ExpeditionPanel;
using Game::ExpeditionSceneUI;

// The expedition page of the known account over the in-process development server, whose run is put on a stage
// first; the page is opened in the lobby and drawn from the server's reply (fifteen teams of four roles).
class ExpeditionPageTest : public gc_test::KnownAccountPlayTest {
protected:
    // Steps until no web request is pending. A false result means requests were still out when the
    // limit ran out, which Open takes as a failure.
    bool Settle() {
        return StepUntilReal([] { return Game::WWWManager::Instance()->Pending() == 0; }, 10);
    }
    // The page on the server's run at that stage, drawn.
    ExpeditionPanel* Open(int level) {
        // Without a login there is no run to set, so the caller gets null here and stops at its
        // ASSERT_NE.
        if (!loggedIn) return nullptr;
        Game::StageControl::Instance()->BackLobbyScene("", false, nullptr);
        if (!TickUntil([this] { return Game::StageControl::Instance()->IsLevelLoaded() && ActiveScene() == "lobby"; }))
            return nullptr;
        // The stage must be set before ShowPanel: the page draws the run it receives while
        // opening, so a later change on the server would not show on it.
        if (!Send(Game::ExpeditionManager::GMSetLevelRoute, {{Game::ExpeditionInfo::LevelKey, level}})) return nullptr;
        ExpeditionPanel::ShowPanel({});
        if (!TickUntil([] { return PanelOf<ExpeditionPanel>() != nullptr; }, 100) || !Settle()) return nullptr;
        Tick(2);
        // Drops the requests made by the setup, so a test can assert that a route received
        // nothing.
        session.server.ClearJournal();
        return PanelOf<ExpeditionPanel>();
    }
    // Gives an empty string when the stage has no Img_Bg child, so a missing background fails the
    // comparison instead of dereferencing null.
    static std::string Sprite(ExpeditionPanel& page, int stage) {
        auto* bg = page.StageList[static_cast<std::size_t>(stage)]->FindChild("Img_Bg");
        return bg ? bg->GetComponent<eng::ui::Image>()->sprite : std::string();
    }
    static bool Arrow(ExpeditionPanel& page, int stage) {
        return page.StageList[static_cast<std::size_t>(stage)]->FindChild("Arrow")->activeSelf();
    }
    // The list is empty while no box is open, which lets the sweep test use it both as its wait
    // condition and for the exact texts.
    static std::vector<std::string> BoxTexts() {
        std::vector<std::string> out;
        for (auto* box : eng::Engine::Current().FindObjectsOfType<Game::MessageBoxControl>())
            out.push_back(box->ContentText->text);
        return out;
    }
    // Finds the client's record of a scene or adds one, so a test can set today's count whether or
    // not the account has played the scene. The reference stays usable because the account's list
    // holds the record.
    static Game::SceneData& Record(const std::string& id) {
        auto& account = *Account().AccountData;
        if (!account.GetSceneData(id)) {
            auto record = std::make_shared<Game::SceneData>();
            record->SceneID = id;
            account.Scenes.push_back(record);
        }
        return *account.GetSceneData(id);
    }
};

TEST_F(ExpeditionPageTest, AtTheFirstStageNothingIsWonTheArrowIsOnItAndItCanBeEntered) {
    ExpeditionPanel* page = Open(0);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->StageList.size(), 15u);
    ASSERT_EQ(page->Scenes.size(), 15u);
    // Unwon backgrounds have even indexes: 0 for a plain stage, 2 for every third stage and 4 for
    // the last. Stage 14 is also a third one, but takes the last stage's picture.
    EXPECT_EQ(Sprite(*page, 0), page->StageImage[0]);
    EXPECT_EQ(Sprite(*page, 2), page->StageImage[2]);
    EXPECT_EQ(Sprite(*page, 14), page->StageImage[4]);
    EXPECT_TRUE(Arrow(*page, 0));
    EXPECT_FALSE(Arrow(*page, 1));
    ExpeditionSceneUI& card = *page->NowSceneUI;
    EXPECT_EQ(card.Level, 0);
    EXPECT_EQ(card.SceneStaticData->ID, "1980");
    EXPECT_TRUE(card.EnterButton->interactable);
    EXPECT_FALSE(card.Clear->activeSelf());
    EXPECT_FALSE(card.Mask->activeSelf());
    EXPECT_EQ(card.AccountName->text, "Team 1");

    // With no stage won there is nothing to sweep, so the page answers with a box alone.
    page->OnMoppingUp();
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{Game::LocalizationText::Get("UI_Subscription_MoppingTimesZero")});
    // Lets any request finish before the journal is read; otherwise one still on its way could be
    // missed and the check would pass wrongly.
    Settle();
    EXPECT_TRUE(Received(Game::StageManager::EndGameRoute).empty());
}

TEST_F(ExpeditionPageTest, TheCurrentStageOpensTheTeamScreenWithItsOpponentsCard) {
    ExpeditionPanel* page = Open(0);
    ASSERT_NE(page, nullptr);
    // Works without selecting a stage first, because the page opens with the run's current stage,
    // here 0, on its card.
    page->OnEnterScene();
    ASSERT_TRUE(TickUntil([] { return Game::EnterSceneUIControl::IsShow(); }, 100));
    auto* screen = PanelOf<Game::EnterSceneUIControl>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->ExpeditionSceneUI);
    EXPECT_TRUE(screen->ExpeditionSceneUI->gameObject().activeSelf());
    EXPECT_EQ(screen->ExpeditionSceneUI->Level, 0);
    ASSERT_NE(screen->ExpeditionSceneUI->AccountData, nullptr);
    EXPECT_EQ(screen->ExpeditionSceneUI->AccountData->Info->Name, "Team 1");
}

TEST_F(ExpeditionPageTest, WithEveryStageWonTheLastCardIsClearedAndLockedAndNoArrowShows) {
    // Level counts the stages won, so 15 is one past the last index, 14. The card has to stay on
    // 14 rather than follow the level out of the list.
    ExpeditionPanel* page = Open(15);
    ASSERT_NE(page, nullptr);
    for (int stage = 0; stage < 15; ++stage) {
        SCOPED_TRACE(stage);
        // Won backgrounds are the odd indexes, one above the unwon picture: stage 1 gives 1, stage
        // 2 gives 3, stage 14 gives 5. The test for 14 comes first because 14 % 3 is 2 as well.
        const int won = stage == 14 ? 5 : (stage % 3 == 2 ? 3 : 1);
        EXPECT_EQ(Sprite(*page, stage), page->StageImage[static_cast<std::size_t>(won)]);
        EXPECT_FALSE(Arrow(*page, stage));
    }
    ExpeditionSceneUI& card = *page->NowSceneUI;
    EXPECT_EQ(card.Level, 14);
    EXPECT_TRUE(card.Clear->activeSelf());
    EXPECT_FALSE(card.EnterButton->interactable);
    // A won stage shows its opponents down.
    EXPECT_FLOAT_EQ(card.RoleUIs[0]->HPBar->value(), 0.0f);
    EXPECT_TRUE(card.RoleUIs[0]->DeadTip->activeSelf());
}

TEST_F(ExpeditionPageTest, AStageWithoutAnOpponentShowsPlaceholdersUnderTheMask) {
    ExpeditionPanel* page = Open(2);
    ASSERT_NE(page, nullptr);
    // Teams are held up to stage 3 only.
    page->theExpeditionData->Enemys->Enemys.resize(4);
    page->OnSceneSelect(6);
    ExpeditionSceneUI& card = *page->NowSceneUI;
    EXPECT_EQ(card.Level, 6);
    EXPECT_EQ(card.AccountData, nullptr);
    EXPECT_EQ(card.AccountName->text, "????");
    EXPECT_EQ(card.LevelText->text, "?");
    EXPECT_EQ(card.FightPoint->text, "????");
    EXPECT_TRUE(card.Mask->activeSelf());
    EXPECT_FALSE(card.Clear->activeSelf());
    EXPECT_EQ(card.LeaderIcon->sprite, ExpeditionSceneUI::UnknownHead);
    // Entering another stage than the run's current one does nothing.
    page->OnEnterScene();
    // Gives the team screen some frames to appear, so that finding none means something.
    Tick(5);
    EXPECT_EQ(PanelOf<Game::EnterSceneUIControl>(), nullptr);
}

TEST_F(ExpeditionPageTest, ThreeOpponentsInFiveWidgetsLeaveTheLastTwoEmpty) {
    ExpeditionPanel* page = Open(0);
    ASSERT_NE(page, nullptr);
    auto team = page->theExpeditionData->GetEnemy(1);
    ASSERT_NE(team, nullptr);
    // Takes one of the four roles out of the client's copy before the stage is selected, so the
    // card is drawn with three roles for its five widgets.
    team->RoleMap.erase(team->RoleMap.begin());
    ASSERT_EQ(team->RoleMap.size(), 3u);
    page->OnSceneSelect(1);
    const auto& widgets = page->NowSceneUI->RoleUIs;
    ASSERT_EQ(widgets.size(), 5u);
    for (std::size_t k = 0; k < widgets.size(); ++k) {
        SCOPED_TRACE(k);
        auto* cell = widgets[k]->RoleSettingItem->GetComponent<Game::RoleSettingItem>();
        ASSERT_NE(cell, nullptr);
        Game::RoleSettingItem& slot = *cell;
        // A stage not fought yet shows its opponents unhurt; an empty slot shows no bar.
        EXPECT_EQ(slot.HPBar->gameObject().activeSelf(), k < 3);
        if (k < 3) {
            EXPECT_FLOAT_EQ(widgets[k]->HPBar->value(), 1.0f);
        } else {
            EXPECT_EQ(slot.RoleImage->sprite, Game::RoleSettingItem::EmptyImage);
        }
    }
}

TEST_F(ExpeditionPageTest, TheSelectedStagesCellIsOnAndCannotBePressed) {
    ExpeditionPanel* page = Open(1);
    ASSERT_NE(page, nullptr);
    Tick(2);
    int cells = 0;
    for (auto* card : page->SceneList->gameObject().GetComponentsInChildren<ExpeditionSceneUI>()) {
        auto* toggle = card->gameObject().GetComponent<eng::ui::Toggle>();
        ASSERT_NE(toggle, nullptr);
        ++cells;
        // The run stands at stage 1, so that is the cell selected on opening. Its toggle is on but
        // not interactable, and the others are the reverse.
        const bool selected = card->Level == 1;
        EXPECT_EQ(toggle->isOn(), selected) << card->Level;
        EXPECT_EQ(toggle->interactable, !selected) << card->Level;
    }
    // Guards the loop above: with no cells it would pass without checking anything, and with one
    // it could not compare a selected cell with an unselected one.
    EXPECT_GT(cells, 1);
}

TEST_F(ExpeditionPageTest, ASweepStopsAtTheFirstRefusalWithItsToastAndShowsWhatWasGathered) {
    ExpeditionPanel* page = Open(3);
    ASSERT_NE(page, nullptr);
    // The server's run has won only the first stage since; the client does not know it.
    ASSERT_TRUE(Send(Game::ExpeditionManager::GMSetLevelRoute, {{Game::ExpeditionInfo::LevelKey, 1}}));
    // Clears today's counts on the client, so its own daily limit does not end the sweep before
    // the server can refuse.
    for (const char* id : {"1980", "1981", "1982"})
        Record(id).ToDayTimes = 0;
    session.server.ClearJournal();
    const int money = Info().Money;

    page->OnMoppingUp();
    ASSERT_TRUE(TickUntil([] { return !BoxTexts().empty(); }, 30));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{Game::LocalizationText::Get("UI_Subscription_Agree")});
    // The sweep waits for this confirmation; the box opened by OnMoppingUp only asks.
    eng::Engine::Current().FindObjectOfType<Game::MessageBoxControl>()->OnOKButtonClick();
    std::vector<std::string> toasts;
    ASSERT_TRUE(TickUntil(
        [&] {
            // Keeps the first toasts seen while polling, since they may be gone by the time the
            // reward popup ends the wait.
            if (toasts.empty()) toasts = Toasts();
            return Game::ExtraRewardUIControl::IsShow();
        },
        300));
    const auto sent = Received(Game::StageManager::EndGameRoute);
    ASSERT_EQ(sent.size(), 2u) << "the third stage is not sent after the refusal";
    EXPECT_EQ(sent[0]["SceneData"]["SceneID"], "1980");
    EXPECT_EQ(sent[1]["SceneData"]["SceneID"], "1981");
    // The flag may be written as a JSON boolean or as the number 1; both count as a sweep.
    EXPECT_TRUE(sent[0]["IsMopUp"] == true || sent[0]["IsMopUp"] == 1);
    EXPECT_EQ(toasts, std::vector<std::string>{Game::LocalizationText::Get("UI_MsgBox_StageNoOpen")});
    auto* popup = eng::Engine::Current().FindObjectOfType<Game::ExtraRewardUIControl>();
    EXPECT_EQ(popup->TitleText->text, Game::LocalizationText::Get("T_Activity_Name_1005"));
    // The reward of 1980 is kept although the next stage was refused, and nothing is added for
    // 1981.
    EXPECT_EQ(Info().Money, money + 30) << "the first stage's drop only";
    EXPECT_TRUE(page->MopButton_used->activeSelf());
}

TEST_F(ExpeditionPageTest, AStageAtItsDailyLimitStopsTheSweepBeforeAnythingIsSent) {
    ExpeditionPanel* page = Open(3);
    ASSERT_NE(page, nullptr);
    Record("1980").ToDayTimes = 0;
    // The first stage could still be swept, but one stage at its limit holds back the whole sweep.
    // The box is checked without a tick, so it has to open within OnMoppingUp.
    Record("1981").ToDayTimes = 2;
    page->OnMoppingUp();
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{Game::LocalizationText::Get("UI_Subscription_Expedition")});
    Settle();
    EXPECT_TRUE(Received(Game::StageManager::EndGameRoute).empty());
}

// Keys are compared by content with EXPECT_STREQ, not by pointer. "Item not enough" has no text of
// its own here and shares the network error's key.
TEST(SweepErrorTextTest, EachRefusalHasItsToast) {
    struct Case {
        const char* error;
        const char* key;
    };
    for (const Case& c : {Case{"Energy not enough", "UI_MsgBox_EnergyNotEnough"},
                          Case{"Stage no open", "UI_MsgBox_StageNoOpen"}, Case{"Data error", "UI_MsgBox_DataError"},
                          Case{"Times not enough", "UI_MsgBox_TimesNotEnough"}, Case{"Bag Full", "UI_MsgBox_BagFull"},
                          Case{"Item not enough", "UI_MsgBox_NetError"}, Case{"", "UI_MsgBox_NetError"}}) {
        SCOPED_TRACE(c.error);
        EXPECT_STREQ(Game::StageManager::SweepErrorTextKey(c.error), c.key);
    }
}

} // namespace expedition_screens_test
