/*
 * Checks the guild activity quest page: its list, taking, resetting and giving up quests,
 * countdowns, query intervals, rankings, and how it closes. Most tests build the page directly
 * from its template and put their own guild and member records into the quest manager; the page
 * reads those shared objects, so a test changes a record and then refreshes or steps. The forced
 * queries are normally pushed far ahead so that no reply replaces the held records, and tests
 * about the queries leave them due and move the manual clock. The last fixture instead reaches the
 * page through the guild panel and takes its records from the server.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/AccountInfoList.h"
#include "account/model/AccountManager.h"
#include "activities/ActivityManager.h"
#include "activities/data/ActivityStaticData.h"
#include "challenges/ui/KingRewardInfoPanel.h"
#include "content/Languages.h"
#include "content/LocalizationText.h"
#include "content/PublicVariableStaticData.h"
#include "core/TimeHelper.h"
#include "core/model/GameControl.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "guilds/GuildActivityQuestManager.h"
#include "guilds/GuildManager.h"
#include "guilds/data/GuildActivityQuestData.h"
#include "guilds/data/GuildActivityQuestGuildRankData.h"
#include "guilds/data/GuildActivityQuestMemberRankData.h"
#include "guilds/data/GuildActivityQuestStaticData.h"
#include "guilds/data/GuildActivityQuest_GuildInfo.h"
#include "guilds/data/GuildActivityQuest_MemberInfo.h"
#include "guilds/data/GuildData.h"
#include "guilds/ui/GuildActivityQuestItem.h"
#include "guilds/ui/GuildActivityQuestRankItem.h"
#include "guilds/ui/GuildActivityQuestUIPanel.h"
#include "guilds/ui/GuildPanel.h"
#include "quests/data/QuestData.h"
#include "quests/data/QuestStaticData.h"
#include "support/client/ActivitySchedule.h"
#include "support/client/DemoTables.h"
#include "support/client/FakeConfirm.h"
#include "support/client/KnownAccountPlayTest.h"
#include "support/client/LobbyTest.h"

namespace {

using Game::GuildActivityQuestManager;
using Game::GuildActivityQuestUIPanel;
using ActivityQuestPtr = std::shared_ptr<Game::GuildActivityQuestData>;

// The rows below follow this column order. The sixth field, Value, is the target that progress is
// measured against.
constexpr const char* kActivityQuestHeader =
    "ID,MainType,TypeString,SortValue,Type,Value,Value2,GuideCondition_Stage,Condition,"
    "PreTasks,Title,Info,Days,Icon,Drop,VersionControl\n";

// Small tables of our own: quest-table rows of a kept kind (74) with targets 5, 10 and 0, member quests of levels
// 1, 3 and 2 and one of target 0, one guild quest; three quests a week, leaders only from level 3.
void LoadActivityQuestTables() {
    // Runs first so that the small tables below have the last word over the demo rows.
    gc_test::LoadDemoTables();
    Game::QuestStaticData::InitStaticData(std::string(kActivityQuestHeader) +
                                              "601,3,UI_Quest_Guild,1,74,5,0,,>=,0,T601,Info601,0,,,\n"
                                              "602,3,UI_Quest_Guild,2,74,10,0,,>=,0,T602,Info602,0,,,\n"
                                              "603,3,UI_Quest_Guild,3,74,0,0,,>=,0,T603,Info603,0,,,\n",
                                          true);
    // The numbers are chosen for the tests: row 2 has level 3 for the leader rule and a member
    // score of 0 for the hidden gain; row 3 points to quest 602 with its target of 10; row 4
    // points to 603 with a target of 0; row 9 is the guild quest, of type 1 and level 5.
    Game::GuildActivityQuestStaticData::InitStaticData(
        "ID,Name,QuestID,Level,Type,Weight,Score,GuildScore,VersionControl\n"
        "1,A,601,1,0,1,5,10,\n2,B,601,3,0,1,0,30,\n3,C,602,2,0,1,7,14,\n4,D,603,1,0,1,1,2,\n9,G,601,5,1,1,0,0,\n",
        true);
    Game::PublicVariableStaticData::InitStaticData(
        "VARIABLE,VALUE,SValue\nGuildActivityQuestCount,3,\nLeaderResetQuestLv,3,\nGuildActivityQuestCDTime,600,\n",
        true);
}

// The guild activity quest page from its template on the whole client logged in to the known account (a member
// of the seeded guild "G1"), with the activity running and the held records set by the test. The page's forced
// queries are parked unless a test is about them, so it shows what the test holds.
class GuildActivityQuestPageTest : public gc_test::KnownAccountPlayTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(loggedIn);
        LoadActivityQuestTables();
        Game::LocalizationText::SetCurrentLanguage(Game::Languages::ENG);
        gc_test::AnswerBoxes(Game::MessageBoxControl::AutoAnswerMode::None);
        Run({"ACT_GUILDQUEST_1"});
        // The account, the guild and the held quest record must name the same guild, so that the
        // record counts as the account's own.
        Info().Guild = "G1";
        Account().AccountData->Guild = std::make_shared<Game::GuildData>();
        Guild()._id = "G1";
        Guild().GuildName = "Lantern Hall";
        Guild().Icon = "Guild_Sign_01-Guild_Frame_01-Guild_Bg_01";
        // Somebody else leads the guild, so the account is a plain member until a test names it
        // vice leader.
        Guild().Leader = "GM-2";
        guild = std::make_shared<Game::GuildActivityQuest_GuildInfo>();
        guild->Guild = "G1";
        guild->Score = 120;
        guild->NowQuest = std::make_shared<Game::GuildActivityQuestData>(9);
        // The offer holds static IDs 1 to 4 at indices 0 to 3, so Quests[2] is the quest with ID
        // 3.
        for (const int id : {1, 2, 3, 4})
            guild->Quests.push_back(std::make_shared<Game::GuildActivityQuestData>(id));
        member = std::make_shared<Game::GuildActivityQuest_MemberInfo>();
        member->AID = Info().ID();
        member->Score = 15;
        // The manager takes the same objects that the fixture keeps, so a change through `guild`
        // or `member` reaches the page without a reply from the server.
        Quests().GuildActivityQuest_GuildInfo = guild;
        Quests().GuildActivityQuest_MemberInfo = member;
        session.server.ClearJournal();
    }
    // The schedule runs these activities now.
    void Run(std::vector<std::string> ids) {
        gc_test::HoldSchedule(Account().ActivityManager->ActivityGroupSettingContainer,
                              {gc_test::RunningGroup("99", std::move(ids))});
    }
    GuildActivityQuestManager& Quests() { return *Account().GuildActivityQuestManager; }
    Game::GuildData& Guild() { return *Account().AccountData->Guild; }

    // Creates the page without the guild panel around it. With `park` false the query times keep
    // their own values, for tests about when queries are sent.
    GuildActivityQuestUIPanel* Open(bool park = true) {
        const auto tpl = eng::Resources::LoadTemplate(GuildActivityQuestUIPanel::Name);
        EXPECT_NE(tpl, nullptr);
        if (!tpl) return nullptr;
        eng::GameObject* object = eng::Instantiate(*tpl);
        auto* page = object ? object->GetComponent<GuildActivityQuestUIPanel>() : nullptr;
        // The times have to be set after the page is created but before its first frames run, or a
        // query could go out and its reply replace the records held by the test.
        if (page && park) {
            const double later = eng::Time::realtimeSinceStartup() + 1e9;
            page->_NextGuildInfoUpdataTime = later;
            page->_NextRankingUpdataTime_World = later;
        }
        Step(2);
        return page;
    }
    // The row on show for the quest record.
    static Game::GuildActivityQuestItem* Row(GuildActivityQuestUIPanel& page, const ActivityQuestPtr& quest) {
        for (eng::GameObject* cell : page.QuestList->ActiveCells())
            if (auto* row = cell->GetComponent<Game::GuildActivityQuestItem>())
                if (row->GuildActivityQuestData == quest) return row;
        return nullptr;
    }
    Game::GuildActivityQuestItem* Select(GuildActivityQuestUIPanel& page, const ActivityQuestPtr& quest) {
        Game::GuildActivityQuestItem* row = Row(page, quest);
        EXPECT_NE(row, nullptr);
        // Calls the row's click handler directly. The frame after it lets the details fill in
        // before the test reads them.
        if (row) row->OnClick();
        Step();
        return row;
    }
    // A reference that is not set counts as hidden, so a check for a shown object also fails when
    // the object is missing.
    static bool Shown(const eng::Ref<eng::GameObject>& object) { return object && object->activeSelf(); }
    // The "?" matches no text expected in these tests, so a missing text object fails the
    // comparison without being dereferenced.
    static std::string TextOf(const eng::Ref<eng::ui::Text>& text) { return text ? text->text : std::string("?"); }
    // Takes the text itself and not a key, since some of the page's refusals are constants of the
    // panel.
    bool Boxed(const std::string& text) const {
        for (const auto& entry : log.Entries())
            if (entry.message.rfind("message box \"", 0) == 0 && entry.message.find(": " + text) != std::string::npos)
                return true;
        return false;
    }
    int Count(const char* route) const { return static_cast<int>(Received(route).size()); }
    // Waits for the route's request to reach the server and its answer to be handled.
    bool Sent(const char* route, int count = 1) {
        // Satisfied by at least `count` requests. Tests that need an exact number compare Count
        // themselves.
        const bool reached = StepUntilReal([&] { return Count(route) >= count; }, 10);
        StepFor(0.3);
        return reached;
    }

    std::shared_ptr<Game::GuildActivityQuest_GuildInfo> guild;
    std::shared_ptr<Game::GuildActivityQuest_MemberInfo> member;
    eng::log::Capture log;
};

TEST_F(GuildActivityQuestPageTest, TheListHoldsTheGuildQuestTheMembersQuestThenTheOffer) {
    // The member's quest has the same ID as the third offer but is a separate object, so the list
    // must keep both.
    member->NowQuest = std::make_shared<Game::GuildActivityQuestData>(3);
    member->QuestCount = 2;
    GuildActivityQuestUIPanel* page = Open();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->gameObject().activeSelf());
    const std::vector<ActivityQuestPtr> expected{guild->NowQuest,  member->NowQuest, guild->Quests[0],
                                                 guild->Quests[1], guild->Quests[2], guild->Quests[3]};
    // Compares pointers, so both the order and the use of the held objects themselves are checked.
    EXPECT_EQ(page->_GuildActivityQuestDataList, expected);
    // Two quests taken this week out of the three allowed by the GuildActivityQuestCount variable.
    EXPECT_EQ(TextOf(page->QuestCountText), "2/3");
    EXPECT_EQ(TextOf(page->GuildScore), "120");
    EXPECT_EQ(TextOf(page->MemberScore), "15");
    EXPECT_EQ(Count(GuildActivityQuestManager::QueryGuildActivityQuestRoute), 0) << "held copies answer";
    // The guild quest's row shows the guild's mark, the member's its own mark.
    auto* guildRow = Row(*page, guild->NowQuest);
    auto* ownRow = Row(*page, member->NowQuest);
    ASSERT_TRUE(guildRow && ownRow);
    EXPECT_TRUE(Shown(guildRow->GuildQuestObject));
    EXPECT_FALSE(Shown(guildRow->MyQuestObject));
    EXPECT_TRUE(Shown(ownRow->MyQuestObject));
    EXPECT_FALSE(Shown(ownRow->GuildQuestObject));
    // Stars by the row's level (5 for the guild quest).
    int lit = 0;
    for (const auto& star : guildRow->StarList)
        if (star && star->sprite == guildRow->StarActiveImage) ++lit;
    EXPECT_EQ(lit, 5);
}

// Each refusing case breaks one rule only: at the limit no quest is held, and with a quest held
// the count is 0. A refusal therefore points to the check that made it.
struct ActivityTakeCase {
    const char* name;
    bool holding;
    int count;
    const char* box; // null: the request goes out
};
TEST_F(GuildActivityQuestPageTest, TakingChecksTheHeldQuestAndTheWeeksCountBeforeSending) {
    const ActivityTakeCase cases[] = {
        {"limit reached", false, 3, "UI_GuildActivityQuest_TimesLimit"},
        {"a quest held", true, 0, "UI_GuildActivityQuest_HasQuest"},
        {"below the limit", false, 2, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        session.server.ClearJournal();
        // A new record for each round, so neither a quest held in an earlier case nor a change
        // made by a reply carries over.
        member = std::make_shared<Game::GuildActivityQuest_MemberInfo>();
        member->AID = Info().ID();
        member->QuestCount = c.count;
        if (c.holding) member->NowQuest = std::make_shared<Game::GuildActivityQuestData>(3);
        Quests().GuildActivityQuest_MemberInfo = member;
        // Set again so that each round begins with the same offer, whatever the round before left
        // in the manager.
        Quests().GuildActivityQuest_GuildInfo = guild;
        GuildActivityQuestUIPanel* page = Open();
        ASSERT_NE(page, nullptr);
        Select(*page, guild->Quests[0]);
        EXPECT_TRUE(Shown(page->GetQuestButton));
        // With 2 of 3 quests taken the request goes out; with 3 of 3 it must stop at the box.
        page->OnGetQuest();
        if (c.box) {
            StepFor(0.3);
            EXPECT_TRUE(Boxed(Game::LocalizationText::Get(c.box)));
            // Checked after a short run of frames, so a request sent alongside the box would have
            // shown up.
            EXPECT_EQ(Count(GuildActivityQuestManager::MemberGetQeustRoute), 0);
        } else {
            ASSERT_TRUE(Sent(GuildActivityQuestManager::MemberGetQeustRoute));
            // The request names the static ID of the selected quest, and the first offer has ID 1.
            EXPECT_EQ(Received(GuildActivityQuestManager::MemberGetQeustRoute).front().value("StaticID", 0), 1);
            EXPECT_TRUE(StepUntilReal([&] { return !Shown(page->InfoObject); }, 10))
                << "the details hide after the answer";
        }
        eng::Destroy(page->gameObject());
        // Gives the destroyed page a frame to go, so the next round does not run with two pages
        // alive.
        Step();
    }
}

struct ActivityResetCase {
    const char* name;
    const char* vice; // the guild's vice leader
    int questIndex;   // into the offer: 0 is level 1, 1 is level 3
    bool refused;
};
// The variable LeaderResetQuestLv is 3 and the rule includes that level: the level 1 quest may be
// reset by a plain member, while the level 3 quest needs the leader or the vice leader.
TEST_F(GuildActivityQuestPageTest, ResetFromTheLeaderLevelNeedsTheLeaderOrTheViceLeader) {
    const ActivityResetCase cases[] = {
        {"member, level 1", "", 0, false},
        {"member, level 3", "", 1, true},
        {"vice leader, level 3", "self", 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        session.server.ClearJournal();
        // The word "self" stands for the account's own ID, which is known only once the account is
        // logged in and so cannot be in the table of cases.
        Guild().ViceLeader = std::string(c.vice) == "self" ? Info().ID() : c.vice;
        // An accepted reset in an earlier round may have changed what the manager holds; this
        // brings back the offer the index refers to.
        Quests().GuildActivityQuest_GuildInfo = guild;
        GuildActivityQuestUIPanel* page = Open();
        ASSERT_NE(page, nullptr);
        Select(*page, guild->Quests[static_cast<std::size_t>(c.questIndex)]);
        page->OnResetQuest();
        if (c.refused) {
            StepFor(0.3);
            EXPECT_TRUE(Boxed(GuildActivityQuestUIPanel::NotLeaderText));
            EXPECT_EQ(Count(GuildActivityQuestManager::ResetQeustRoute), 0);
        } else {
            EXPECT_TRUE(Sent(GuildActivityQuestManager::ResetQeustRoute));
        }
        eng::Destroy(page->gameObject());
        Step();
    }
}

TEST_F(GuildActivityQuestPageTest, TheMembersQuestShowsHandInAndGiveUpAndAFinishedOneCannotBeGivenUp) {
    member->NowQuest = std::make_shared<Game::GuildActivityQuestData>(1);
    // The target of quest 1 is 5, so this is one step short: the text reads 4/5 and the bar is
    // filled to 4 / 5 = 0.8.
    member->NowQuest->QuestData->Value = 4;
    GuildActivityQuestUIPanel* page = Open();
    ASSERT_NE(page, nullptr);
    auto* row = Select(*page, member->NowQuest);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(TextOf(page->ProgressText), "4/5");
    EXPECT_FLOAT_EQ(page->ProgressImage->fillAmount(), 0.8f);
    EXPECT_TRUE(Shown(page->ReceiveQuestButton));
    EXPECT_TRUE(Shown(page->GiveUpQuestButton));
    // The hand-in button is shown even before the target is reached, together with the mark for an
    // unfinished quest. Taking and resetting belong to offered quests and stay hidden.
    EXPECT_TRUE(Shown(page->NotFinishButton));
    EXPECT_FALSE(Shown(page->GetQuestButton));
    EXPECT_FALSE(Shown(page->ResetQuestButton));
    EXPECT_FALSE(Shown(row->Remind));

    // Reaches the target of 5 through the shared record. The details need the explicit refresh, as
    // they were filled when the row was selected.
    member->NowQuest->QuestData->Value = 5;
    page->RefreshQuestInfo();
    Step();
    EXPECT_FALSE(Shown(page->NotFinishButton));
    EXPECT_TRUE(Shown(row->Remind));
    // A finished quest can still be handed in, so giving it up is refused with a box and no
    // request is sent.
    page->OnGiveUpQuest();
    StepFor(0.3);
    EXPECT_TRUE(Boxed(GuildActivityQuestUIPanel::CompletedText));
    EXPECT_EQ(Count(GuildActivityQuestManager::GiveUpQuestRoute), 0);

    // Without a quest held the give-up is refused too.
    Quests().GuildActivityQuest_MemberInfo = std::make_shared<Game::GuildActivityQuest_MemberInfo>();
    page->OnGiveUpQuest();
    StepFor(0.3);
    EXPECT_TRUE(Boxed(GuildActivityQuestUIPanel::NoQuestText));
    EXPECT_EQ(Count(GuildActivityQuestManager::GiveUpQuestRoute), 0);
}

TEST_F(GuildActivityQuestPageTest, AnOfferedQuestShowsNoProgressAndATargetOfZeroFillsNothing) {
    GuildActivityQuestUIPanel* page = Open();
    ASSERT_NE(page, nullptr);
    Select(*page, guild->Quests[2]); // quest-table target 10
    EXPECT_EQ(TextOf(page->ProgressText), "0/10");
    EXPECT_TRUE(Shown(page->GetQuestButton));
    EXPECT_TRUE(Shown(page->ResetQuestButton));
    EXPECT_FALSE(Shown(page->ReceiveQuestButton));
    // The member's gain is the Score column of the guild quest row, 7 for ID 3. It is not the
    // target, which comes from the quest table.
    EXPECT_EQ(TextOf(page->MemberAddScore), "+7");
    EXPECT_TRUE(Shown(page->MemberAddScoreObject));
    Select(*page, guild->Quests[3]); // both targets 0
    EXPECT_EQ(TextOf(page->ProgressText), "0/0");
    // With a target of 0 there is nothing to divide by; the bar has to be empty and not hold an
    // undefined value.
    EXPECT_FLOAT_EQ(page->ProgressImage->fillAmount(), 0.0f);
    // Row B's member gain is 0: its gain is hidden.
    Select(*page, guild->Quests[1]);
    // A gain of 0 hides the member's part alone. The guild's gain of the same quest is still
    // shown.
    EXPECT_FALSE(Shown(page->MemberAddScoreObject));
    EXPECT_EQ(TextOf(page->GuildAddScore), "+30");
    // The guild's quest shows its progress and no buttons.
    guild->NowQuest->QuestData->Value = 2;
    Select(*page, guild->NowQuest);
    EXPECT_EQ(TextOf(page->ProgressText), "2/5");
    // The guild quest is worked on by the whole guild, so a member can neither take, reset, hand
    // in nor give it up from here.
    for (const auto* button : {&page->GetQuestButton, &page->ResetQuestButton, &page->ReceiveQuestButton,
                               &page->GiveUpQuestButton, &page->NotFinishButton})
        EXPECT_FALSE(Shown(*button));
}

TEST_F(GuildActivityQuestPageTest, AWaitingQuestShowsOnlyItsCountdownAndThenTurnsIntoANormalRow) {
    // The record stores the moment the wait ends, not its length. The extra half second covers the
    // frames spent on opening, so the text still reads 01:30 and not 01:29.
    guild->Quests[0]->CDTime = Game::TimeHelper::NowTime() + eng::TimeSpan::FromSeconds(90.5);
    GuildActivityQuestUIPanel* page = Open();
    ASSERT_NE(page, nullptr);
    auto* row = Row(*page, guild->Quests[0]);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(Shown(row->Waitting));
    EXPECT_FALSE(Shown(row->QuestInfo));
    EXPECT_EQ(TextOf(row->WaittingTime), "01:30");
    // Goes past the 90.5 s in one jump. The row has to notice the end in its own update, since
    // nothing sets its data again.
    engine->manualClock()->Advance(91.0);
    Step(2);
    EXPECT_FALSE(Shown(row->Waitting));
    EXPECT_TRUE(Shown(row->QuestInfo));
    // The same row now has its normal content, so the progress must have been filled in as well
    // and not merely made visible.
    EXPECT_EQ(TextOf(row->ProgressText), "0/5");
}

TEST_F(GuildActivityQuestPageTest, ForcedQueriesAreTwentySecondsApartOnTheDeviceClock) {
    // The query times are left as the page sets them, because they are what this test measures.
    GuildActivityQuestUIPanel* page = Open(false);
    ASSERT_NE(page, nullptr);
    const char* route = GuildActivityQuestManager::QueryGuildActivityQuestRoute;
    EXPECT_EQ(Count(route), 0) << "shown at once after its creation, nothing is due yet";
    // Moves the clock past the creation time, which makes the first forced query due.
    engine->manualClock()->Advance(1.0);
    page->SetData();
    ASSERT_TRUE(Sent(route));
    EXPECT_TRUE(Sent(GuildActivityQuestManager::QueryMemberActivityQuestRoute));
    // Asks again shortly after the first query; the interval has only just begun, so this must not
    // reach the server.
    page->SetData();
    StepFor(0.3);
    EXPECT_EQ(Count(route), 1) << "within 20 s the held copy answers";
    // One second more than the interval. The count reaches 2 because the journal still holds the
    // first request.
    engine->manualClock()->Advance(21.0);
    page->SetData();
    EXPECT_TRUE(Sent(route, 2));
}

TEST_F(GuildActivityQuestPageTest, APageClosedBeforeTheGuildRecordCameSendsNoMemberQuery) {
    GuildActivityQuestUIPanel* page = Open(false);
    ASSERT_NE(page, nullptr);
    engine->manualClock()->Advance(1.0);
    page->SetData(); // the guild record, then (chained on its reply) the member record
    // The page goes before the reply to its first query has been handled, so its callback finds no
    // page.
    eng::Destroy(&page->gameObject());
    // Proves that the first query did go out. Without this, the missing member query could simply
    // mean that nothing was sent at all.
    ASSERT_TRUE(Sent(GuildActivityQuestManager::QueryGuildActivityQuestRoute));
    // Leaves time for the chained query to appear, as an immediate count of 0 would say little.
    StepFor(0.5);
    EXPECT_EQ(Count(GuildActivityQuestManager::QueryMemberActivityQuestRoute), 0)
        << "the chain stops with the page: nothing is sent after the first reply";
}

TEST_F(GuildActivityQuestPageTest, ThePageClosesWhenTheActivityIsNotCurrent) {
    GuildActivityQuestUIPanel* page = Open();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->gameObject().activeSelf());
    Step(2);
    EXPECT_FALSE(TextOf(page->TimeText).empty());
    // The minimum value would mean that no end time was taken from the running activity.
    EXPECT_NE(page->_EndTime, eng::DateTime::MinValue);
    Run({"ACT_NO_SUCH"});
    // One frame is enough: the page notices the ended activity in its own update, without being
    // asked to refresh.
    Step();
    EXPECT_FALSE(page->gameObject().activeSelf());
    // No step follows, so the page must close itself while it is being activated and not a frame
    // later.
    page->gameObject().SetActive(true);
    EXPECT_FALSE(page->gameObject().activeSelf()) << "showing it again closes it at once";
}

TEST_F(GuildActivityQuestPageTest, AfterALogoutThePageClosesSendsNothingAndLogsEachMissingManagerOnce) {
    GuildActivityQuestUIPanel* page = Open(false);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->gameObject().activeSelf());
    // What the opening and the start-up sent arrives first (the journal holds what reached the server).
    ASSERT_TRUE(Sent(GuildActivityQuestManager::QueryMemberGuildRankRoute));
    // Comes before the managers go away, as the errors about them are the wanted outcome of this
    // test.
    missingManagers.Expect();
    // The logout drops the account model and its managers; the test hands it back at the end.
    struct HeldAside {
        std::unique_ptr<Game::AccountManager> model;
        // Swapping puts an empty model into the game control and keeps the real one here. The
        // destructor swaps them back at the end of the body, also when an assertion leaves it
        // early, so the fixture is torn down with the account model in place.
        HeldAside() { model.swap(Game::GameControl::Existing()->AccountManager); }
        ~HeldAside() { model.swap(Game::GameControl::Existing()->AccountManager); }
    } aside;
    // Cleared after the logout, so that the journal and the log hold only what the page does
    // without its managers.
    session.server.ClearJournal();
    log.Clear();
    engine->manualClock()->Advance(30.0); // every forced query is due
    // Two rounds go through the same missing managers again, which is what makes a count of 1 mean
    // "reported once".
    for (int round = 0; round < 2; ++round) {
        page->SetData();
        page->RefreshRankData();
        Step(2);
    }
    page->gameObject().SetActive(false);
    // Switching the page off and on also runs its opening path without managers.
    page->gameObject().SetActive(true);
    StepFor(0.3);
    EXPECT_FALSE(page->gameObject().activeSelf()) << "without the activity manager the activity is not current";
    EXPECT_TRUE(session.server.Journal().empty());
    // An entry counts only if it is an error and contains both the missing-manager text and the
    // type's name, so one report cannot count for both managers.
    auto reports = [&](const char* type) {
        int count = 0;
        for (const auto& entry : log.Entries())
            if (entry.level == eng::log::Level::Error &&
                entry.message.find(Game::panel_detail::MissingManagerText) != std::string::npos &&
                entry.message.find(type) != std::string::npos)
                ++count;
        return count;
    };
    EXPECT_EQ(reports("Game::GuildActivityQuestManager"), 1);
    EXPECT_EQ(reports("Game::ActivityManager"), 1);
}

TEST_F(GuildActivityQuestPageTest, RankRowsShareRanksAndTheWorldSelfRowShowsTheServersRank) {
    GuildActivityQuestUIPanel* page = Open();
    ASSERT_NE(page, nullptr);
    // The member ranking is always asked anew; its answer lands before the test holds its own.
    ASSERT_TRUE(Sent(GuildActivityQuestManager::QueryMemberGuildRankRoute));
    // Members scoring 80, 80 and 50, known to the held member list.
    auto ranking = std::make_shared<Game::GuildActivityQuestMemberRankData>();
    auto accounts = std::make_shared<Game::AccountInfoList>();
    std::vector<std::shared_ptr<Game::GuildActivityQuest_MemberInfo>> rows;
    // The IDs come from the number of rows so far: M0, M1 and M2. Equal scores share a place and
    // the next one is skipped, so 80, 80, 50 rank 1, 1, 3.
    for (const int score : {80, 80, 50}) {
        auto entry = std::make_shared<Game::GuildActivityQuest_MemberInfo>();
        entry->AID = "M" + std::to_string(rows.size());
        entry->Score = score;
        entry->QuestCount = 2;
        ranking->List.push_back(entry);
        rows.push_back(entry);
        auto account = std::make_shared<Game::AccountInfo>();
        account->_id = entry->AID;
        account->Name = "Name" + entry->AID;
        accounts->Accounts.push_back(account);
    }
    Quests().GuildActivityQuestRankData = ranking;
    // The quest record has just the member's ID; the shown name comes from this member list, so
    // both lists must be held before a row is filled.
    Account().GuildManager->GuildMembers = accounts;
    Game::GuildActivityQuestRankItem* self = page->SelfGuildActivityQuestRankItem.Get();
    ASSERT_NE(self, nullptr);
    const char* ranks[] = {"1", "1", "3"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // One row object shows each member in turn. It takes the rank from the ranking held by the
        // manager, so no list has to be scrolled.
        self->SetData(rows[i]);
        EXPECT_EQ(TextOf(self->RankText), ranks[i]);
        EXPECT_EQ(TextOf(self->Count), "2/3");
        EXPECT_EQ(TextOf(self->Name), "Name" + rows[i]->AID);
    }
    // A member missing from the member list hides the row.
    auto stranger = std::make_shared<Game::GuildActivityQuest_MemberInfo>();
    // This ID is in neither the ranking nor the member list, so there is no name to show.
    stranger->AID = "nobody";
    self->SetData(stranger);
    EXPECT_FALSE(self->gameObject().activeSelf());

    // The world view: the self row is the player's guild at the server's rank, whatever the list holds.
    auto world = std::make_shared<Game::GuildActivityQuestGuildRankData>();
    // A rank the two-entry list could not produce, so the 7 shown below must come from the
    // server's own field.
    world->MyRank = 7;
    for (const int score : {300, 200}) {
        auto other = std::make_shared<Game::GuildActivityQuest_GuildInfo>();
        other->GName = "Other" + std::to_string(score);
        other->Score = score;
        world->List.push_back(other);
    }
    Quests().GuildActivityQuestGuildRankData = world;
    page->OnTab_WorldRank(true);
    Step(2);
    EXPECT_EQ(page->_eRankType, GuildActivityQuestUIPanel::eRankType::World);
    // The unknown member above hid this row; changing to the world view has to bring it back.
    EXPECT_TRUE(self->gameObject().activeSelf());
    EXPECT_EQ(TextOf(self->RankText), "7");
    EXPECT_EQ(TextOf(self->Name), "Lantern Hall");
    EXPECT_EQ(page->RankList->totalCount(), 2);
    EXPECT_EQ(Count(GuildActivityQuestManager::QueryGuildWorldRankRoute), 0) << "not due: the held ranking answers";
    // Another guild's row ranks it among the held list.
    self->SetData(world->List[1]);
    EXPECT_EQ(TextOf(self->RankText), "2");
    EXPECT_EQ(TextOf(self->Name), "Other200");
}

// The page as the shipped client reaches it: the guild screen's tab.
class GuildActivityQuestPageWalkTest : public gc_test::LobbyTest {};

TEST_F(GuildActivityQuestPageWalkTest, TheGuildPanelsTabOpensThePageAndItsRewardButtonThePopUp) {
    ASSERT_TRUE(loggedIn);
    // Loaded before the lobby is entered, so the quest page already works with the small tables
    // when it is first opened.
    LoadActivityQuestTables();
    ASSERT_TRUE(EnterLobby());
    Game::LocalizationText::SetCurrentLanguage(Game::Languages::ENG);
    // The tab's page closes itself when its activity is not running, so the schedule has to be
    // held before the tab is pressed.
    gc_test::HoldSchedule(Account().ActivityManager->ActivityGroupSettingContainer,
                          {gc_test::RunningGroup("99", {"ACT_GUILDQUEST_1"})});
    Game::GuildPanel* opened = nullptr;
    Game::GuildPanel::ShowGuildPanel([&opened](Game::GuildPanel* panel) { opened = panel; });
    ASSERT_TRUE(StepUntilReal([&] { return opened != nullptr; }, 10));
    StepFor(0.5);
    ASSERT_TRUE(Screen().Press("Canvas/GuildPanel(Clone)/Tabs/GuildActivityQuestPageButton"));
    // Searches inactive children too; whether the page really opened is checked separately below.
    auto* page = opened->gameObject().GetComponentInChildren<GuildActivityQuestUIPanel>(true);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->gameObject().activeInHierarchy());
    // The records come from the server: its guild quest first, then its offer.
    ASSERT_TRUE(StepUntilReal([&] { return !page->_GuildActivityQuestDataList.empty(); }, 10));
    const auto& held = Account().GuildActivityQuestManager->GuildActivityQuest_GuildInfo;
    ASSERT_TRUE(held);
    // The same object is expected, so the list shows the manager's record and not a copy made from
    // the reply.
    EXPECT_EQ(page->_GuildActivityQuestDataList.front(), held->NowQuest);
    ASSERT_TRUE(Screen().Press("Canvas/GuildPanel(Clone)/Pages/GuildActivityQuestPage/ShowRewardButton"));
    ASSERT_TRUE(StepUntilReal([] { return Game::KingRewardInfoPanel::IsPanelShow(); }, 10));
}

TEST_F(GuildActivityQuestPageWalkTest, AMemberReplyCarryingTheMemberErrorFailsAndKeepsTheHeldRecord) {
    ASSERT_TRUE(loggedIn);
    LoadActivityQuestTables();
    auto& manager = *Account().GuildActivityQuestManager;
    bool called = false;
    std::shared_ptr<Game::GuildActivityQuest_MemberInfo> answer;
    auto query = [&] {
        // Reset for each query, so the second wait cannot be satisfied by the first answer.
        called = false;
        // The true forces a request even though a record is already held, which the second query
        // depends on.
        manager.QueryMemberQuestInfo(true, [&](std::shared_ptr<Game::GuildActivityQuest_MemberInfo> reply) {
            answer = std::move(reply);
            called = true;
        });
    };
    query();
    ASSERT_TRUE(StepUntilReal([&] { return called; }, 10));
    // Keeps its own reference to the first record. If the failed reply replaced the held one, the
    // pointers would differ at the end.
    const auto held = manager.GuildActivityQuest_MemberInfo;
    ASSERT_TRUE(held && answer == held);

    // The same full record with the member error beside it.
    HoldReplies(GuildActivityQuestManager::QueryMemberActivityQuestRoute);
    query();
    ASSERT_TRUE(StepUntilReal([&] { return !HeldReplies().empty(); }, 10));
    ASSERT_TRUE(HeldReplies().front().reply);
    (*HeldReplies().front().reply)[GuildActivityQuestManager::ErrorMemberInfo] = "no member record";
    // Delivers the changed reply. The checks follow without a step, so the callback has to run
    // during the release itself.
    ReleaseHeld({0});
    EXPECT_TRUE(called);
    // The caller gets null even though the reply still has a complete record: the error key alone
    // makes the query fail.
    EXPECT_EQ(answer, nullptr);
    EXPECT_EQ(manager.GuildActivityQuest_MemberInfo, held);
}

} // namespace
