#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "account/AccountData.h"
#include "account/AccountManager.h"
#include "character/AttributeStaticData.h"
#include "character/CharacterStaticData.h"
#include "guilds/GuildBossContainer.h"
#include "guilds/GuildBossInfo.h"
#include "guilds/GuildBossManager.h"
#include "guilds/GuildBossRankings.h"
#include "guilds/GuildBossRewardStaticData.h"
#include "guilds/GuildManager.h"
#include "net/http/WWWError.h"
#include "progression/SceneStaticData.h"
#include "support/client/AccountServerTest.h"

namespace {

using Game::GuildBossInfo;
using Game::GuildBossManager;
using Game::GuildBossRewardStaticData;
using Game::WWWError;

class GuildBossRewardTest : public ::testing::Test {
protected:
    void SetUp() override { GuildBossRewardStaticData::Clear(); }
    void TearDown() override { GuildBossRewardStaticData::Clear(); }
    static void Rows(const std::string& rows) {
        GuildBossRewardStaticData::InitStaticData("Rank,Scene,OnTime,DropID_OnTime,DropID_NoOnTime\n" + rows, true);
    }
};

TEST_F(GuildBossRewardTest, RankBandsRunFromOneToEachRowsRankPerScene) {
    Rows("10,A,2,,\n1,A,2,,\n5,B,3,,\n3,A,2,,\n");
    std::vector<std::tuple<std::string, int, int>> bands;
    for (const auto& row : GuildBossRewardStaticData::Rows())
        bands.emplace_back(row->Scene, row->MinRank, row->Rank);
    // Worst band first (the two rank-5 and rank-3 rows of different scenes keep their own bands).
    EXPECT_EQ(bands,
              (std::vector<std::tuple<std::string, int, int>>{{"A", 4, 10}, {"B", 1, 5}, {"A", 2, 3}, {"A", 1, 1}}));
    struct Case {
        const char* scene;
        int rank;
        int band; // the Rank of the row found; 0: none
    };
    for (const Case c : {Case{"A", 1, 1}, Case{"A", 2, 3}, Case{"A", 3, 3}, Case{"A", 4, 10}, Case{"A", 10, 10},
                         Case{"A", 11, 0}, Case{"B", 1, 5}, Case{"B", 6, 0}, Case{"A", 0, 0}, Case{"C", 1, 0}}) {
        const auto row = GuildBossRewardStaticData::GetKillBossRewardDrop(c.scene, c.rank);
        EXPECT_EQ(row ? row->Rank : 0, c.band) << c.scene << " " << c.rank;
    }
    for (const auto& row : GuildBossRewardStaticData::Rows())
        EXPECT_FALSE(row->CheckInRank(-1));
    EXPECT_FALSE(GuildBossRewardStaticData::GetRewardDropItems("A", 11, true, ""));
}

TEST_F(GuildBossRewardTest, OnTimeCountsTheHoursBeforeTheLastFiveMinutes) {
    const auto start = *eng::DateTime::FromYMDHMS(2026, 3, 2, 10, 0, 0);
    struct Case {
        const char* rows;
        double seconds;
        bool onTime;
    };
    for (const Case c : {Case{"1,A,2,,\n", 2 * 3600 + 5 * 60, true}, Case{"1,A,2,,\n", 2 * 3600 + 5 * 60 + 1, false},
                         Case{"", 5 * 60, true}, Case{"", 5 * 60 + 1, false}}) {
        Rows(c.rows);
        EXPECT_EQ(GuildBossRewardStaticData::IsSceneOnTime("A", start, start.AddSeconds(c.seconds)), c.onTime)
            << c.rows << " " << c.seconds;
    }
    EXPECT_EQ(GuildBossRewardStaticData::GetRewardOnTimeValue("Z"), 0);
}

TEST(GuildBossInfoTest, AMissingSceneHasTheFallbackHP) {
    GuildBossInfo info;
    info.Scene = "NoSuchScene";
    info.Damage = 1000;
    EXPECT_EQ(info.BossMaxHP(), GuildBossInfo::sMaxHP);
    EXPECT_EQ(info.NowHP(), GuildBossInfo::sMaxHP - 1000);
}

TEST(GuildBossInfoTest, ATieGoesToTheEarlierStart) {
    GuildBossInfo own;
    GuildBossInfo rival;
    own.NowScore = rival.NowScore = 500;
    own.StartTime = *eng::DateTime::FromYMDHMS(2026, 3, 2, 10, 0, 0);
    rival.StartTime = own.StartTime.AddSeconds(1);
    EXPECT_TRUE(own.IsWin(&rival));
    EXPECT_FALSE(rival.IsWin(&own));
    EXPECT_FALSE(own.IsWin(&own)) << "the same start is no win";
    EXPECT_TRUE(own.IsWin(nullptr));
    rival.NowScore = 501;
    EXPECT_FALSE(own.IsWin(&rival));
}

TEST(GuildBossContainerTest, AnUpdateOfTheCurrentSceneReplacesTheOwnSideAndItsDamages) {
    Game::GuildBossContainer container;
    container.Data = std::make_shared<Game::GuildBossData>();
    container.Data->Info->Scene = "Gboss2";
    container.Data->Damages.push_back(std::make_shared<Game::PlayerPVEBossDamage>());
    container.Data->EnemyDamages.push_back(std::make_shared<Game::PlayerPVEBossDamage>());
    const auto before = container.Data->Info;

    auto other = std::make_shared<GuildBossInfo>();
    other->Scene = "Gboss3";
    container.OnGuildBossInfoUpdate(other);
    EXPECT_EQ(container.Data->Info, before);
    EXPECT_EQ(container.Data->Damages.size(), 1U);

    auto same = std::make_shared<GuildBossInfo>();
    same->Scene = "Gboss2";
    same->Damage = 77;
    container.OnGuildBossInfoUpdate(same);
    EXPECT_EQ(container.Data->Info, same);
    EXPECT_TRUE(container.Data->Damages.empty());
    EXPECT_EQ(container.Data->EnemyDamages.size(), 1U) << "the rival's rows stay";
}

// A chain of three boss scenes with bosses of 1000, 2500 and 4000 HP, and a scene without a boss character.
class GuildBossScoreTest : public gc_test::AccountServerTest {
protected:
    void SetUp() override {
        Game::AttributeStaticData::InitStaticData("ID,MAX_HP\nGA1,1000\nGA2,2500\nGA3,4000\n", true);
        Game::CharacterStaticData::InitStaticData("ID,ATTRIBUTE_ID\nGC1,GA1\nGC2,GA2\nGC3,GA3\n", true);
        Game::SceneStaticData::InitStaticData("ID,BossID\nGboss1,GC1\nGboss2,GC2\nGboss3,GC3\nGbossX,GCX\n", true);
    }
    const std::vector<std::string> chain{"Gboss1", "Gboss2", "Gboss3"};
};

TEST_F(GuildBossScoreTest, TheScoreIsTheBeatenBossesHPPlusTheDamageOnTheCurrentOne) {
    GuildBossInfo info;
    info.Damage = 300;
    struct Case {
        const char* scene;
        std::int64_t score;
        std::int64_t maxHP;
        const char* next;
    };
    for (const Case c : {Case{"Gboss1", 300, 1000, "Gboss2"}, Case{"Gboss2", 1300, 2500, "Gboss3"},
                         Case{"Gboss3", 3800, 4000, ""}, Case{"GbossX", 7800, GuildBossInfo::sMaxHP, ""}}) {
        info.Scene = c.scene;
        EXPECT_EQ(info.GetNowScore(chain), c.score) << c.scene;
        EXPECT_EQ(info.BossMaxHP(), c.maxHP) << c.scene;
        EXPECT_EQ(info.GetNextLevelScene(chain), c.next) << c.scene;
    }
    EXPECT_EQ(GuildBossInfo::GetAllBossHP(chain), 7500);
    EXPECT_EQ(GuildBossInfo::GetAllBossHP({"Gboss1", "GbossX"}), 1000) << "a missing boss adds nothing";
}

// The known account's guild races on the devserver; an unknown boss scene has no ranking there.
class GuildBossRequestsTest : public gc_test::RequestsServerTest {
protected:
    GuildBossManager& Bosses() { return *account->GuildBossManager; }
    std::pair<std::shared_ptr<WWWError>, std::shared_ptr<Game::GuildBossRankings>> Ranking(const std::string& scene) {
        std::pair<std::shared_ptr<WWWError>, std::shared_ptr<Game::GuildBossRankings>> out;
        bool called = false;
        Bosses().QueryGuildBossRanking(scene, [&](auto error, auto reply) {
            out = {error, reply};
            called = true;
        });
        EXPECT_TRUE(WaitFor([&] { return called; }));
        return out;
    }
};

TEST_F(GuildBossRequestsTest, ARankingIsAskedOncePerSceneWithinTheCoolDownEvenWhenItFails) {
    const auto first = Ranking("NoScene");
    EXPECT_TRUE(first.first) << "the failure reaches the caller";
    EXPECT_FALSE(first.second);
    EXPECT_EQ(SentTo(GuildBossManager::QueryGuildBossRankingRoute).size(), 1U);

    const auto blocked = Ranking("NoScene");
    EXPECT_FALSE(blocked.first);
    ASSERT_TRUE(blocked.second);
    EXPECT_TRUE(blocked.second->Guilds.empty());
    EXPECT_EQ(SentTo(GuildBossManager::QueryGuildBossRankingRoute).size(), 1U) << "no request in the cool-down";

    const auto free = Ranking("Gboss2");
    EXPECT_FALSE(free.first);
    ASSERT_TRUE(free.second);
    EXPECT_EQ(free.second->Guilds.size(), 2U) << "both guilds race";
    const auto sent = SentTo(GuildBossManager::QueryGuildBossRankingRoute);
    ASSERT_EQ(sent.size(), 2U) << "another scene is free";
    EXPECT_EQ(sent[1].value("Scene", ""), "Gboss2");

    // Past the stored time the scene is asked again.
    Bosses().QueryGuildBossCDTimeMap["NoScene"] = Game::TimeHelper::NowTime().AddSeconds(-1);
    Ranking("NoScene");
    EXPECT_EQ(SentTo(GuildBossManager::QueryGuildBossRankingRoute).size(), 3U);
}

TEST_F(GuildBossRequestsTest, TheRaceReplacesTheContainerAndADamageUpdateReachesIt) {
    std::shared_ptr<Game::GuildBossContainer> given;
    bool called = false;
    Bosses().QueryGuildBossDatas([&](auto, auto container) {
        given = container;
        called = true;
    });
    ASSERT_TRUE(WaitFor([&] { return called; }));
    ASSERT_TRUE(given && given->Data && given->Data->Info && given->Data->Enemy);
    EXPECT_EQ(account->AccountData->GuildBossContainer, given);
    EXPECT_EQ(given->Data->Info->Guild, "G1");
    EXPECT_EQ(given->Data->Enemy->Guild, "G2") << "the rival";
    EXPECT_EQ(given->Data->Info->Scene, "Gboss1");

    const auto error = Await<std::shared_ptr<WWWError>>(
        [&](auto done) { Bosses().GM_GuildBossDamage("Gboss1", 250, [done](auto e) { done(e); }); });
    ASSERT_FALSE(error);
    EXPECT_EQ(given->Data->Info->Damage, 250);
}

TEST_F(GuildBossRequestsTest, AFailedRaceQueryKeepsTheHeldContainerAndCallsBackWithoutError) {
    ASSERT_EQ(Await<std::shared_ptr<WWWError>>(
                  [&](auto done) { account->GuildManager->LeaveGuild([done](auto e) { done(e); }); }),
              nullptr);
    const auto held = account->AccountData->GuildBossContainer;
    ASSERT_TRUE(held);
    bool called = false;
    std::shared_ptr<WWWError> error = std::make_shared<WWWError>();
    std::shared_ptr<Game::GuildBossContainer> given;
    Bosses().QueryGuildBossDatas([&](auto e, auto container) {
        called = true;
        error = e;
        given = container;
    });
    ASSERT_TRUE(WaitFor([&] { return called; }));
    EXPECT_FALSE(error);
    EXPECT_EQ(given, held);
    EXPECT_EQ(account->AccountData->GuildBossContainer, held);
}

} // namespace
