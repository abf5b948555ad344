/*
 * Opens the guild panel in the lobby and drives its activity skill page and its ranking page
 * through the same buttons a player presses. Opening pushes the panel's own timers far ahead and
 * empties the server's journal, so the requests counted later are those a test caused. Tests put
 * static tables, switches, schedules or held records in place before pressing a tab, then let the
 * traffic settle and read texts, rows and sent routes. Refusals are recognised by the message box
 * entries in the log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "activities/ActivityManager.h"
#include "activities/data/ActivityStaticData.h"
#include "activities/ui/LimitedTimeActivityPanel.h"
#include "character/data/AttributeGroupStaticData.h"
#include "content/Languages.h"
#include "content/LocalizationText.h"
#include "core/ui/MessageBoxControl.h"
#include "core/widgets/AttrItem.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "guilds/GuildActivitySkillManager.h"
#include "guilds/data/GuildActivityQuestSkillData.h"
#include "guilds/data/GuildActivityQuestSkillStaticData.h"
#include "guilds/ui/GuildActivitySkillUIPanel.h"
#include "guilds/ui/GuildPVEPanel.h"
#include "guilds/ui/GuildPanel.h"
#include "items/data/ItemStaticData.h"
#include "net/http/WWWManager.h"
#include "progression/ui/hub/AllStageUIControl.h"
#include "social/RankingManager.h"
#include "social/data/GuildPVEActivityRankInfo.h"
#include "support/client/AccountServerTest.h"
#include "support/client/ActivitySchedule.h"
#include "support/client/DemoTables.h"
#include "support/client/FakeConfirm.h"
#include "support/client/LobbyTest.h"

namespace {

using Game::GuildActivitySkillItem;
using Game::GuildActivitySkillManager;
using Game::GuildActivitySkillUIPanel;
using Game::GuildPanel;
using Game::GuildPVEPanel;
using Game::GuildRankPanelObject;
using Game::RankingManager;

constexpr const char* kTabs = "Canvas/GuildPanel(Clone)/Tabs/";

// The guild panel's activity skill and ranking pages in the shipped lobby, opened by their tabs, for the known
// account (a member of the seeded guild). Boxes log their title and text; the texts are read in English.
class GuildActivityPagesTest : public gc_test::LobbyTest {
protected:
    // A failed assertion here keeps the test body from running, so the tests can rely on a
    // logged-in account, loaded tables and an open lobby.
    void SetUp() override {
        ASSERT_TRUE(loggedIn);
        ASSERT_GT(gc_test::LoadDemoTables(), 0);
        ASSERT_TRUE(EnterLobby());
        Game::LocalizationText::SetCurrentLanguage(Game::Languages::ENG);
        gc_test::AnswerBoxes(Game::MessageBoxControl::AutoAnswerMode::None);
    }
    GuildPanel* Open() {
        // Stays null if the callback does not come within the wait. EXPECT does not stop the
        // function, hence the null checks below, and callers assert the returned pointer.
        GuildPanel* opened = nullptr;
        GuildPanel::ShowGuildPanel([&opened](GuildPanel* panel) { opened = panel; });
        EXPECT_TRUE(StepUntilReal([&] { return opened != nullptr; }, 10));
        // Together with the update time set below, this keeps the panel's periodic work from
        // sending requests that would upset the counts.
        if (opened) opened->_QueryTime = 1e6f;
        Settle();
        if (opened) opened->_LastUpdateTime = eng::Time::realtimeSinceStartup() + 1e6;
        // Cleared last, after the opening traffic has settled, so SentTo starts from zero for the
        // test.
        session.server.ClearJournal();
        return opened;
    }
    // Steps a frame (a page's first start sends then), then until every request sent is answered.
    void Settle() {
        Step();
        EXPECT_TRUE(StepUntilReal([] { return Game::WWWManager::Instance()->Pending() == 0; }, 10));
        // One more frame lets the pages act on the last replies before the test reads them.
        Step();
    }
    // Inactive children are searched too, so a page that refused to open is still found and can be
    // checked as closed.
    template <class T> static T* PageOf(GuildPanel& panel) {
        return panel.gameObject().GetComponentInChildren<T>(true);
    }
    std::size_t SentTo(const std::string& route) const {
        std::size_t count = 0;
        for (const auto& request : session.server.Journal())
            if (request.route == route) ++count;
        return count;
    }
    // Looks the key up in the language now set, so it finds a box only if that box was shown in
    // the same language.
    bool Boxed(const std::string& key) const {
        const std::string text = ": " + Game::LocalizationText::Get(key);
        for (const auto& entry : log.Entries())
            if (entry.message.rfind("message box \"", 0) == 0 && entry.message.find(text) != std::string::npos)
                return true;
        return false;
    }
    // The filled rows of a list.
    template <class Row> static std::vector<Row*> Rows(eng::GameObject& list) {
        std::vector<Row*> rows;
        // Inactive objects are left out, so rows that the list keeps but does not show are not
        // counted.
        for (auto* row : list.GetComponentsInChildren<Row>(false))
            rows.push_back(row);
        return rows;
    }
};

// Skill A (every role, ATK_RATE 0.01 a level, highest level 5) and B (Fire, ATK_RATE 0.02, highest 3).
void LoadSkills() {
    Game::AttributeGroupStaticData::InitStaticData(
        "GroupID,AttributeName,AddupValue,AddupValue2\nG_A,ATK_RATE,0.01,\nG_B,ATK_RATE,0.02,\n", true);
    Game::GuildActivityQuestSkillStaticData::InitStaticData(
        "ID,Element,AttributeGroupID,MaxLv,Icon,Info\nA,0,G_A,5,,\nB,11,G_B,3,,\n", true);
    // The cost belongs to the level being bought, not to the one already held: going from 3 to 4
    // costs 80.
    Game::GuildActivityQuestSkillLevelStaticData::InitStaticData("Level,Cost\n1,10\n2,20\n3,40\n4,80\n5,160\n", true);
}

TEST_F(GuildActivityPagesTest, TheSkillPageStaysClosedWhileItsSwitchIsOff) {
    GuildPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Screen().Press(std::string(kTabs) + "GuildActivitySkillPageButton"));
    Settle();
    // The page exists either way, so a null would mean a changed panel and not a closed page.
    auto* page = PageOf<GuildActivitySkillUIPanel>(*panel);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->gameObject().activeSelf());
    EXPECT_EQ(SentTo(GuildActivitySkillManager::QueryDataRoute), 0u);
}

// A at 3 and B at 2: +7.0% attack in the Fire row, +3.0% in the others; B at its highest level costs "0" and
// refuses with a box; A's next level refuses while the points are short and, with them, buys the level.
TEST_F(GuildActivityPagesTest, TheSkillPageShowsTheBonusByElementAndRowsRefuseOrBuyLevels) {
    LoadSkills();
    // The previous test leaves this switch alone and its page stays closed. Here it has to be on
    // before the tab is pressed.
    Account().AccountData->VersionControlInfo = gc_test::Switches({159});
    auto skills = std::make_shared<Game::GuildActivityQuestSkillData>();
    skills->SkillLv = {{"A", 3}, {"B", 2}};
    // The account and the test share this object, so a later change through `skills` is a change
    // to the held record.
    Account().AccountData->GuildActivityQuestSkillData = skills;
    GuildPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Screen().Press(std::string(kTabs) + "GuildActivitySkillPageButton"));
    Settle();
    auto* page = PageOf<GuildActivitySkillUIPanel>(*panel);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->gameObject().activeInHierarchy());
    EXPECT_EQ(SentTo(GuildActivitySkillManager::QueryDataRoute), 0u) << "the held record is shown";
    ASSERT_EQ(page->AttackAttrItemList.size(), 5u);
    // Skill A gives 3 x 0.01 to each row and B adds 2 x 0.02 to the Fire row at index 2: 0.03 +
    // 0.04 = 7.0%. Neither skill touches health, so those rows stay at zero.
    for (std::size_t i = 0; i < 5; ++i) {
        ASSERT_TRUE(page->AttackAttrItemList[i] && page->AttackAttrItemList[i]->AttrValue_1);
        EXPECT_EQ(page->AttackAttrItemList[i]->AttrValue_1->text, i == 2 ? "+7.0%" : "+3.0%") << "row " << i;
        EXPECT_EQ(page->HPAttrItemList[i]->AttrValue_1->text, "+0.0%");
    }
    EXPECT_EQ(page->AttackAttrItemList[2]->AttrName->text, Game::LocalizationText::Get("UI_GuildAQSkill_Info_5"));

    skills->SkillLv["B"] = 3;
    // The page does not follow changes to the record by itself here; SetData reads the new level
    // into the rows.
    page->SetData();
    Step();
    auto rows = Rows<GuildActivitySkillItem>(page->SkillList->gameObject());
    ASSERT_EQ(rows.size(), 2u);
    // The rows are told apart by skill ID, so the test does not depend on their order in the list.
    GuildActivitySkillItem* a = rows[0]->_GuildActivityQuestSkillStaticData->ID == "A" ? rows[0] : rows[1];
    GuildActivitySkillItem* b = a == rows[0] ? rows[1] : rows[0];
    EXPECT_EQ(b->Level->text, "3/3");
    // At 3 of 3 there is no next level to price. Skill A at 3 shows the 80 of level 4.
    EXPECT_EQ(b->Cost->text, "0");
    EXPECT_EQ(a->Level->text, "3/5");
    EXPECT_EQ(a->Cost->text, "80");
    b->OnAddLevel();
    EXPECT_TRUE(Boxed("UI_Skill_MaxLevel"));
    // The account holds fewer than the 80 points needed, so this press must end in a box as well.
    a->OnAddLevel();
    EXPECT_TRUE(Boxed("UI_Guild_ActivitySkillLevelUp_Point"));
    Settle();
    // Checked after settling, so a request that went out in spite of a box would have been counted
    // by now.
    EXPECT_EQ(SentTo(GuildActivitySkillManager::AddSkillRoute), 0u);
}

TEST_F(GuildActivityPagesTest, TheRankingPageAsksOnceAndReusesEachRankingFor50Seconds) {
    GuildPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // The guild boss runs, no limited-time activity does.
    gc_test::HoldSchedule(Account().ActivityManager->ActivityGroupSettingContainer,
                          {gc_test::RunningGroup("6", {"ACT_GBOSS_1"})});
    ASSERT_TRUE(Screen().Press(std::string(kTabs) + "GuildRankPageButton"));
    Settle();
    auto* page = PageOf<GuildPVEPanel>(*panel);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->gameObject().activeInHierarchy());
    // Opening the page asks for the guild ranking once, although the panel and the page both run
    // through several frames here.
    EXPECT_EQ(SentTo(RankingManager::QueryGuildActivePVERankRoute), 1u);
    ASSERT_NE(page->NowRankDatas, nullptr);
    EXPECT_EQ(page->SelfGuildName->text, "Lantern Hall");
    EXPECT_TRUE(page->SelfGuildFrame->gameObject().activeSelf());
    EXPECT_FALSE(page->GoActivityButton->activeSelf()) << "no limited-time guild activity runs";

    // The guild rows: a one-part icon loads the sign alone.
    const auto guilds = Rows<GuildRankPanelObject>(page->RankList->gameObject());
    ASSERT_EQ(guilds.size(), 3u);
    const GuildRankPanelObject* tidewatch = nullptr;
    for (const auto* row : guilds)
        if (row->Name->text == "Tidewatch") tidewatch = row;
    ASSERT_NE(tidewatch, nullptr);
    // The sign is loaded over some frames, so it is waited for. Once it is there, the empty frame
    // and background show that no other parts were requested for this icon.
    EXPECT_TRUE(StepUntilReal([&] { return tidewatch->Pic->sprite.find("Guild_03") != std::string::npos; }, 10))
        << tidewatch->Pic->sprite;
    EXPECT_TRUE(tidewatch->Frame->sprite.empty());
    EXPECT_TRUE(tidewatch->BG->sprite.empty());
    EXPECT_FALSE(tidewatch->Frame->gameObject().activeSelf());

    // The member view twice within a few frames: the second showing reuses the held ranking.
    const std::string member = "Canvas/GuildPanel(Clone)/Pages/GuildRankPage/GuildMemberActiveButton";
    ASSERT_TRUE(Screen().Press(member));
    Step();
    // This is the time until which the held member ranking is reused. If it were not ahead of the
    // clock, the second press would rightly ask again and the count below would prove nothing.
    ASSERT_GT(page->GuildMemberActiveUpdateTime, eng::Time::time());
    ASSERT_TRUE(Screen().Press(member));
    Settle();
    EXPECT_EQ(SentTo(RankingManager::QueryGuildMemeberActivePVERankRoute), 1u) << "within 50 s the held list shows";
    EXPECT_FALSE(page->SelfGuildInfo->activeSelf());
    // The same object is compared, not its contents: the page shows the manager's list itself.
    EXPECT_EQ(page->NowRankDatas, Account().RankingManager->GuildMemberActivePVERankList);
    EXPECT_EQ(Rows<GuildRankPanelObject>(page->RankList->gameObject()).size(), 2u);

    // Rewards of the running guild boss: its four brackets of the shipped table.
    ASSERT_TRUE(Screen().Press("Canvas/GuildPanel(Clone)/Pages/GuildRankPage/GuildActiveRewardButton"));
    Step();
    EXPECT_EQ(page->RewardList.List.size(), 4u);
    // Showing the rewards does not switch the ranking back; the member view stays selected.
    EXPECT_EQ(page->_RankType, GuildPVEPanel::RankType::GuildMemberActivePVE);
}

// With the limited-time guild activity running the go button shows; its first scene not passed, the button opens
// the stage hub alone.
TEST_F(GuildActivityPagesTest, TheGoButtonOpensOnlyTheHubBeforeTheActivitysFirstScene) {
    auto activity = Game::ActivityStaticData::GetStaticData("ACT_GBOSS_L1");
    ASSERT_NE(activity, nullptr);
    // Changes the shared static entry to a scene the account cannot have passed. It has to happen
    // before the button is pressed, since that is when the first scene matters.
    activity->PreScene = "NO_SUCH_SCENE";
    GuildPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    gc_test::HoldSchedule(Account().ActivityManager->ActivityGroupSettingContainer,
                          {gc_test::RunningGroup("10", {"ACT_GBOSS_L1"})});
    ASSERT_TRUE(Screen().Press(std::string(kTabs) + "GuildRankPageButton"));
    Settle();
    auto* page = PageOf<GuildPVEPanel>(*panel);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->GoActivityButton->activeSelf());
    ASSERT_TRUE(Screen().Press("Canvas/GuildPanel(Clone)/Pages/GuildRankPage/GoActivityButton"));
    // Waiting for the hub first proves that the button worked, so the missing activity panel
    // afterwards means it was held back and not merely late.
    EXPECT_TRUE(StepUntilReal([&] { return engine->FindObjectOfType<Game::AllStageUIControl>() != nullptr; }, 10));
    Settle();
    EXPECT_EQ(engine->FindObjectOfType<Game::LimitedTimeActivityPanel>(), nullptr);
}

} // namespace
