/*
 * Checks the quest screens in two parts. The first calls static rules directly: progress text, go
 * targets and countdown. The second opens the daily and new-account panels in a running lobby
 * connected to the test server. There a test opens a panel, lets the opening's list reply arrive,
 * puts its own records into the manager's list and calls Refresh, and then reads the cells and
 * buttons. Claims go to the server for real, and some replies are held back to look at the panel
 * while it waits. The clocks are set by the tests, so countdowns and the query interval do not
 * depend on the day of the run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "challenges/ui/CoGameRoomListPanel.h"
#include "challenges/ui/PVPKingPanel.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/UiText.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/base/FileUtil.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "items/ui/ExtraRewardUIControl.h"
#include "pets/ui/PetQuestUIControl.h"
#include "pets/ui/PetSelectUIControl.h"
#include "pets/ui/PetUIControl.h"
#include "progression/data/SceneData.h"
#include "progression/data/SceneStaticData.h"
#include "progression/ui/AdventureListUIControl.h"
#include "quests/QuestGoTarget.h"
#include "quests/QuestManager.h"
#include "quests/data/NewQuestReward.h"
#include "quests/data/QuestData.h"
#include "quests/data/QuestStaticData.h"
#include "quests/ui/NewQuestPanel.h"
#include "quests/ui/QuestItem.h"
#include "quests/ui/QuestPanel.h"
#include "roles/ui/RoleUIControl.h"
#include "shops/ui/NewStoreUIControl.h"
#include "support/SourceDir.h"
#include "support/client/LobbyTest.h"

namespace {

using Game::NewQuestPanel;
using Game::QuestData;
using Game::QuestItem;
using Game::QuestManager;
using Game::QuestPanel;
using Tab = QuestPanel::QuestType;

// ---- the rules on their own ----

Game::QuestStaticData Row(int kind, int value, int value2 = 0) {
    // A loose row that belongs to no table, with only the three fields the progress rule needs
    // here.
    Game::QuestStaticData row;
    row.Type = kind;
    row.Value = value;
    row.Value2 = value2;
    return row;
}

TEST(QuestItemProgress, TheProgressTextAndBarFollowTheKind) {
    // Rank kinds show only 0/1 or 1/1, because a lower number is better: with a target of 5, rank
    // 3 counts as reached, while 7 and 0, no rank yet, do not. Kind 56 takes its limit from
    // Value2, so rank 5 fails against 4 although Value is 99. Amounts show held over target,
    // 250/500 filling half. A target of 0 gives an empty bar instead of a division by zero.
    const struct {
        const char* name;
        Game::QuestStaticData row;
        int value;
        const char* text;
        float fill;
    } cases[] = {
        {"a rank kind at 0", Row(40, 5), 0, "0/1", 0},
        {"a rank kind within its Value", Row(40, 5), 3, "1/1", 1},
        {"a rank kind past its Value", Row(40, 5), 7, "0/1", 0},
        {"a guild-boss rank within its Value2", Row(56, 99, 4), 4, "1/1", 1},
        {"a guild-boss rank past its Value2 though within Value", Row(56, 99, 4), 5, "0/1", 0},
        {"the equipment set over six", Row(64, 2), 3, "3/6", 0.5f},
        {"a story stage", Row(31, 6), 1, "1/1", 1},
        {"a story stage not passed", Row(31, 6), 0, "0/1", 0},
        {"an amount over its Value", Row(1, 500), 250, "250/500", 0.5f},
        {"a keyed count over its Value2", Row(32, 6, 4), 1, "1/4", 0.25f},
        {"no target", Row(1, 0), 3, "3/0", 0},
    };
    for (const auto& c : cases) {
        const QuestItem::Progress progress = QuestItem::ProgressOf(c.row, c.value);
        EXPECT_EQ(progress.text, c.text) << c.name;
        EXPECT_FLOAT_EQ(progress.fill, c.fill) << c.name;
    }
}

TEST(QuestGoTargetTable, EachKindLeadsToItsScreen) {
    using Screen = Game::QuestGoTarget::Screen;
    // For most kinds the value is left at 0. Kinds 32 and 33 choose the screen by it: 33 with 8730
    // leads to the abyss and 32 with 8731 nowhere, just as 32 with 4 leads to the event page and
    // with 6 nowhere.
    const struct {
        int kind;
        int value;
        Screen screen;
    } cases[] = {
        {11, 0, Screen::AdventureNormal},
        {34, 0, Screen::AdventureNormal},
        {12, 0, Screen::AdventureElite},
        {13, 0, Screen::AdventureHardest},
        {31, 6, Screen::AdventureScene},
        {35, 0, Screen::KingFight},
        {36, 0, Screen::CoRoomList},
        {90, 0, Screen::OneVsOne},
        {91, 0, Screen::OneVsOne},
        {95, 0, Screen::WorldBoss},
        {32, 51, Screen::EventTwiceThenOneVsOne},
        {33, 53, Screen::KingFight},
        {32, 7, Screen::WorldBoss},
        {33, 55, Screen::Expedition},
        {32, 8001, Screen::Abyss},
        {33, 8730, Screen::Abyss},
        {32, 8731, Screen::None},
        {32, 4, Screen::EventNormal},
        {33, 2, Screen::EventNormal},
        {32, 6, Screen::None},
        {37, 0, Screen::Store},
        {2, 0, Screen::Store},
        {10, 0, Screen::EventList},
        {47, 0, Screen::EventList},
        {98, 0, Screen::EventList},
        {99, 0, Screen::EventList},
        {39, 0, Screen::Friends},
        {38, 0, Screen::Guild},
        {88, 0, Screen::Guild},
        {74, 0, Screen::Guild},
        {69, 0, Screen::GuildPushed},
        {50, 0, Screen::EventNormal},
        {86, 0, Screen::RoleRole},
        {29, 0, Screen::RoleEquip},
        {17, 0, Screen::RoleEquip},
        {25, 0, Screen::RoleSkill},
        {66, 0, Screen::RoleSkill},
        {59, 0, Screen::RoleRune},
        {60, 0, Screen::RoleRune},
        {67, 0, Screen::PetDispatch},
        {21, 0, Screen::PetSelect},
        {87, 0, Screen::PetOwned},
        {101, 0, Screen::Forging},
        {102, 0, Screen::Forging},
        {100, 0, Screen::Summon},
        {97, 0, Screen::None},
        {1, 0, Screen::None},
    };
    // Cast to int so that a failure prints plain numbers, with the kind and value added by the
    // message.
    for (const auto& c : cases)
        EXPECT_EQ(static_cast<int>(Game::QuestGoTarget::For(c.kind, c.value)), static_cast<int>(c.screen))
            << "kind " << c.kind << " value " << c.value;
}

TEST(QuestPanelReset, TheCountdownRunsToTheMidnightAfterTheGivenDay) {
    const auto at = [](int day, int hour, int minute, int second) {
        return *eng::DateTime::FromYMDHMS(2026, 5, day, hour, minute, second);
    };
    // The first time is the clock, the second the day whose end counts. From 03:00 on the 2nd to
    // the midnight that ends the 2nd is 21 hours.
    EXPECT_EQ(QuestPanel::CountdownText(QuestPanel::UntilReset(at(2, 3, 0, 0), at(2, 0, 0, 0))), "21:00:00");
    EXPECT_EQ(QuestPanel::CountdownText(QuestPanel::UntilReset(at(2, 23, 59, 30), at(2, 0, 0, 0))), "00:00:30");
    // A midnight already passed: each component carries the sign.
    EXPECT_EQ(QuestPanel::CountdownText(QuestPanel::UntilReset(at(2, 3, 0, 0), at(1, 0, 0, 0))), "-03:00:00");
    EXPECT_FLOAT_EQ(NewQuestPanel::ProgressFill(0, 0), 0) << "a set not listed yet fills nothing";
    // Quests claimed over quests in the set.
    EXPECT_FLOAT_EQ(NewQuestPanel::ProgressFill(3, 7), 3.0f / 7.0f);
}

// ---- the screens in the lobby ----

// The lobby of the development server's known account, whose quest list the tests replace by hand where they
// need a particular one (the panels read the manager's list).
class QuestScreensTest : public gc_test::LobbyTest {
protected:
    // The clocks are set before the lobby is entered, so that whatever the lobby shows first
    // already uses noon of 2 May.
    void SetUp() override {
        ASSERT_TRUE(loggedIn);
        SetClocks(At(5, 2, 12));
        ASSERT_TRUE(EnterLobby());
    }
    QuestManager& Quests() { return *Account().QuestManager; }
    // Builds a record only. Its row is looked up by ID in the loaded quest table, so the ID must
    // exist there.
    static std::shared_ptr<QuestData> Quest(int id, int value, bool rewarded = false) {
        auto quest = std::make_shared<QuestData>();
        quest->StaticID = id;
        quest->Value = value;
        quest->Rewarded = rewarded;
        return quest;
    }
    // Steps the engine until the panel exists and is active with all its parents, or the time
    // limit ends. Null when no such panel has appeared, so callers check the result before using
    // it.
    template <class T> T* Shown() {
        T* panel = nullptr;
        StepUntilReal(
            [&] {
                panel = PanelOf<T>();
                return panel && panel->gameObject().activeInHierarchy();
            },
            30);
        return panel;
    }
    // The short wait matters to tests that set their own list: a reply arriving later would
    // replace it.
    QuestPanel* OpenQuests() {
        Home()->OnQuest();
        QuestPanel* panel = Shown<QuestPanel>();
        StepFor(0.3); // the list reply
        return panel;
    }
    // Waits for the same reason as OpenQuests.
    NewQuestPanel* OpenNewQuests() {
        Home()->OnNewAccountQuest();
        NewQuestPanel* panel = Shown<NewQuestPanel>();
        StepFor(0.3);
        return panel;
    }
    // The records on show, by StaticID, as the list's cells hold them.
    template <class P> std::vector<int> ShownIds(P& panel) {
        // The scroll list needs a step or two to fill its cells after a refresh.
        Step(2);
        std::vector<int> ids;
        for (int i = 0; i < panel.LoopScrollRect->totalCount(); ++i) {
            QuestItem* row = RowAt(panel, i);
            // -1 marks an entry without a cell or record, so a gap shows up in the comparison
            // instead of being passed over.
            ids.push_back(row && row->Quest() ? row->Quest()->StaticID : -1);
        }
        return ids;
    }
    // Null when the panel has no list or the list has no cell for the index.
    template <class P> static QuestItem* RowAt(P& panel, int index) {
        eng::GameObject* cell = panel.LoopScrollRect ? panel.LoopScrollRect->CellFor(index) : nullptr;
        return cell ? cell->template GetComponent<QuestItem>() : nullptr;
    }
    // Looks at the object's own flag and not at its parents, so a part of a hidden group can still
    // read as on. An empty reference reads as off.
    static bool On(const eng::Ref<eng::GameObject>& object) { return object && object->activeSelf(); }
    template <class C> static bool On(const eng::Ref<C>& part) { return part && part->gameObject().activeSelf(); }
    // Counts from the start of the test. Entering the lobby may already have asked, so tests
    // compare with an earlier count and not with a fixed number.
    std::size_t ListQueries() const { return Received(QuestManager::QueryAllQuestRoute).size(); }
    // A row outside any panel showing the record; its go button is pressed.
    void Go(const std::shared_ptr<QuestData>& quest) {
        eng::GameObject* object = eng::GameObject::Create("GoRow");
        auto* row = object->AddComponent<QuestItem>();
        // The row stands alone without a panel, so nothing but the record decides where it leads.
        row->SetQuest(quest, nullptr, nullptr);
        row->OnGo();
    }
};

TEST_F(QuestScreensTest, TheDailyTabListsItsUnclaimedQuestsCompleteFirstThenBySortValueWithRedPoints) {
    QuestPanel* panel = OpenQuests();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->NowType, Tab::EveryDay);
    // Deliberately out of order and mixed: 201, 301 and 601 belong to the other three tabs, 104 is
    // claimed, and only 101 and 201 can be claimed now.
    Quests().Quests = {Quest(102, 0), Quest(105, 0), Quest(103, 0), Quest(104, 3, true),
                       Quest(101, 3), Quest(201, 3), Quest(301, 0), Quest(601, 0)};
    panel->Refresh();
    // 101 comes first because it is complete. The open ones follow by sort value, although 105
    // stood before 103 in the list.
    EXPECT_EQ(ShownIds(*panel), (std::vector<int>{101, 102, 103, 105})) << "104 is claimed";
    // The red points cover the tabs that are not open too: 201 lights the achievement tab, while
    // 301 and 601 at 0 light nothing.
    EXPECT_TRUE(On(panel->Remind_Quest));
    EXPECT_TRUE(On(panel->Remind_Achievement));
    EXPECT_FALSE(On(panel->Remind_Drama));
    EXPECT_FALSE(On(panel->Remind_Activity));
    EXPECT_FALSE(On(panel->ReceiveAllButtonMask)) << "something can be claimed";
    EXPECT_TRUE(On(panel->ResetTime));
    EXPECT_FALSE(On(panel->AchievementCount));

    QuestItem* complete = RowAt(*panel, 0);
    QuestItem* daily = RowAt(*panel, 1);
    // The third row shows 103, the quest that counts finished daily quests.
    QuestItem* dailyCount = RowAt(*panel, 2);
    ASSERT_TRUE(complete && daily && dailyCount);
    EXPECT_TRUE(On(complete->CanReceive));
    EXPECT_FALSE(On(complete->GoObject));
    EXPECT_EQ(daily->Value->text, "0/500");
    EXPECT_TRUE(On(daily->GoButton));
    EXPECT_FALSE(On(daily->NewGoButton)) << "the new-account go button belongs to its own panel";
    EXPECT_FALSE(On(dailyCount->GoButton)) << "kind 97 has no go button";
    // A second refresh must leave the text as it is, neither adding to it nor choosing again.
    const std::string reward = daily->Reward->text;
    daily->Refresh();
    EXPECT_EQ(daily->Reward->text, reward) << "the preview is written once";

    panel->OnNormalQuest();
    EXPECT_EQ(panel->NowType, Tab::Normal);
    EXPECT_TRUE(panel->AchievementButton->isOn());
    EXPECT_FALSE(panel->QuestButton->isOn());
    EXPECT_EQ(ShownIds(*panel), (std::vector<int>{201}));
    EXPECT_FALSE(On(RowAt(*panel, 0)->GoButton)) << "no go buttons on achievements";
    EXPECT_TRUE(On(panel->AchievementCount));
    EXPECT_FALSE(On(panel->ResetTime));
    panel->OnDramaQuest();
    EXPECT_EQ(ShownIds(*panel), (std::vector<int>{301}));
    EXPECT_TRUE(On(RowAt(*panel, 0)->GoButton));
    panel->OnActivityQuest();
    EXPECT_EQ(ShownIds(*panel), (std::vector<int>{601}));

    // One claimed and one open quest: the list is not empty, yet nothing in it can be received.
    Quests().Quests = {Quest(101, 3, true), Quest(102, 0)};
    panel->Refresh();
    EXPECT_TRUE(On(panel->ReceiveAllButtonMask)) << "nothing to claim";
    EXPECT_FALSE(On(panel->Remind_Quest));
    EXPECT_FALSE(On(panel->Remind_Achievement));
    // With nothing to claim the answer comes inside the call, so the panel is no longer waiting
    // when it returns.
    panel->ReceiveAll();
    EXPECT_FALSE(panel->IsWaitting()) << "nothing claimable answers at once";
    EXPECT_FALSE(Game::ExtraRewardUIControl::IsShow());
}

TEST_F(QuestScreensTest, SetDataAsksForTheListAtMostOnceIn40SecondsOfEngineTime) {
    const std::size_t before = ListQueries();
    QuestPanel* panel = OpenQuests();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(StepUntilReal([&] { return ListQueries() > before; }, 30)) << "the opening asks";
    // Lets further requests of the opening go out before the count is taken.
    StepFor(0.2);
    const std::size_t opened = ListQueries();
    const float due = panel->RefreshTime;
    // The margin of 10 seconds covers the engine time that has passed since the query.
    EXPECT_GT(due, eng::Time::time() + 30) << "40 s after the opening's query";
    // Moves the engine time on in steps of a quarter second and stops 5 seconds early, so that the
    // next call is clearly within the interval.
    while (eng::Time::time() < due - 5)
        Step(1, 0.25f);
    panel->SetData();
    StepFor(0.1);
    EXPECT_EQ(ListQueries(), opened) << "within 40 s the held list is shown";
    // Goes past the due time, from which the same call must send a query.
    while (eng::Time::time() < due)
        Step(1, 0.25f);
    panel->SetData();
    EXPECT_TRUE(StepUntilReal([&] { return ListQueries() == opened + 1; }, 30)) << "40 s later it asks again";
}

TEST_F(QuestScreensTest, TheResetCountdownRunsFromTheGameClockToTheMidnightAfterTheDevicesDate) {
    struct Case {
        const char* name;
        eng::DateTime device;
        int hours; // to the device's next midnight from the game clock's 03:00 of 2 May
    };
    // The game clock at 03:00 of 2 May throughout.
    const Case cases[] = {{"the device on the same time", At(5, 2, 3), 21},
                          {"the device 9 hours ahead, still on 2 May", At(5, 2, 12), 21},
                          {"the device 9 hours behind, on 1 May", At(5, 1, 18), -3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetGameClock(At(5, 2, 3));
        SetDeviceLocalTime(c.device);
        QuestPanel* panel = OpenQuests();
        ASSERT_NE(panel, nullptr);
        panel->OnEveryDayQuest();
        ASSERT_NE(panel->ResetTime, nullptr);
        const std::string prefix = Game::UiText::Get("UI_Quest_ResetTime");
        const std::string& text = panel->ResetTime->text;
        // The number follows a translated prefix, which is taken from the same text table so the
        // check holds in any language.
        ASSERT_EQ(text.rfind(prefix, 0), 0u) << text;
        int hours = 0, minutes = 0, seconds = 0;
        ASSERT_EQ(std::sscanf(text.c_str() + prefix.size(), "%d:%d:%d", &hours, &minutes, &seconds), 3) << text;
        // For a span that has just passed three hours the parts read -3, 0 and -5, which adds up
        // to -10805. Adding them with their signs works for both directions.
        const int left = hours * 3600 + minutes * 60 + seconds; // a negative span signs every component
        EXPECT_LE(left, c.hours * 3600) << text;
        // Allows 5 minutes for the time that runs between setting the clock and reading the text.
        EXPECT_GT(left, c.hours * 3600 - 300) << text;
        // Hidden again, so that the next case opens the panel with its own clocks.
        panel->gameObject().SetActive(false);
    }
}

TEST_F(QuestScreensTest, OnlyTheStoryTabOpensByItselfAtThePanelsStart) {
    const auto source = eng::Resources::LoadTemplate(QuestPanel::Name);
    ASSERT_NE(source, nullptr);
    for (const Tab tab : {Tab::MainDrama, Tab::EveryDay}) {
        SCOPED_TRACE(static_cast<int>(tab));
        // Made by hand and not through the home screen, because NowType has to be set before the
        // panel's start runs.
        eng::GameObject* object = eng::Instantiate(*source, &Game::CanvasControl::Instance()->gameObject());
        ASSERT_NE(object, nullptr);
        auto* panel = object->GetComponent<QuestPanel>();
        ASSERT_TRUE(panel && panel->DramaButton);
        panel->NowType = tab;
        // The start runs within these steps and may press a tab's button.
        Step(2);
        EXPECT_EQ(panel->NowType, tab);
        EXPECT_EQ(panel->DramaButton->isOn(), tab == Tab::MainDrama) << "the story tab's button is pressed";
        // Removed before the next round, with a step for the engine to finish it, so that two
        // quest panels never stand side by side.
        eng::Destroy(*object);
        Step(1);
    }
}

TEST_F(QuestScreensTest, TheNewAccountFinalRewardWaitsForEveryQuestOfTheSetToBeClaimed) {
    NewQuestPanel* panel = OpenNewQuests();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->NowType, NewQuestPanel::QuestType::NewAccount);
    // An empty record: neither set's final reward has been taken.
    Account().AccountData->NewQuestReward = std::make_shared<Game::NewQuestReward>();

    // Six of seven claimed, the seventh complete: the button stays hidden.
    Quests().Quests = {Quest(701, 1, true), Quest(702, 1000, true), Quest(703, 30, true), Quest(704, 1, true),
                       Quest(705, 1, true), Quest(706, 1, true),    Quest(707, 1),        Quest(801, 0)};
    panel->Refresh();
    EXPECT_EQ(panel->ProcessText->text, "6/7");
    EXPECT_FALSE(On(panel->ReceviedButton));
    EXPECT_TRUE(On(panel->NewAccountButtonRemind));
    // The second set has only 801, which is still open.
    EXPECT_FALSE(On(panel->NormalButtonRemind));
    const auto& rows = panel->ShowQuestDatas();
    ASSERT_EQ(rows.size(), 7u);
    // The opposite of the order in the list above, where 707 stood after the claimed ones.
    EXPECT_EQ(rows.front()->StaticID, 707) << "claimed rows after the unclaimed one";
    EXPECT_TRUE(std::all_of(rows.begin() + 1, rows.end(), [](const auto& quest) { return quest->Rewarded; }));
    Step(2);
    QuestItem* first = RowAt(*panel, 0);
    ASSERT_NE(first, nullptr);
    // The new-account panel uses its own go button, the other way round from the daily panel.
    EXPECT_TRUE(On(first->NewGoButton));
    EXPECT_FALSE(On(first->GoButton));

    // Position 6 of the list set above is 707, the last one to be claimed.
    Quests().Quests[6]->Rewarded = true;
    panel->Refresh();
    EXPECT_EQ(panel->ProcessText->text, "7/7");
    EXPECT_FLOAT_EQ(panel->ProcessBar->fillAmount(), 1.0f);
    EXPECT_TRUE(On(panel->ReceviedButton));
    EXPECT_FALSE(On(panel->AlReadyRecevied));

    // Goes to the server, which keeps its own record of the reward. The panel's state changes when
    // the reply comes.
    panel->OnRecevied();
    ASSERT_TRUE(StepUntilReal([] { return Game::ExtraRewardUIControl::IsShow(); }, 30)) << "the reward popup";
    const auto claims = Received(QuestManager::ReceviedNewQuestRewardRoute);
    ASSERT_EQ(claims.size(), 1u);
    // 5 names the first new-account set, 6 the second.
    EXPECT_EQ(claims[0][QuestManager::QuestTypeKey], 5);
    EXPECT_FALSE(On(panel->ReceviedButton));
    EXPECT_TRUE(On(panel->AlReadyRecevied));

    // The popup of the first claim must be gone, or the check after the second one would still see
    // it.
    Game::ExtraRewardUIControl::HidePanel();
    Step(2);
    ASSERT_FALSE(Game::ExtraRewardUIControl::IsShow());
    panel->OnRecevied(); // refused: the reward was taken
    ASSERT_TRUE(StepUntilReal([&] { return Received(QuestManager::ReceviedNewQuestRewardRoute).size() == 2; }, 30));
    // Time for the refusal to arrive, since no visible change marks it.
    StepFor(0.3);
    EXPECT_FALSE(Game::ExtraRewardUIControl::IsShow()) << "a failed claim shows no popup";
    EXPECT_TRUE(On(panel->AlReadyRecevied));

    panel->OnNewAccountAdvanceButton();
    EXPECT_EQ(panel->ProcessText->text, "0/1") << "the second set holds only 801, unclaimed";
    EXPECT_FALSE(On(panel->ReceviedButton));
    // Leaves the second set, whose tab is still open, without a single record.
    Quests().Quests = {Quest(701, 1, true)};
    panel->Refresh();
    EXPECT_EQ(panel->ProcessText->text, "0/0");
    EXPECT_FLOAT_EQ(panel->ProcessBar->fillAmount(), 0.0f) << "a set without quests fills nothing";
    EXPECT_TRUE(On(panel->SSRBG));
    EXPECT_FALSE(On(panel->SRBG));
}

TEST_F(QuestScreensTest, TheFinalRewardClaimNamesTheSetOfTheOpenTab) {
    NewQuestPanel* panel = OpenNewQuests();
    ASSERT_NE(panel, nullptr);
    panel->OnNewAccountAdvanceButton();
    panel->OnRecevied();
    ASSERT_TRUE(StepUntilReal([&] { return !Received(QuestManager::ReceviedNewQuestRewardRoute).empty(); }, 30));
    EXPECT_EQ(Received(QuestManager::ReceviedNewQuestRewardRoute)[0][QuestManager::QuestTypeKey], 6);
    // The popup shows that the reply has arrived. Seeing the request alone would be too early for
    // the account's flag below.
    ASSERT_TRUE(StepUntilReal([] { return Game::ExtraRewardUIControl::IsShow(); }, 30));
    EXPECT_TRUE(Account().AccountData->NewQuestReward->NewAccountAdvanceRewardGet);
    EXPECT_TRUE(On(panel->AlReadyRecevied));
}

TEST_F(QuestScreensTest, TheGoButtonOpensTheScreenOfTheQuestsKind) {
    // The IDs in this test are rows of the loaded quest table, and the kind of each row decides
    // the screen.
    Go(Quest(105, 0)); // kind 36
    EXPECT_NE(Shown<Game::CoGameRoomListPanel>(), nullptr);
    Go(Quest(707, 0)); // kind 100
    EXPECT_NE(Shown<Game::NewStoreUIControl>(), nullptr);
    Go(Quest(804, 0)); // kind 35: the event panel, then the king fight
    EXPECT_NE(Shown<Game::PVPKingPanel>(), nullptr);
    Go(Quest(805, 0)); // kind 65
    Game::RoleUIControl* roles = Shown<Game::RoleUIControl>();
    ASSERT_NE(roles, nullptr);
    // The role screen has several pages, so reaching it is not enough: it must also be on the
    // skill page.
    EXPECT_EQ(roles->NowSelectMode, Game::RoleUIControl::eSelectMode::Skill);
}

// The go buttons of the pet kinds, pressed on a row of the quest panels: 87 (the shipped new-account quest 807)
// opens the pet hub on its info page, 67 on its dispatch page, 21 the pet picker. No shipped quest is of kind 67
// or 21: two daily rows of those kinds join the shipped table for the test.
TEST_F(QuestScreensTest, TheGoButtonsOfThePetKindsOpenThePetHubOnItsPagesAndThePetPicker) {
    const auto shipped = eng::FileUtil::ReadAllText((gc_test::SourceDir() / "resources/StaticData/Quest.txt").string());
    ASSERT_TRUE(shipped);
    // The two rows are added straight after the file's text, which therefore has to end with a
    // line break. The text itself is kept to restore the table at the end.
    Game::QuestStaticData::InitStaticData(*shipped +
                                              "9067,0,UI_Quest_Daily,1,67,1,0,,>=,0,Quest_Title_102,Quest_Info_102,1,"
                                              "Quest_Money,DROP_START,\n"
                                              "9021,0,UI_Quest_Daily,1,21,1,0,,>=,0,Quest_Title_102,Quest_Info_102,1,"
                                              "Quest_Money,DROP_START,\n",
                                          true);
    struct PetGoCase {
        int quest;
        bool newAccount; // the row is on the new-account panel's second set, else on the daily tab
        const char* opens;
    };
    const PetGoCase cases[] = {
        {807, true, "the hub's info page"}, {9067, false, "the hub's dispatch page"}, {9021, false, "the pet picker"}};
    using Mode = Game::PetUIControl::eMainMode;
    for (const PetGoCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.quest) + " opens " + c.opens);
        const auto row = Game::QuestStaticData::GetQuestStaticData(c.quest);
        ASSERT_NE(row, nullptr);
        // Hides whatever an earlier case left open. Otherwise Shown would find an old panel at
        // once and the button would prove nothing.
        for (eng::Component* shown :
             std::initializer_list<eng::Component*>{PanelOf<Game::PetUIControl>(), PanelOf<Game::PetSelectUIControl>(),
                                                    PanelOf<QuestPanel>(), PanelOf<NewQuestPanel>()})
            if (shown) shown->gameObject().SetActive(false);
        QuestItem* item = nullptr;
        eng::GameObject* go = nullptr;
        if (c.newAccount) {
            NewQuestPanel* panel = OpenNewQuests();
            ASSERT_NE(panel, nullptr);
            panel->OnNewAccountAdvanceButton();
            Quests().Quests = {Quest(c.quest, 0)};
            panel->Refresh();
            Step(2);
            item = RowAt(*panel, 0);
            // Each panel shows its own go button on the same kind of row, so the case decides
            // which one to press.
            go = item ? item->NewGoButton.Get() : nullptr;
        } else {
            QuestPanel* panel = OpenQuests();
            ASSERT_NE(panel, nullptr);
            ASSERT_EQ(panel->NowType, Tab::EveryDay);
            Quests().Quests = {Quest(c.quest, 0)};
            panel->Refresh();
            Step(2);
            item = RowAt(*panel, 0);
            go = item ? item->GoButton.Get() : nullptr;
        }
        // Makes sure that the cell shows the wanted quest before its button is pressed.
        ASSERT_TRUE(item && item->Quest() && item->Quest()->StaticID == c.quest);
        ASSERT_TRUE(go && go->activeInHierarchy()) << "the row's go button is on show";
        auto* button = go->GetComponent<eng::ui::Button>();
        ASSERT_NE(button, nullptr);
        // Pressed through the screen and not by calling OnGo, so the link from the button to the
        // row is checked as well.
        ASSERT_TRUE(Screen().Press(*button));
        // The picker is a screen of its own. The hub must stay closed, and its page checks below
        // do not apply.
        if (row->Type == 21) {
            EXPECT_NE(Shown<Game::PetSelectUIControl>(), nullptr);
            EXPECT_FALSE(PanelOf<Game::PetUIControl>() && PanelOf<Game::PetUIControl>()->gameObject().activeSelf());
            continue;
        }
        Game::PetUIControl* hub = Shown<Game::PetUIControl>();
        ASSERT_NE(hub, nullptr);
        EXPECT_EQ(hub->_MainMode, row->Type == 67 ? Mode::Dispatch : Mode::Info);
        if (row->Type == 67) {
            EXPECT_NE(Shown<Game::PetQuestUIControl>(), nullptr) << "the dispatch page is brought in";
        }
    }
    // The table is static and outlives this test, so the shipped rows are put back for the ones
    // after it.
    Game::QuestStaticData::InitStaticData(*shipped, true);
}

TEST_F(QuestScreensTest, AnUnmetStageConditionShowsTheLockedStageBoxInstead) {
    const auto row = Game::QuestStaticData::GetQuestStaticData(302);
    ASSERT_NE(row, nullptr);
    // The account has never entered stage 7.
    auto& scenes = Account().AccountData->Scenes;
    // Removes the account's record of the required stage, and the assertion below confirms that
    // none is left.
    std::erase_if(scenes, [&](const auto& scene) { return scene && scene->SceneID == row->GuideCondition_Stage; });
    ASSERT_EQ(Account().AccountData->GetSceneData(row->GuideCondition_Stage), nullptr);
    Go(Quest(302, 0));
    ASSERT_TRUE(StepUntilReal([] { return Game::MessageBoxControl::IsShow(); }, 30));
    auto* box = engine->FindObjectOfType<Game::MessageBoxControl>();
    ASSERT_TRUE(box && box->ContentText);
    // The expected text falls back to the number 7 when the scene table has no row for the stage.
    const auto scene = Game::SceneStaticData::GetStaticData(row->GuideCondition_Stage);
    EXPECT_EQ(box->ContentText->text,
              Game::UiText::GetFormat(QuestItem::NoUnLockStageKey, scene ? scene->SceneName() : "7"));
    // Gives the map time to open, so that its absence means something.
    StepFor(0.3);
    EXPECT_EQ(PanelOf<Game::AdventureListUIControl>(), nullptr) << "the map stays shut";
}

TEST_F(QuestScreensTest, ClaimAllWaitsForItsReplyThenShowsTheRewardsAndAsksForTheListAgain) {
    QuestPanel* panel = OpenQuests();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(std::any_of(Quests().Quests.begin(), Quests().Quests.end(), [](const auto& quest) {
        return quest->IsCanReceieve();
    })) << "the server's seeded daily quests are complete";
    // Holds the claim's reply back, which keeps the panel in its waiting state for as long as the
    // checks need.
    HoldReplies(QuestManager::ComplateAllQuestRoute);
    panel->ReceiveAll();
    ASSERT_TRUE(StepUntilReal([&] { return HeldReplies().size() == 1; }, 30));
    EXPECT_TRUE(panel->IsWaitting());
    EXPECT_TRUE(Game::ConnectionUI::IsShow());
    // Pressed again while the first claim is still unanswered.
    panel->ReceiveAll();
    StepFor(0.3);
    EXPECT_EQ(Received(QuestManager::ComplateAllQuestRoute).size(), 1u) << "one claim-all at a time";
    // Taken before the reply is released, since the reply is what starts the new query.
    const std::size_t queries = ListQueries();
    ReleaseHeld({0});
    // Checked without a step: the released reply ends the waiting state at once.
    EXPECT_FALSE(panel->IsWaitting());
    EXPECT_FALSE(Game::ConnectionUI::IsShow());
    EXPECT_TRUE(StepUntilReal([] { return Game::ExtraRewardUIControl::IsShow(); }, 30)) << "the reward popup";
    EXPECT_TRUE(StepUntilReal([&] { return ListQueries() == queries + 1; }, 30)) << "the list is asked again";
}

TEST_F(QuestScreensTest, ARowsClaimHasNoGuardAgainstASecondPressAndRunsItsActionOnSuccess) {
    QuestPanel* panel = OpenQuests();
    ASSERT_NE(panel, nullptr);
    const auto held = std::find_if(Quests().Quests.begin(), Quests().Quests.end(),
                                   [](const auto& quest) { return quest->StaticID == 101; });
    ASSERT_NE(held, Quests().Quests.end());
    ASSERT_TRUE((*held)->IsCanReceieve());
    eng::GameObject* object = eng::GameObject::Create("ClaimRow");
    auto* row = object->AddComponent<QuestItem>();
    std::vector<int> actions;
    // Records the quest of each successful claim, so both the number and the order of calls can be
    // checked.
    row->OnReceiveAction = [&](std::shared_ptr<QuestData> quest) { actions.push_back(quest->StaticID); };
    row->SetQuest(*held, nullptr, nullptr);
    HoldReplies(QuestManager::ComplateQuestRoute);
    // Both presses happen before any reply, when the record still counts as claimable.
    row->OnReceive();
    row->OnReceive();
    ASSERT_TRUE(StepUntilReal([&] { return HeldReplies().size() == 2; }, 30)) << "a second press sends again";
    const std::size_t queries = ListQueries();
    // Answered in the order sent: the first claim is granted, and the second finds the quest
    // already claimed.
    ReleaseHeld({0, 1});
    EXPECT_EQ(actions, (std::vector<int>{101})) << "the refused second claim changes nothing";
    EXPECT_TRUE(row->Quest()->Rewarded);
    EXPECT_TRUE(StepUntilReal([] { return Game::ExtraRewardUIControl::IsShow(); }, 30));
    // At least one more query, as the exact number is not part of the rule.
    EXPECT_TRUE(StepUntilReal([&] { return ListQueries() >= queries + 1; }, 30)) << "the list is asked again";
}

} // namespace
