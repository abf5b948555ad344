/*
 * Drives the carnival panels from the lobby as a player would: a lobby button opens the panel, the
 * development server supplies table and quests, and the tests read the panel's texts, lists, icons
 * and locks. Where a test needs another state, it edits the account's quests, the finished-quest
 * bits or the game clock directly and calls RefreshUI, which makes the panel work everything out
 * again. What waits for a server reply is polled while the engine steps. The fixture must set
 * clock, login time and switches before it enters the lobby.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "activities/CarnivalManager.h"
#include "activities/data/CarnivalRecords.h"
#include "activities/data/CarnivalRewardStaticData.h"
#include "activities/ui/CarnivalPanel.h"
#include "content/StaticDataControl.h"
#include "core/BaseBitData.h"
#include "core/TimeHelper.h"
#include "core/model/GameControl.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/UiText.h"
#include "devserver/DevEventStore.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "items/ItemIconControl.h"
#include "items/data/DropManagerStaticData.h"
#include "items/data/ItemData.h"
#include "lobby/ui/LobbyMainUIControl.h"
#include "lobby/ui/LobbyToolBar.h"
#include "quests/QuestManager.h"
#include "quests/data/QuestData.h"
#include "quests/data/QuestProgress.h"
#include "quests/ui/QuestItem.h"
#include "support/client/AccountServerTest.h"
#include "support/client/FakeConfirm.h"
#include "support/client/LobbyTest.h"

namespace {

using Game::CarnivalPanel;

// The carnival screen in the lobby on a manual game clock, opened by the lobby's carnival buttons, over the
// development server's carnivals: the new-account table starts on the day of the first query (10 March), the
// normal one a day earlier; each runs five days. The new-account quests of day 1 are 411 (done), 412 (under way)
// and 416 on tab 1 and 413 on tab 2; 414 (done) is on day 2, 415 on day 3.
class CarnivalScreenTest : public gc_test::LobbyTest {
protected:
    // The reward steps join the tables the base has read (the activities' install registers them in the client).
    CarnivalScreenTest() {
        // Registration has to come before LoadTables, which would otherwise read the tables
        // without the reward steps.
        Game::StaticDataControl::RegisterParseEntry(Game::CarnivalRewardStaticData::TableName,
                                                    &Game::CarnivalRewardStaticData::InitStaticData);
        LoadTables();
    }
    void SetUp() override {
        ASSERT_TRUE(loggedIn);
        HoldReplies("(no route)");
        SetGameClock(At(3, 10, 12));
        // Logged in at this hour: no hourly re-login (whose day-change clear would leave the new-account table
        // unasked until the next login) runs while the test drives the clock.
        Game::GameControl::Existing()->LastLoginTime = Game::TimeHelper::NowTime();
        Account().AccountData->VersionControlInfo = gc_test::Switches({1, 260, 261});
        // Entered last, so that whatever the lobby builds or asks for on the way in already sees
        // the clock and the switches set above.
        ASSERT_TRUE(EnterLobby());
        StepFor(0.3);
    }
    // Takes the lobby button's handler as a member pointer and calls it on the home screen, then
    // steps until a panel of type Form exists and lists at least one quest. Each caller asserts
    // that the result is not null, since no panel may have opened by the time the wait ends.
    template <class Form> Form* Open(void (Game::LobbyMainUIControl::*press)()) {
        (Home()->*press)();
        StepUntilReal(
            [] {
                // The panel can exist before its quests have arrived, so finding the object alone
                // would end the wait too early.
                auto* panel = eng::Engine::Current().FindObjectOfType<Form>();
                return panel && panel->_ShowQuestDataList.size() > 0;
            },
            30);
        StepFor(0.3);
        return engine->FindObjectOfType<Form>();
    }
    static Game::CarnivalManager& Carnival() { return *Account().CarnivalManager; }
    // Returns the account's own quest object, not a copy, so a test can change it and have the
    // panel pick that up on the next refresh. An unknown id gives null.
    static std::shared_ptr<Game::QuestData> Quest(int id) {
        for (const auto& quest : Account().QuestManager->Quests)
            if (quest && quest->StaticID == id) return quest;
        return nullptr;
    }
    static std::vector<int> Shown(const CarnivalPanel& panel) {
        std::vector<int> ids;
        for (const auto& quest : panel._ShowQuestDataList)
            ids.push_back(quest->StaticID);
        return ids;
    }
    // An empty reference is reported as inactive, so a missing object and a hidden one look the
    // same in the result.
    static std::vector<bool> Active(const std::vector<eng::Ref<eng::GameObject>>& objects) {
        std::vector<bool> out;
        for (const auto& object : objects)
            out.push_back(object && object->activeSelf());
        return out;
    }
    // The account's finished-quest bits with these quests set.
    static void Finished(const std::vector<int>& ids) {
        // Starts from empty bits and replaces the stored string, so each call gives the full set
        // of finished quests and does not add to an earlier call. The quest id is the bit index.
        Game::BaseBitData bits;
        for (int id : ids)
            bits.SetIndex(id);
        auto& account = *Account().AccountData;
        if (!account.QuestProgress) account.QuestProgress = std::make_shared<Game::QuestProgress>();
        account.QuestProgress->Progress = bits.BitString();
    }
    // Looks the expected item up in the drop table under the account's current switches, so the
    // tests name drops rather than item ids. A drop with nothing to show gives an empty string.
    static std::string FirstShownItem(const std::string& drop) {
        const auto items =
            Game::DropManagerStaticData::GetShowItemDrops(drop, Account().AccountData->VersionControlInfo);
        return items.empty() ? std::string() : items.front().first;
    }

    // A member, so that the scope lasts for the whole test and ends with the fixture.
    devserver::DevEventStore::Scope seeds_;
};

TEST_F(CarnivalScreenTest, DaysUnlockByDayNumberFromTheStartDayAndTheCountdownRunsToTheEnd) {
    auto* panel = Open<Game::CarnivalPanel_NewAccount>(&Game::LobbyMainUIControl::OnCarnival);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->_IsNewAccount);
    EXPECT_FALSE(Received(Game::CarnivalManager::QueryRecordRoute).empty()) << "the record follows the table";
    EXPECT_EQ(Active(panel->DayLockObjects), (std::vector<bool>{false, true, true, true, true})) << "start day";
    EXPECT_EQ(panel->DayText->text, "4") << "ends on 15 March";

    // Only 36.5 hours after the opening at noon on 10 March, yet three days are open: unlocking
    // counts calendar days, not spans of 24 hours.
    SetGameClock(At(3, 12, 0, 30));
    panel->RefreshUI();
    EXPECT_EQ(Active(panel->DayLockObjects), (std::vector<bool>{false, false, false, true, true})) << "two days later";

    panel->DayLockObjects.resize(2);
    // The clock goes back to the start day, so day 2 has to lock again. That shows the locks are
    // worked out anew on each refresh and not just opened once.
    SetGameClock(At(3, 10, 23, 59));
    panel->RefreshUI();
    EXPECT_EQ(Active(panel->DayLockObjects), (std::vector<bool>{false, true}))
        << "a shorter lock list leaves the other day buttons alone";
}

TEST_F(CarnivalScreenTest, ATabListsClaimableThenInProgressThenClaimedAndNamesItsTabs) {
    auto* panel = Open<Game::CarnivalPanel_NewAccount>(&Game::LobbyMainUIControl::OnCarnival);
    ASSERT_NE(panel, nullptr);
    // These two edits give tab 1 one quest of each kind: 411 is claimed, 416 becomes claimable at
    // 30, and 412 stays under way.
    Quest(411)->Rewarded = true;
    Quest(416)->Value = 30;
    panel->RefreshUI();
    EXPECT_EQ(Shown(*panel), (std::vector<int>{416, 412, 411}));
    EXPECT_EQ(panel->TabTextList[0]->text, Game::UiText::Get("UI_Carnival_Tab_1"));
    EXPECT_EQ(panel->TabTextList[1]->text, Game::UiText::Get("UI_Carnival_Tab_2")) << "a tab of the same day";
    EXPECT_EQ(panel->TabTextList[2]->text, "") << "no quest on tab 3";
    // Gives the list time to build its cells, which CellFor needs.
    StepFor(0.3);
    ASSERT_EQ(panel->List->totalCount(), 3);
    eng::GameObject* first = panel->List->CellFor(0);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->GetComponent<Game::QuestItem>(), nullptr);
    EXPECT_EQ(first->GetComponent<Game::QuestItem>()->Quest(), Quest(416));

    // The button lists count from zero, so index 1 is tab 2 here and day 2 below. Day and tab are
    // chosen independently of each other.
    ASSERT_TRUE(Screen().Press(*panel->TabButtons[1]));
    EXPECT_EQ(Shown(*panel), (std::vector<int>{413}));
    ASSERT_TRUE(Screen().Press(*panel->DayButtons[1]));
    EXPECT_EQ(Shown(*panel), (std::vector<int>{})) << "the tab stays when the day changes; day 2 has none on tab 2";
    ASSERT_TRUE(Screen().Press(*panel->TabButtons[0]));
    EXPECT_EQ(Shown(*panel), (std::vector<int>{414})) << "a locked day's quests are listed";
}

TEST_F(CarnivalScreenTest, WithNoStepReachedTheScreenShowsTheTopStepsItemAtCountZeroAndTheFirstThreshold) {
    // Cleared before the panel opens, so that its first display already starts from no finished
    // quest.
    Finished({});
    auto* panel = Open<Game::CarnivalPanel_NewAccount>(&Game::LobbyMainUIControl::OnCarnival);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->MainPanelComplateText->text, "x100");
    EXPECT_EQ(panel->ComplateText->text, "0%");
    EXPECT_FLOAT_EQ(panel->ComplateBar->fillAmount(), 0.0f);
    EXPECT_EQ(panel->ComplateText_Next->text, Game::UiText::GetFormat("UI_Carnival_ProgressNext", 1));
    // With no step reached there is no current reward, so both icons fall back to the same item.
    // The count of 0 marks it as not yet earned.
    for (auto* icon : {panel->MainRewardIcon.Get(), panel->NowRewardIcon.Get()}) {
        ASSERT_NE(icon->ItemData(), nullptr);
        EXPECT_EQ(icon->ItemData()->_StaticID, FirstShownItem("SIGNIN_2")) << "the step 100 finished quests reach";
        EXPECT_EQ(icon->ItemData()->Count, 0);
    }
    ASSERT_NE(panel->NextRewardIcon->ItemData(), nullptr);
    EXPECT_EQ(panel->NextRewardIcon->ItemData()->_StaticID, FirstShownItem("DROP_START"));

    // Quests 411 to 413 belong to this carnival and 701 does not, so three are counted. The text
    // shows that count itself followed by a percent sign, while the bar shows the share of the
    // carnival's six quests, 3 / 6 = 0.5.
    Finished({411, 412, 413, 701});
    panel->RefreshUI();
    EXPECT_EQ(panel->ComplateText->text, "3%") << "another carnival's quest is not counted";
    EXPECT_FLOAT_EQ(panel->ComplateBar->fillAmount(), 0.5f) << "three of six";
    EXPECT_EQ(panel->ComplateText_Now->text, Game::UiText::GetFormat("UI_Carnival_ProgressNow", 3));
    // Three finished quests lie past the threshold of 1 and short of the one at 5, so the next
    // step named is 5.
    EXPECT_EQ(panel->ComplateText_Next->text, Game::UiText::GetFormat("UI_Carnival_ProgressNext", 5));
    EXPECT_EQ(panel->NowRewardIcon->ItemData()->_StaticID, FirstShownItem("SIGNIN_1"));
    EXPECT_GT(panel->NowRewardIcon->ItemData()->Count, 0);

    Finished({411, 412, 413, 414, 415, 416});
    panel->RefreshUI();
    EXPECT_EQ(panel->ComplateText_Next->text, Game::UiText::GetFormat("UI_Carnival_ProgressNext", 5))
        << "every step reached: the last again";
    EXPECT_FLOAT_EQ(panel->ComplateBar->fillAmount(), 1.0f);
}

TEST_F(CarnivalScreenTest, AClaimableQuestOfALockedDayShowsNoRedPointUntilItsDayOpens) {
    auto* panel = Open<Game::CarnivalPanel_NewAccount>(&Game::LobbyMainUIControl::OnCarnival);
    ASSERT_NE(panel, nullptr);
    // Makes sure that 414 is claimable by itself, so the missing red point on day 2 can only come
    // from the day's lock.
    ASSERT_TRUE(Quest(414)->IsCanReceieve());
    EXPECT_EQ(Active(panel->DayRemindObjects), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_EQ(Active(panel->TabRemindObjects), (std::vector<bool>{true, false, false, false}));
    // One second past midnight is enough to open day 2.
    SetGameClock(At(3, 11, 0, 1));
    panel->RefreshUI();
    EXPECT_EQ(Active(panel->DayRemindObjects), (std::vector<bool>{true, true, false, false, false}));
    EXPECT_EQ(Active(panel->TabRemindObjects), (std::vector<bool>{true, false, false, false}))
        << "tab points are the chosen day's";
}

TEST_F(CarnivalScreenTest, TheFinalClaimIsSentOnlyOnceConfirmedAndMarksTheScreen) {
    auto* panel = Open<Game::CarnivalPanel_NewAccount>(&Game::LobbyMainUIControl::OnCarnival);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->RewardedObject->activeSelf());
    // The answer mode has to be set before the press, because the confirmation box is answered
    // automatically and not by a later step of the test.
    gc_test::AnswerBoxes(Game::MessageBoxControl::AutoAnswerMode::No);
    ASSERT_TRUE(Screen().Press(*panel->ReceiveButton));
    // Leaves time for a request to go out, so that the empty result below means something.
    StepFor(0.5);
    EXPECT_TRUE(Received(Game::CarnivalManager::ReceiveRoute).empty()) << "declined";

    gc_test::AnswerBoxes(Game::MessageBoxControl::AutoAnswerMode::Yes);
    ASSERT_TRUE(Screen().Press(*panel->ReceiveButton));
    // The mark appears only after the server's reply, so it is polled rather than read straight
    // after the press.
    ASSERT_TRUE(StepUntilReal([&] { return panel->RewardedObject->activeSelf(); }, 30));
    // Counts both presses together: the declined one sent nothing and the confirmed one sent a
    // single request.
    EXPECT_EQ(Received(Game::CarnivalManager::ReceiveRoute).size(), 1U);
    EXPECT_TRUE(Carnival().CarnivalRecord_NewAccount->IsRewarded);
}

TEST_F(CarnivalScreenTest, TheActivityButtonOpensTheActivityFormOnItsOwnTable) {
    auto* panel = Open<Game::CarnivalPanel_Activity>(&Game::LobbyMainUIControl::OnActivityCarnival);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->_IsNewAccount);
    EXPECT_EQ(Shown(*panel), (std::vector<int>{421}));
    // Started on 9 March and seen on 10 March, this carnival is on its second day, so two days are
    // open where the new-account one has a single day.
    EXPECT_EQ(Active(panel->DayLockObjects), (std::vector<bool>{false, false, true, true, true}))
        << "the normal table started a day earlier";
    EXPECT_EQ(Game::LobbyToolBar::SaveLoadActions().size(), 1U) << "reopened after a battle";
}

} // namespace
