/*
 * Checks the rules of the guild boss race from the bottom up: reward bands and time limits, the
 * score and HP of a side, the container that holds the race, and the requests that change it. The
 * lower tests load small tables through static data and call the rules directly. The request tests
 * run the same rules against the development server over the resource tables, where damage moves
 * the race along its chain of bosses and a new race query replaces the container held in the
 * account data. Static tables outlast a test, so a fixture loads what it needs before its tests
 * read them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "activities/data/ActivityData.h"
#include "activities/data/ActivityStaticData.h"
#include "character/data/AttributeStaticData.h"
#include "character/data/CharacterStaticData.h"
#include "devserver/DevTables.h"
#include "guilds/GuildBossManager.h"
#include "guilds/GuildBossRankings.h"
#include "guilds/GuildManager.h"
#include "guilds/data/GuildBossContainer.h"
#include "guilds/data/GuildBossInfo.h"
#include "guilds/data/GuildBossRewardStaticData.h"
#include "guilds/data/GuildData.h"
#include "net/http/WWWError.h"
#include "progression/data/SceneStaticData.h"
#include "support/SourceDir.h"
#include "support/client/AccountServerTest.h"

namespace {

using Game::GuildBossInfo;
using Game::GuildBossManager;
using Game::GuildBossRewardStaticData;
using Game::WWWError;

// The reward rows are static, so they are cleared on both sides of a test: neither rows from
// elsewhere nor the ones loaded here may reach another test.
class GuildBossRewardTest : public ::testing::Test {
protected:
    void SetUp() override { GuildBossRewardStaticData::Clear(); }
    void TearDown() override { GuildBossRewardStaticData::Clear(); }
    // Puts the header in front, so callers write rows only. A call has to replace the rows of the
    // one before: the on-time test loads a row for "A", then none, and expects the first limit to
    // be gone.
    static void Rows(const std::string& rows) {
        GuildBossRewardStaticData::InitStaticData("Rank,Scene,OnTime,DropID_OnTime,DropID_NoOnTime\n" + rows, true);
    }
};

// A band starts one past the next better rank of the same scene. Scene A has 1, 3 and 10, which
// gives 1-1, 2-3 and 4-10; the 5 of scene B stands alone and gives 1-5. The rows are loaded out of
// order, so the bands depend on sorting and not on the order in the table.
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
    // Tries the edges of the bands: 3 is the last rank of 2-3 and 4 the first of 4-10. Rank 0,
    // rank 11 in A, rank 6 in B and a scene without rows find nothing, so callers must expect a
    // null row.
    for (const Case c : {Case{"A", 1, 1}, Case{"A", 2, 3}, Case{"A", 3, 3}, Case{"A", 4, 10}, Case{"A", 10, 10},
                         Case{"A", 11, 0}, Case{"B", 1, 5}, Case{"B", 6, 0}, Case{"A", 0, 0}, Case{"C", 1, 0}}) {
        const auto row = GuildBossRewardStaticData::GetKillBossRewardDrop(c.scene, c.rank);
        EXPECT_EQ(row ? row->Rank : 0, c.band) << c.scene << " " << c.rank;
    }
    for (const auto& row : GuildBossRewardStaticData::Rows())
        EXPECT_FALSE(row->CheckInRank(-1));
    EXPECT_FALSE(GuildBossRewardStaticData::GetRewardDropItems("A", 11, true, ""));
}

// The limit is the row's hours plus 300 seconds, with the end included: 2 hours give 7,500 s, so
// 7,500 is on time and 7,501 is late. Without a row the hours count as 0, and 300 s is the last
// moment on time.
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

// An unknown scene does not fail; it falls back to a fixed HP, and damage is taken off that as
// usual.
TEST(GuildBossInfoTest, AMissingSceneHasTheFallbackHP) {
    GuildBossInfo info;
    info.Scene = "NoSuchScene";
    info.Damage = 1000;
    EXPECT_EQ(info.BossMaxHP(), GuildBossInfo::sMaxHP);
    EXPECT_EQ(info.NowHP(), GuildBossInfo::sMaxHP - 1000);
}

// The score is compared first and the start time only on a tie. At 500 each, the side that started
// one second earlier wins, and equal starts give neither side a win. With no rival the side wins.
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
    // The own side still has the earlier start here, so this shows that one point more outweighs
    // it.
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
    // An update for a scene other than the one being fought is dropped: the info object and the
    // damage row both stay.
    container.OnGuildBossInfoUpdate(other);
    EXPECT_EQ(container.Data->Info, before);
    EXPECT_EQ(container.Data->Damages.size(), 1U);

    auto same = std::make_shared<GuildBossInfo>();
    same->Scene = "Gboss2";
    same->Damage = 77;
    // The container takes over the very object it is given, as the pointer comparison shows, so
    // later changes to that object are seen through the container. The own damage rows are emptied
    // because they belonged to the replaced info.
    container.OnGuildBossInfoUpdate(same);
    EXPECT_EQ(container.Data->Info, same);
    EXPECT_TRUE(container.Data->Damages.empty());
    EXPECT_EQ(container.Data->EnemyDamages.size(), 1U) << "the rival's rows stay";
}

// A guild boss activity whose chain, in its scene order (MinLevel), is Gboss1, Gboss2, GbossX (no boss character)
// and Gboss3, with bosses of 1000, 2500 and 4000 HP; Gboss4 is switched off, Other1 belongs to another activity.
class GuildBossScoreTest : public gc_test::AccountServerTest {
protected:
    // A boss's HP is found over three tables: the scene names a character, the character names an
    // attribute row, and that holds MAX_HP, as in Gboss1 to GC1 to GA1 to 1000. GCX has no
    // character row, so GbossX ends up with the fallback HP.
    void SetUp() override {
        Game::AttributeStaticData::InitStaticData("ID,MAX_HP\nGA1,1000\nGA2,2500\nGA3,4000\n", true);
        Game::CharacterStaticData::InitStaticData("ID,ATTRIBUTE_ID\nGC1,GA1\nGC2,GA2\nGC3,GA3\n", true);
        Game::ActivityStaticData::InitStaticData("ID,Type,Count,ResetCosts\nACT_GB,Gboss,3,10-20\nACT_O,Element,1,\n",
                                                 true);
        // The rows are listed out of order on purpose of the check: MinLevel, not the position in
        // the table, decides the order of the chain.
        Game::SceneStaticData::InitStaticData("ID,BossID,Activity,MinLevel,VERSION_SWITCH\n"
                                              "Gboss3,GC3,ACT_GB,30,\n"
                                              "GbossX,GCX,ACT_GB,25,\n"
                                              "Gboss2,GC2,ACT_GB,20,\n"
                                              "Gboss1,GC1,ACT_GB,10,\n"
                                              "Gboss4,GC1,ACT_GB,40,NoSuchSwitch\n"
                                              "Other1,GC1,ACT_O,1,\n",
                                              true);
    }
    static std::shared_ptr<Game::ActivityStaticData> GuildBoss() {
        return Game::ActivityStaticData::GetStaticData("ACT_GB");
    }
    static std::shared_ptr<Game::SceneStaticData> Scene(const char* id) {
        return Game::SceneStaticData::GetStaticData(id);
    }
};

// With 300 damage, Gboss2 scores 1000 + 300 = 1300 and GbossX 1000 + 2500 + 300 = 3800. Gboss3
// scores 3800 as well, because the GbossX before it has no boss and adds nothing, not even the
// fallback HP. Gboss4 is switched off and therefore outside the chain: it scores its damage alone
// and has no next scene, though its own HP is still found.
TEST_F(GuildBossScoreTest, TheScoreIsTheBeatenBossesHPOfTheActivitysChainPlusTheDamageOnTheCurrentOne) {
    GuildBossInfo info;
    info.Damage = 300;
    struct Case {
        const char* scene;
        std::int64_t score;
        std::int64_t maxHP;
        const char* next;
    };
    for (const Case c : {Case{"Gboss1", 300, 1000, "Gboss2"}, Case{"Gboss2", 1300, 2500, "GbossX"},
                         Case{"GbossX", 3800, GuildBossInfo::sMaxHP, "Gboss3"}, Case{"Gboss3", 3800, 4000, ""},
                         Case{"Gboss4", 300, 1000, ""}, Case{"NoScene", 300, GuildBossInfo::sMaxHP, ""}}) {
        info.Scene = c.scene;
        EXPECT_EQ(info.GetNowScore(""), c.score) << c.scene;
        EXPECT_EQ(info.BossMaxHP(), c.maxHP) << c.scene;
        const auto next = info.GetNextLevelSceneStaticData("");
        EXPECT_EQ(next ? next->ID : "", c.next) << c.scene;
    }
    // The sum covers the whole chain whichever scene is current: 1000 + 2500 + 4000 = 7500, even
    // with the race on the first boss. A scene without a row leads to no chain, hence 0 below.
    info.Scene = "Gboss1";
    EXPECT_EQ(info.GetAllBossHP(""), 7500) << "a missing boss adds nothing, a switched-off scene is no part";
    info.Scene = "NoScene";
    EXPECT_EQ(info.GetAllBossHP(""), 0);
}

// Gboss2 has 2500 HP, so 2499 damage leaves 1 and it can still be played, while 2500 leaves 0 and
// it cannot.
TEST_F(GuildBossScoreTest, ABossCanBePlayedInItsOwnActivityAndSceneWhileItHasHPLeft) {
    GuildBossInfo info;
    info.Scene = "Gboss2";
    struct Case {
        std::int64_t damage;
        const char* activity;
        const char* scene;
        bool canPlay;
    };
    for (const Case c : {Case{0, "ACT_GB", "Gboss2", true}, Case{2499, "ACT_GB", "Gboss2", true},
                         Case{2500, "ACT_GB", "Gboss2", false}, Case{0, "ACT_O", "Gboss1", false}}) {
        info.Damage = c.damage;
        // The question can be asked for an activity or for a scene, and both forms have to agree
        // in these cases.
        EXPECT_EQ(info.CanPlay(*Game::ActivityStaticData::GetStaticData(c.activity)), c.canPlay) << c.damage;
        EXPECT_EQ(info.CanPlay(*Scene(c.scene)), c.canPlay) << c.damage << " " << c.scene;
    }
    // Back to full HP, so that the scene alone is the reason for the refusal.
    info.Damage = 0;
    EXPECT_FALSE(info.CanPlay(*Scene("Gboss1"))) << "another boss of the chain";
}

TEST_F(GuildBossScoreTest, TheActivityIsOpenWhileTheRacesCurrentBossOfItIsOpen) {
    Game::GuildBossContainer container;
    EXPECT_FALSE(container.IsActivitySceneOpen(*GuildBoss())) << "no race";
    // A race built from a scene row takes over that scene but starts closed; it has to be opened
    // before the activity counts as open.
    container.Data = std::make_shared<Game::GuildBossData>(*Scene("Gboss3"));
    EXPECT_FALSE(container.IsActivitySceneOpen(*GuildBoss())) << "closed";
    container.Data->Info->IsOpen = true;
    EXPECT_TRUE(container.IsActivitySceneOpen(*GuildBoss()));
    EXPECT_FALSE(container.IsActivitySceneOpen(*Game::ActivityStaticData::GetStaticData("ACT_O")));
    EXPECT_TRUE(container.IsSceneStarted("Gboss3"));
    // Gboss2 comes earlier in the chain, yet it does not count as started: the race's current
    // scene is the one that does.
    EXPECT_FALSE(container.IsSceneStarted("Gboss2"));
}

TEST_F(GuildBossScoreTest, AGuildBossActivityOffersOnlyTheRacesCurrentBoss) {
    Game::AccountData data;
    // The lambda holds the account data by reference, so the race put in below changes what the
    // next call lists.
    auto ids = [&](const Game::ActivityStaticData& activity) {
        std::vector<std::string> out;
        for (const auto& scene : activity.GetActivityScenes(data))
            out.push_back(scene->ID);
        return out;
    };
    EXPECT_EQ(ids(*GuildBoss()), (std::vector<std::string>{"Gboss1", "Gboss2", "GbossX", "Gboss3"})) << "no race";
    // With a race present, the four scenes of the chain shrink to the one being fought.
    data.GuildBossContainer->Data = std::make_shared<Game::GuildBossData>(*Scene("Gboss2"));
    EXPECT_EQ(ids(*GuildBoss()), (std::vector<std::string>{"Gboss2"}));
    EXPECT_EQ(ids(*Game::ActivityStaticData::GetStaticData("ACT_O")), (std::vector<std::string>{"Other1"}))
        << "another activity keeps its scenes";
}

TEST_F(GuildBossScoreTest, AnyGuildBossCanBePlayedWithPlaysLeftOrABuyBackLeft) {
    account->AccountData = std::make_shared<Game::AccountData>();
    auto& bosses = *account->GuildBossManager;
    // The list has one element even before there is a race, and that element is null, so callers
    // must test the element and not the size of the list.
    ASSERT_EQ(bosses.GetAllAvailableBossInfo().size(), 1U);
    EXPECT_FALSE(bosses.GetAllAvailableBossInfo()[0]) << "the one element is the race, none yet";
    EXPECT_FALSE(bosses.IsCanPlayAnyGuildBoss()) << "no race";
    account->AccountData->GuildBossContainer->Data = std::make_shared<Game::GuildBossData>(*Scene("Gboss1"));
    EXPECT_EQ(bosses.GetStartedBossInfos()[0], account->AccountData->GuildBossContainer->Data);
    EXPECT_FALSE(bosses.GetBossDataByScene(*Scene("Gboss1")));
    EXPECT_TRUE(bosses.IsCanPlayAnyGuildBoss()) << "no record: the activity's three plays";

    auto record = std::make_shared<Game::ActivityData>();
    record->Activity = "ACT_GB";
    account->AccountData->ActivityDatas.push_back(record);
    struct Case {
        int count;
        int retries;
        bool canPlay;
    };
    // The activity gives 3 plays and lists two reset costs, 10 and 20, so up to 2 buy-backs. With
    // 2 plays used one is left, even though both buy-backs are gone; with 3 used, 0 or 1 buy-backs
    // still leave a way in, and 2 do not.
    for (const Case c : {Case{2, 2, true}, Case{3, 0, true}, Case{3, 1, true}, Case{3, 2, false}}) {
        record->Count = c.count;
        record->RetryCount = c.retries;
        EXPECT_EQ(bosses.IsCanPlayAnyGuildBoss(), c.canPlay) << c.count << " " << c.retries;
    }
    account->AccountData->GuildBossContainer->Data->Info->Scene = "NoScene";
    // All plays are free again, which leaves the unknown scene as the only reason for the refusal.
    record->Count = 0;
    EXPECT_FALSE(bosses.IsCanPlayAnyGuildBoss()) << "a boss without a scene row";
}

// The known account's guild races on the devserver over the resources' tables (its Gboss1..3 chain of 1, 2.5 and
// 4 million HP); an unknown boss scene has no ranking there.
class GuildBossRequestsTest : public gc_test::RequestsServerTest {
protected:
    // The tables are loaded ahead of the base set-up, so that whatever it starts already finds
    // them.
    void SetUp() override {
        ASSERT_GT(devserver::DevTables::Load((gc_test::SourceDir() / "resources").string()), 20);
        RequestsServerTest::SetUp();
    }
    std::shared_ptr<Game::GuildBossContainer> Race() {
        std::shared_ptr<Game::GuildBossContainer> given;
        // A flag of its own marks the answer, because the container alone could not tell a missing
        // answer from a null one.
        bool called = false;
        Bosses().QueryGuildBossDatas([&](auto, auto container) {
            given = container;
            called = true;
        });
        EXPECT_TRUE(WaitFor([&] { return called; }));
        return given;
    }
    // Waits for the server and returns its error. Null means the damage was accepted, which is why
    // tests assert that the result is false.
    std::shared_ptr<WWWError> Damage(const std::string& scene, int damage) {
        return Await<std::shared_ptr<WWWError>>(
            [&](auto done) { Bosses().GM_GuildBossDamage(scene, damage, [done](auto e) { done(e); }); });
    }
    GuildBossManager& Bosses() { return *account->GuildBossManager; }
    // Returns the error and the reply together, since a call held back by the cool-down is
    // recognised by having no error and an empty reply.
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

// The cool-down is kept per scene and starts with the request, whatever its outcome. The running
// count of requests follows from that: 1 after the first, still 1 for the blocked repeat, 2 for
// another scene and 3 once the stored time has passed.
TEST_F(GuildBossRequestsTest, ARankingIsAskedOncePerSceneWithinTheCoolDownEvenWhenItFails) {
    const auto first = Ranking("NoScene");
    EXPECT_TRUE(first.first) << "the failure reaches the caller";
    EXPECT_FALSE(first.second);
    EXPECT_EQ(SentTo(GuildBossManager::QueryGuildBossRankingRoute).size(), 1U);

    // A blocked call is still answered, with no error and a reply that is not null but lists no
    // guilds, so the earlier failure is not reported a second time.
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
    const auto given = Race();
    ASSERT_TRUE(given && given->Data && given->Data->Info && given->Data->Enemy);
    EXPECT_EQ(account->AccountData->GuildBossContainer, given);
    EXPECT_EQ(given->Data->Info->Guild, "G1");
    EXPECT_EQ(given->Data->Enemy->Guild, "G2") << "the rival";
    EXPECT_EQ(given->Data->Info->Scene, "Gboss1");

    ASSERT_FALSE(Damage("Gboss1", 250));
    // No new race query was made, so the damage has reached the container already held through the
    // update alone.
    EXPECT_EQ(given->Data->Info->Damage, 250);
}

TEST_F(GuildBossRequestsTest, AFailedRaceQueryKeepsTheHeldContainerAndCallsBackWithoutError) {
    // An account without a guild has no race to ask for, which is what makes the query below fail.
    ASSERT_EQ(Await<std::shared_ptr<WWWError>>(
                  [&](auto done) { account->GuildManager->LeaveGuild([done](auto e) { done(e); }); }),
              nullptr);
    const auto held = account->AccountData->GuildBossContainer;
    ASSERT_TRUE(held);
    bool called = false;
    // Starts as a real error, so finding it null afterwards proves that the callback handed over
    // null.
    std::shared_ptr<WWWError> error = std::make_shared<WWWError>();
    std::shared_ptr<Game::GuildBossContainer> given;
    Bosses().QueryGuildBossDatas([&](auto e, auto container) {
        called = true;
        error = e;
        given = container;
    });
    ASSERT_TRUE(WaitFor([&] { return called; }));
    EXPECT_FALSE(error);
    // On failure the callback gets the container already held, so a caller cannot tell from its
    // arguments that the data is old.
    EXPECT_EQ(given, held);
    EXPECT_EQ(account->AccountData->GuildBossContainer, held);
}

TEST_F(GuildBossRequestsTest, ABeatenBossHandsTheRaceToTheNextAndTheScoreCountsIt) {
    ASSERT_TRUE(Race());
    // 400,000 and 600,000 add up to exactly the 1,000,000 HP of Gboss1, so the second hit beats it
    // and the race moves on to Gboss2 with its damage back at 0.
    ASSERT_FALSE(Damage("Gboss1", 400'000));
    ASSERT_FALSE(Damage("Gboss1", 600'000));
    auto race = Race();
    ASSERT_TRUE(race && race->Data && race->Data->Info);
    // Refers into this race object, so it may be used only until race is assigned again further
    // down.
    const auto& own = *race->Data->Info;
    EXPECT_EQ(own.Scene, "Gboss2");
    EXPECT_EQ(own.Damage, 0);
    EXPECT_EQ(own.NowScore, 1'000'000);
    EXPECT_EQ(own.GetNowScore(account->AccountData->VersionControlInfo), own.NowScore) << "the client's rule agrees";

    // One hit of the full 2,500,000 HP beats Gboss2 and brings up Gboss3. The score is then
    // 1,000,000 + 2,500,000 + 1,500 = 3,501,500.
    ASSERT_FALSE(Damage("Gboss2", 2'500'000));
    ASSERT_FALSE(Damage("Gboss3", 1'500));
    race = Race();
    EXPECT_EQ(race->Data->Info->Scene, "Gboss3");
    EXPECT_EQ(race->Data->Info->NowScore, 3'501'500) << "the third scene: the first two bosses plus the damage";
    EXPECT_TRUE(race->Data->Info->IsWin(race->Data->Enemy.get()));

    // A beaten boss takes no more damage: the guild is on Gboss3, and the refusal comes back as an
    // error with its own id.
    const auto refused = Damage("Gboss1", 1);
    ASSERT_TRUE(refused) << "the guild fights another boss now";
    EXPECT_EQ(refused->ID, GuildBossManager::NoGuildBossError);
}

TEST_F(GuildBossRequestsTest, TheGmRoutesSetTheGuildsBossPointsAndTheCurrentBossesEndTime) {
    ASSERT_FALSE(Await<std::shared_ptr<WWWError>>(
        [&](auto done) { Bosses().GM_SetGildBPoint(4321, [done](auto e) { done(e); }); }));
    bool called = false;
    // The guild's points are read back through a fresh query, so the value compared is the one the
    // server holds.
    account->GuildManager->QueryAllMember([&](auto, auto) { called = true; });
    ASSERT_TRUE(WaitFor([&] { return called; }));
    ASSERT_TRUE(account->AccountData->Guild);
    EXPECT_EQ(account->AccountData->Guild->BPoint, 4321);

    const auto end = *eng::DateTime::FromYMDHMS(2026, 3, 8, 22, 30, 0);
    ASSERT_FALSE(Await<std::shared_ptr<WWWError>>(
        [&](auto done) { Bosses().GM_SetEndTime("Gboss1", end, [done](auto e) { done(e); }); }));
    const auto race = Race();
    ASSERT_TRUE(race && race->Data);
    EXPECT_EQ(race->Data->Info->EndTime.ticks, end.ticks);
    // Gboss3 belongs to the chain, but the race is still on Gboss1, so its end time cannot be set
    // yet. The error id is the same as for damage to a boss that is not current.
    const auto refused = Await<std::shared_ptr<WWWError>>(
        [&](auto done) { Bosses().GM_SetEndTime("Gboss3", end, [done](auto e) { done(e); }); });
    ASSERT_TRUE(refused) << "not the guild's current boss";
    EXPECT_EQ(refused->ID, GuildBossManager::NoGuildBossError);
}

} // namespace
