/*
 * Drives the reward pop-up in a logged-in client and checks which reward bands it lists, in what
 * order, and which one it marks. The fixture fills the reward tables; a test then stores rankings
 * on the account's managers or hands a boss record to the panel, opens it and steps frames until
 * its cells exist. Cells turns the list on show into strings such as "W4*", so one comparison
 * covers order, filtering and marking. Where the contents of a reward matter, tests read the
 * panel's item list instead.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "challenges/data/KingPVPRewardStaticData.h"
#include "challenges/data/PlayerWorldBossDamage.h"
#include "challenges/data/Screens.h"
#include "challenges/data/WorldBossData.h"
#include "challenges/ui/KingRewardInfoPanel.h"
#include "content/Languages.h"
#include "content/LocalizationText.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "guilds/GuildActivityQuestManager.h"
#include "guilds/data/GuildActivityQuestGuildRankData.h"
#include "guilds/data/GuildActivityQuestMemberRankData.h"
#include "guilds/data/GuildActivityQuestRewardStaticData.h"
#include "guilds/data/GuildActivityQuest_MemberInfo.h"
#include "guilds/data/GuildBossData.h"
#include "guilds/data/GuildBossRewardStaticData.h"
#include "items/data/DropManagerStaticData.h"
#include "rooms/KingRankDataList.h"
#include "rooms/MatchRoomManager.h"
#include "support/client/DemoTables.h"
#include "support/client/KnownAccountPlayTest.h"
#include "support/client/ScreenTest.h"

namespace {

using Game::KingRewardInfoPanel;
using RewardType = KingRewardInfoPanel::ERewardType;

// The rank reward pop-up on the main canvas of the whole client logged in to the known account, over small reward
// tables: week bands up to 2, 4, 8 and 16 (16 twice, the second from fight value 4000), single rows of fight value 1000
// and 5000, guild activity brackets 1, 2-3, 4-10 for both rankings and a boss scene "B1" with bands 1 and 2-3. Labels
// are the rows' own texts (untranslated keys show as themselves).
class KingRewardInfoPanelTest : public gc_test::ScreenTestOn<gc_test::KnownAccountPlayTest> {
protected:
    // The demo tables go in first and the forced fills after them, so the rows written here are
    // the ones that stand. Without a login the set-up stops at once, since the tests work on the
    // account's own data.
    void SetUp() override {
        ASSERT_TRUE(loggedIn);
        gc_test::LoadDemoTables();
        Game::LocalizationText::SetCurrentLanguage(Game::Languages::ENG);
        // Rank is the last rank of a band, which begins after the band before it: the rows 2 and 4
        // make the second cover 3..4. Fight values bound the rows in the same way, so the two rows
        // of 16 meet at 4000.
        Game::KingPVPRewardStaticData::InitStaticData("Type,Rank,FightValue,DropID,RankDisplay\n"
                                                      "Week,2,1,,W2\nWeek,4,1,,W4\nWeek,8,1,,W8\n"
                                                      "Week,16,4000,,W16\nWeek,16,9000,,W16hi\n"
                                                      "Single,1,1000,,S1000\nSingle,1,5000,,S5000\n",
                                                      true);
        Game::GuildActivityQuestRewardStaticData::InitStaticData(
            "Rank,RankEnd,Type,ItemID_1,Count_1,ItemID_2,Count_2,ItemID_3,Count_3,ItemID_4,Count_4,ItemID_5,Count_5,"
            "RankString\n"
            "1,1,0,20,5,,0,,0,,0,,0,G1\n2,3,0,20,3,,0,,0,,0,,0,G2_3\n4,10,0,20,1,,0,,0,,0,,0,G4_10\n"
            "1,1,1,20,5,,0,,0,,0,,0,W1\n2,3,1,20,3,,0,,0,,0,,0,W2_3\n4,10,1,20,1,,0,,0,,0,,0,W4_10\n",
            true);
        // Rank is again the last rank of a band: 1 and 3 make the bands 1 and 2-3. The late and
        // kill drop cells are blank, so a late finish gives no drops.
        Game::GuildBossRewardStaticData::InitStaticData("Rank,Scene,OnTime,DropID_OnTime,DropID_NoOnTime,KillDropID,"
                                                        "RankDisplay\n"
                                                        "1,B1,2,DROP_START,,,B1st\n3,B1,2,DROP_STAGE_1,,,B2_3\n",
                                                        true);
        // 3000 lies below the 4000 of the first band of 16 and between the single rows of 1000 and
        // 5000, so both fight value filters have a row to leave out.
        Info().FightValue = 3000;
    }

    // The panel arrives through a callback, possibly frames later, so the helper steps until it
    // does or the wait of 10 runs out. A timeout returns null, which callers assert on before use.
    // The two further frames give the list time to build its cells.
    KingRewardInfoPanel* Show(RewardType type) {
        KingRewardInfoPanel* shown = nullptr;
        KingRewardInfoPanel::ShowPanel(type, [&](KingRewardInfoPanel* panel) { shown = panel; });
        EXPECT_TRUE(StepUntilReal([&] { return shown != nullptr; }, 10));
        Step(2);
        return shown;
    }
    // The guild activity brackets as the guild activity quest page opens them: by key, the guild manager's rank asked
    // at each fill.
    KingRewardInfoPanel* ShowGuildQuest(bool world) {
        const RewardType type = world ? RewardType::GulidQuestRank_World : RewardType::GulidQuestRank_Guild;
        EXPECT_TRUE(Game::OpenScreen(Game::GuildQuestRewardsScreen, {.world = world, .rank = [this, world] {
                                                                         return GuildQuests().RewardRank(world);
                                                                     }}));
        KingRewardInfoPanel* shown = nullptr;
        EXPECT_TRUE(StepUntilReal(
            [&] {
                // Live can still give the panel of an earlier show, so type and active state must
                // match too before the wait ends.
                shown = KingRewardInfoPanel::Live();
                return shown && shown->RewardType == type && shown->gameObject().activeSelf();
            },
            10));
        Step(2);
        return shown;
    }
    // The labels of the cells on show, in list order, with "*" after the marked ones.
    static std::vector<std::string> Cells(KingRewardInfoPanel& panel) {
        std::vector<std::string> out;
        eng::ui::RecyclingList* list = panel.ScrollRect.Get();
        if (!list) return out;
        for (int i = 0; i < list->totalCount(); ++i) {
            eng::GameObject* cell = list->CellFor(i);
            // The list recycles its cells, so an index without a live cell is passed over and the
            // result covers the cells that exist.
            if (!cell) continue;
            eng::GameObject* rank = cell->FindDescendant("Rank");
            eng::GameObject* select = cell->FindDescendant("Select");
            std::string label = rank && rank->GetComponent<eng::ui::Text>() ? rank->GetComponent<eng::ui::Text>()->text
                                                                            : std::string("?");
            if (select && select->activeSelf()) label += "*";
            out.push_back(label);
        }
        return out;
    }
    // Given by reference, so the rankings a test stores here are the ones the panel reads.
    Game::GuildActivityQuestManager& GuildQuests() { return *Account().GuildActivityQuestManager; }
};

struct RewardTitleCase {
    RewardType type;
    const char* key;
};
// The panel is not closed between types, so each round also checks that a new type replaces the
// title of the last.
TEST_F(KingRewardInfoPanelTest, EachTypeShowsItsTitleAndAIPVPFallsBackToTheRankTitle) {
    const RewardTitleCase cases[] = {
        {RewardType::King, KingRewardInfoPanel::WeekRankTextID},
        {RewardType::BossGuild, KingRewardInfoPanel::WeekRankTextID},
        {RewardType::WorldBoss, KingRewardInfoPanel::RankTextID},
        {RewardType::AIPVP, KingRewardInfoPanel::RankTextID},
        {RewardType::PVP1V1, KingRewardInfoPanel::WeekRankTextID},
        {RewardType::GulidQuestRank_Guild, KingRewardInfoPanel::RankTextID},
        {RewardType::GulidQuestRank_World, KingRewardInfoPanel::RankTextID},
        {RewardType::Abyss, KingRewardInfoPanel::WeekRankTextID},
    };
    // Absence from the map is what sends this type to the fallback title; with an entry, the
    // fallback would go untested.
    EXPECT_EQ(KingRewardInfoPanel::TypeTitleMap().count(RewardType::AIPVP), 0u);
    for (const auto& c : cases) {
        KingRewardInfoPanel* panel = Show(c.type);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->Title->text, Game::LocalizationText::Get(c.key)) << static_cast<int>(c.type);
        EXPECT_TRUE(KingRewardInfoPanel::IsPanelShow());
        EXPECT_EQ(panel->RewardType, c.type);
    }
    KingRewardInfoPanel::ClosePanel();
    Step(3);
    EXPECT_FALSE(KingRewardInfoPanel::IsPanelShow());
}

struct RewardKingCase {
    int score; // -1: no king ranking held
    std::vector<std::string> cells;
};
// The table runs 2, 4, 8, 16 and the list shows it reversed. A held ranking with score 0 marks
// nothing, just like no ranking, while 2500 lands in the band 5..8.
TEST_F(KingRewardInfoPanelTest, KingRowsShowHighestBandFirstAndMarkTheScoreLevel) {
    // Fight value 3000: the second band of 16 starts at 4000 and is left out; week rows are not dropped by their
    // own fight value. 650 is level 3, in the band 3..4.
    const RewardKingCase cases[] = {
        {-1, {"W16", "W8", "W4", "W2"}},
        {0, {"W16", "W8", "W4", "W2"}},
        {650, {"W16", "W8", "W4*", "W2"}},
        {2500, {"W16", "W8*", "W4", "W2"}},
    };
    for (const auto& c : cases) {
        auto& matches = *Account().MatchRoomManager;
        // Dropped in each round, so the score of one case cannot mark a band in the next.
        matches.WorldKingRankDatas.reset();
        if (c.score >= 0) {
            matches.WorldKingRankDatas = std::make_shared<Game::KingRankDataList>();
            matches.WorldKingRankDatas->MyData->Score = c.score;
        }
        KingRewardInfoPanel* panel = Show(RewardType::King);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(Cells(*panel), c.cells) << "score " << c.score;
    }
}

// Opening the king type lists the week rows; the switch to single rows refills the same panel. At
// fight value 3000 the row of 1000 falls away and the row of 5000 stays.
TEST_F(KingRewardInfoPanelTest, SingleRowsBelowTheFightValueAreLeftOut) {
    KingRewardInfoPanel* panel = Show(RewardType::King);
    ASSERT_NE(panel, nullptr);
    panel->OnSingleReward();
    Step(2);
    EXPECT_EQ(Cells(*panel), (std::vector<std::string>{"S5000"}));
}

TEST_F(KingRewardInfoPanelTest, GuildActivityBracketsKeepTableOrderAndMarkTheSharedRank) {
    // Without the rankings nothing is marked.
    KingRewardInfoPanel* panel = ShowGuildQuest(false);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Cells(*panel), (std::vector<std::string>{"G1", "G2_3", "G4_10"}));
    ASSERT_EQ(panel->_KingRewardItemInfoList.size(), 3u);
    // Only the first item pair of the row is filled; the blank pairs with count 0 add no entry to
    // the map.
    EXPECT_EQ(panel->_KingRewardItemInfoList[0].Reward, (std::map<std::string, int>{{"20", 5}}));

    // The player at 40 among 50, 40, 40, 30 shares rank 2.
    auto ranking = std::make_shared<Game::GuildActivityQuestMemberRankData>();
    // One member stands above the score of 40, so both who hold it rank 2, and the 30 ranks 4.
    for (const int score : {50, 40, 40, 30}) {
        auto member = std::make_shared<Game::GuildActivityQuest_MemberInfo>();
        member->Score = score;
        ranking->List.push_back(member);
    }
    GuildQuests().GuildActivityQuestRankData = ranking;
    // The player's own score is held apart from the list; the rank comes from setting one against
    // the other.
    GuildQuests().GuildActivityQuest_MemberInfo = std::make_shared<Game::GuildActivityQuest_MemberInfo>();
    GuildQuests().GuildActivityQuest_MemberInfo->Score = 40;
    panel = ShowGuildQuest(false);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Cells(*panel), (std::vector<std::string>{"G1", "G2_3*", "G4_10"}));

    // The world view marks the server's rank of the guild, whatever the list holds.
    auto world = std::make_shared<Game::GuildActivityQuestGuildRankData>();
    // The list in this record is left unfilled; rank 7 alone picks the bracket 4-10.
    world->MyRank = 7;
    GuildQuests().GuildActivityQuestGuildRankData = world;
    panel = ShowGuildQuest(true);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Cells(*panel), (std::vector<std::string>{"W1", "W2_3", "W4_10*"}));
}

TEST_F(KingRewardInfoPanelTest, BossRewardsListTheScenesBandsBestFirstAndMarkTheWorldBossRank) {
    KingRewardInfoPanel* panel = Show(RewardType::WorldBoss);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Cells(*panel).empty()) << "the world boss type lists nothing of its own";

    auto boss = std::make_shared<Game::WorldBossData>();
    boss->Info->Scene = "B1";
    auto damage = std::make_shared<Game::PlayerWorldBossDamage>();
    // The account ID ties the damage record to the player, and its rank 2 falls in the band 2-3.
    damage->AID = Info().ID();
    damage->Damage = 10;
    damage->Rank = 2;
    boss->Damages.push_back(damage);
    // The flag says whether the boss fell in time and so picks between the on-time and the late
    // drop column.
    panel->OnGuildBossReward(boss, true);
    Step(2);
    EXPECT_EQ(Cells(*panel), (std::vector<std::string>{"B1st", "B2_3*"}));
    EXPECT_EQ(panel->_KingRewardItemInfoList.front().Reward, (std::map<std::string, int>{{"1", 500}, {"7001", 2}}));

    // A guild boss marks no band; a late finish shows the late drops (none here).
    auto guildBoss = std::make_shared<Game::GuildBossData>();
    guildBoss->Info->Scene = "B1";
    panel->OnGuildBossReward(guildBoss, false);
    Step(2);
    EXPECT_EQ(Cells(*panel), (std::vector<std::string>{"B1st", "B2_3"}));
    EXPECT_TRUE(panel->_KingRewardItemInfoList.front().Reward.empty());

    // A scene without bands empties the list; no record changes nothing.
    boss->Info->Scene = "NoSuchScene";
    panel->OnGuildBossReward(boss, true);
    Step(2);
    EXPECT_TRUE(panel->_KingRewardItemInfoList.empty());
    panel->OnGuildBossReward(std::shared_ptr<Game::WorldBossData>(), true);
    EXPECT_TRUE(panel->_KingRewardItemInfoList.empty());
}

TEST_F(KingRewardInfoPanelTest, TheBossDropsAreThoseOfTheScenesLastBand) {
    // The table keeps a scene's bands worst first, so the last is the best band.
    auto boss = std::make_shared<Game::GuildBossData>();
    boss->Info->Scene = "B1";
    // Band 1 stands last, so the drops are those of DROP_START: 500 of item 1 and 2 of item 7001.
    // No panel needs to be open for this.
    EXPECT_EQ(KingRewardInfoPanel::GetRankItemDrops_ByGuildBoss(boss, true),
              (std::map<std::string, int>{{"1", 500}, {"7001", 2}}));
    EXPECT_TRUE(KingRewardInfoPanel::GetRankItemDrops_ByGuildBoss(boss, false).empty());
    boss->Info->Scene = "NoSuchScene";
    EXPECT_TRUE(KingRewardInfoPanel::GetRankItemDrops_ByGuildBoss(boss, true).empty());
    // The null pointer is typed, because the call takes guild boss and world boss records and
    // needs a type to go by. No record gives no drops.
    EXPECT_TRUE(
        KingRewardInfoPanel::GetRankItemDrops_ByGuildBoss(std::shared_ptr<Game::WorldBossData>(), true).empty());
}

} // namespace
