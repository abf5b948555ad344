/*
 * Checks the world boss records, the manager that holds the current boss, and the timing of the
 * boss's day, first on plain objects and then through requests to the devserver. The record tests
 * parse or build their data by hand and need no server. The request tests share a fixture whose
 * Now moves the client's clock and the server's clock together, so one test can step from one boss
 * day into the next. Query replies pass through the manager, and the tests compare the pointer it
 * holds with the one they received.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "challenges/ChallengesTestSupport.h"
#include "challenges/WorldBossLevelDesignPolicy.h"
#include "challenges/WorldBossManager.h"
#include "challenges/data/KingRankData.h"
#include "challenges/data/WorldBossData.h"
#include "core/TimeHelper.h"
#include "devserver/DevClock.h"
#include "engine/core/Clock.h"
#include "guilds/data/GuildBossRewardStaticData.h"
#include "net/http/WWWError.h"
#include "net/json/JsonSerializer.h"
#include "progression/data/SceneStaticData.h"
#include "support/client/AccountServerTest.h"

namespace world_boss_test {

using Game::PlayerWorldBossDamage;
using Game::WorldBossData;
using Game::WorldBossManager;

// Year and month are fixed, so tests differ only in day and time. The result is dereferenced
// unchecked, so the arguments must form a real date in March.
eng::DateTime At(int day, int hour, int minute, int second = 0) {
    return *eng::DateTime::FromYMDHMS(2026, 3, day, hour, minute, second);
}

std::shared_ptr<PlayerWorldBossDamage> Damage(const std::string& id, int rank, std::int64_t damage) {
    auto row = std::make_shared<PlayerWorldBossDamage>();
    row->AID = id;
    row->Rank = rank;
    row->Damage = damage;
    return row;
}

TEST(WorldBossRecordsTest, DamagesTravelAs64BitOnBothRecords) {
    const challenges_test::PlainKeys plainKeys;
    // The damages lie above 2147483647, so a field or conversion cut to 32 bits would change them.
    // With MaxHP -1 the record reports 3000000000 as the maximum, and 3000000000 - 4000000000
    // leaves -1000000000 health.
    const auto json = nlohmann::ordered_json::parse(R"({
        "Info": {"Scene": "WBoss", "Damage": 4000000000, "MaxHP": -1},
        "Damages": [{"AID": "a", "Rank": 1, "Damage": 3500000000, "MaxDamage": 2500000000, "RoleIDs": ["1001"]}]})");
    const auto data = Game::JsonSerializer::Deserialize<WorldBossData>(json);
    ASSERT_TRUE(data && data->Info);
    EXPECT_EQ(data->Info->BossMaxHP(), 3000000000LL);
    EXPECT_EQ(data->Info->NowHP(), -1000000000LL) << "not clamped";
    ASSERT_EQ(data->Damages.size(), 1u);
    EXPECT_EQ(data->Damages[0]->Damage, 3500000000LL);
    EXPECT_EQ(data->Damages[0]->MaxDamage, 2500000000LL);
    const auto back = Game::JsonSerializer::SerializeToJson(*data->Damages[0]);
    EXPECT_EQ(back["Damage"].get<std::int64_t>(), 3500000000LL);
    const auto rows = data->GetRankDatas();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->Rank, 1);
    EXPECT_EQ(rows[0]->RoleIDs, std::vector<std::string>{"1001"});
}

TEST(WorldBossRecordsTest, RanksAndRewardLevelsNeedDamage) {
    // Three bands belong to scene WB, ending at ranks 1, 3 and 10. The row for Other must not
    // count for a WB boss: rank 1 would otherwise reach level 4 instead of 3.
    Game::GuildBossRewardStaticData::InitStaticData("Rank,Scene\n1,WB\n3,WB\n10,WB\n1,Other\n", true);
    WorldBossData data;
    data.Info->Scene = "WB";
    // The row "none" has a rank but zero damage. It must read like an id with no row, giving rank
    // -1 and level 0.
    data.Damages = {Damage("one", 1, 10), Damage("two", 2, 5), Damage("four", 4, 1), Damage("eleven", 11, 1),
                    Damage("none", 3, 0)};
    struct Case {
        const char* id;
        int rank, level;
    };
    // The level is the number of the scene's bands that still include the rank. Rank 2 misses band
    // 1 but fits 3 and 10, so it gets level 2; rank 4 fits only 10 and gets 1; rank 11 is past the
    // last band and gets 0.
    for (const Case& c : {Case{"one", 1, 3}, Case{"two", 2, 2}, Case{"four", 4, 1}, Case{"eleven", 11, 0},
                          Case{"none", -1, 0}, Case{"absent", -1, 0}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(data.GetRank(c.id), c.rank);
        EXPECT_EQ(data.GetPlayerWorldBossLevel(c.id), c.level);
    }
    // The reward table is static, so clearing it also keeps these bands from reaching later tests.
    Game::GuildBossRewardStaticData::Clear();
    EXPECT_EQ(data.GetPlayerWorldBossLevel("one"), 0) << "no bands without the reward table";
}

TEST(WorldBossRecordsTest, TheCountDownIsHoursAndMinutes) {
    // The gap is 5 h 7 min 40 s, and the seconds are dropped rather than rounded up.
    EXPECT_EQ(WorldBossManager::GetCountDownString(At(4, 18, 52, 20), At(5, 0, 0)), "05:07");
    // Hours run on past a day: 24 h plus 10 h 30 min shows as 34:30, not as 10:30.
    EXPECT_EQ(WorldBossManager::GetCountDownString(At(4, 0, 0), At(5, 10, 30)), "34:30");
    EXPECT_EQ(WorldBossManager::GetCountDownString(At(4, 23, 59, 30), At(5, 0, 0)), "00:00");
}

TEST(WorldBossRecordsTest, TheUnusedPolicyEndsAndFindsNoBossLevelWithoutAStage) {
    // The policy gets a null argument, and each callback must return without needing a stage.
    Game::WorldBossLevelDesignPolicy policy(nullptr);
    policy.OnTimeUp();
    policy.OnPlayerDead();
    policy.OnWaveFail(Game::MissionComplateType::Fail_Dead);
    EXPECT_FALSE(policy.ProcessWorldBossLevelOver());
    EXPECT_FALSE(Game::WorldBossLevelDesignPolicy::IsWorldBossLevel(nullptr, nullptr));
}

// The known account logged in against the devserver; the server reads the test's clock.
class WorldBossRequestsTest : public gc_test::RequestsServerTest {
protected:
    // The tables are loaded in the constructor, which GoogleTest runs before SetUp, so they are
    // there when the base SetUp starts.
    WorldBossRequestsTest() { challenges_test::LoadDemoTablesWithScenes(services); }
    void SetUp() override {
        // The order matters: the time is stored first, then the server is pointed at it, and only
        // then does the base SetUp run. Otherwise the server could read a zero tick count or
        // another clock during setup.
        Now(At(4, 12, 0));
        devserver::DevClock::Set([this] { return eng::DateTime{utcTicks_.load(), eng::DateTime::Kind::Utc}; });
        RequestsServerTest::SetUp();
    }
    // The installed clock function captures this, so it has to be removed before the fixture is
    // destroyed.
    void TearDown() override { devserver::DevClock::Set({}); }
    WorldBossManager& Bosses() { return *account->WorldBossManager; }
    // Game-clock time.
    void Now(eng::DateTime game) {
        // Game time runs ahead of UTC by the offset, so the offset is subtracted. If it were 8
        // hours, 12:00 game time would be stored as 04:00 UTC. Both clocks get the same instant;
        // setting only one would let client and server disagree on the boss's day.
        const auto utc = game.AddHours(-Game::TimeHelper::TimeZoneUtcOffset());
        utcTicks_ = utc.ticks;
        engine->manualClock()->SetUtcNow(utc);
    }
    // Waits for the callback and returns only its data. The error is dropped, so callers that care
    // about failure test the pointer for null.
    std::shared_ptr<WorldBossData> Query() {
        return Await<std::shared_ptr<WorldBossData>>([&](auto done) {
            Bosses().QueryWorldBossDatas(
                [done](std::shared_ptr<Game::WWWError>, std::shared_ptr<WorldBossData> d) { done(d); });
        });
    }
    // Returns the error the command ended with, where null means the server accepted the new end
    // time.
    std::shared_ptr<Game::WWWError> Ended(const std::string& scene, eng::DateTime end) {
        return Await<std::shared_ptr<Game::WWWError>>([&](auto done) { Bosses().GM_SetEndTime(scene, end, done); });
    }

private:
    // Atomic because the server's clock function may read it on another thread while the test
    // moves the time.
    std::atomic<std::int64_t> utcTicks_{0};
};

TEST_F(WorldBossRequestsTest, LeftTimeCountsWholeHoursOfTheBossesDay) {
    Game::WorldBossInfo info;
    Now(At(4, 23, 30));
    // The value is (23 - hour) / 24 with minutes ignored. Hour 23 gives 0 although half an hour
    // remains, and 00:10 gives 23/24.
    EXPECT_FLOAT_EQ(info.NowLeaveTime(), 0.0f);
    Now(At(4, 0, 10));
    EXPECT_FLOAT_EQ(info.NowLeaveTime(), 23.0f / 24.0f);
    info.IsDead = true;
    info.EndTime = At(4, 1, 0);
    EXPECT_TRUE(info.CheckCanGetJoinReward());
    // The end is exclusive: a dead boss still grants the join reward at 00:10, but no longer at
    // exactly 01:00.
    Now(At(4, 1, 0));
    EXPECT_FALSE(info.CheckCanGetJoinReward());
}

TEST_F(WorldBossRequestsTest, TheNextRebornFollowsTheHeldBossesEnd) {
    const auto now = At(4, 0, 3);
    // Without a held reply a boss is due now: today's 00:00.
    EXPECT_EQ(Bosses().GetNextReBornTime(now), At(4, 0, 0));
    auto held = std::make_shared<WorldBossData>();
    // The next birth is the midnight after the held boss's end. An end at 23:59 on the 3rd gives
    // 00:00 on the 4th, which is already three minutes past and so due at once.
    held->Info->EndTime = At(3, 23, 59);
    Bosses().SetWorldBossData(held);
    EXPECT_EQ(Bosses().GetNextReBornTime(now), At(4, 0, 0));
    // The manager keeps the same shared object, so changing it here is enough to move the answer
    // to the 5th.
    held->Info->EndTime = At(4, 23, 59);
    EXPECT_EQ(Bosses().GetNextReBornTime(now), At(5, 0, 0));
    Bosses().SetWorldBossData(nullptr);
    EXPECT_EQ(Bosses().WorldBossData, held) << "setting none is ignored";
}

TEST_F(WorldBossRequestsTest, TheBossIsBornAtMidnightAndRanksTheDamages) {
    Now(At(4, 9, 30));
    const auto boss = Query();
    ASSERT_TRUE(boss && boss->Info);
    // The manager must hold the very object handed to the callback, not an equal copy.
    EXPECT_EQ(Bosses().WorldBossData, boss);
    EXPECT_EQ(boss->Info->Scene, "WBoss");
    EXPECT_EQ(boss->Info->StartTime, At(4, 0, 0));
    EXPECT_EQ(boss->Info->EndTime, At(5, 0, 0));
    EXPECT_EQ(boss->Info->BossMaxHP(), 3000000000LL);
    EXPECT_TRUE(Bosses().IsBossScene(Game::SceneStaticData::GetStaticData("WBoss").get()));
    EXPECT_FALSE(Bosses().IsBossScene(Game::SceneStaticData::GetStaticData("651").get()));

    // The damage command has no answer: the boss shows it once the server has taken it.
    Bosses().GM_WorldBossDamage(3100000000LL);
    std::shared_ptr<WorldBossData> hit;
    // Each round sends a new query and tests that reply, since an early one may still be from
    // before the damage was applied.
    ASSERT_TRUE(WaitFor([&] {
        hit = Query();
        return hit && !hit->Damages.empty();
    }));
    ASSERT_EQ(hit->Damages.size(), 1u);
    EXPECT_EQ(hit->Damages[0]->Damage, 3100000000LL);
    EXPECT_EQ(hit->GetRank(*Info()._id), 1);
    // 3100000000 exceeds the maximum of 3000000000, so the boss dies, yet the recorded damage
    // keeps the full amount.
    EXPECT_EQ(hit->Info->Damage, 3100000000LL);
    EXPECT_TRUE(hit->Info->IsDead);
    EXPECT_EQ(SentTo(WorldBossManager::GMSetPlayerDamageRoute)[0]["Damage"].get<std::int64_t>(), 3100000000LL);

    // The end time travels as ticks.
    ASSERT_EQ(Ended("WBoss", At(4, 20, 0)), nullptr);
    // The ticks are those of game time as given, with no shift to UTC.
    EXPECT_EQ(SentTo(WorldBossManager::GMSetEndTimeRoute)[0]["EndTime"].get<std::int64_t>(), At(4, 20, 0).ticks);
    EXPECT_EQ(Query()->Info->EndTime, At(4, 20, 0));

    // The next day a new boss is born, without damages.
    Now(At(5, 0, 1));
    const auto next = Query();
    EXPECT_EQ(next->Info->StartTime, At(5, 0, 0));
    EXPECT_TRUE(next->Damages.empty());
    // Rank -1 follows from the empty damage list: yesterday's hit no longer counts.
    EXPECT_EQ(next->GetRank(*Info()._id), -1);
}

TEST_F(WorldBossRequestsTest, AReplyWithoutDataOrAnErrorKeepsTheHeldBoss) {
    const auto held = Query();
    ASSERT_TRUE(held);
    Bosses().ApplyQueryReply(nullptr, nullptr);
    EXPECT_EQ(Bosses().WorldBossData, held);
    // The reply carries data as well as an error, so this proves that the error alone is enough to
    // reject it.
    Bosses().ApplyQueryReply(std::make_shared<Game::WWWError>(Game::WWWError::WWW_ERROR, "down"),
                             std::make_shared<WorldBossData>());
    EXPECT_EQ(Bosses().WorldBossData, held);
    const auto fresh = std::make_shared<WorldBossData>();
    Bosses().ApplyQueryReply(nullptr, fresh);
    EXPECT_EQ(Bosses().WorldBossData, fresh);
}

} // namespace world_boss_test
