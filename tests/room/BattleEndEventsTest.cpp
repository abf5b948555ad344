// A room battle's end reaches the folders of its result screens only through the events the battle declares: with
// recorders in place of challenges, guilds and progression, each mode's end is one recorded event; the room hears of
// the end (RoomControl::GameOverKey) once, when the screen closes (at once for the abyss and the world boss, whose
// screens go back to the lobby).
#include "NetFighterFixture.h"

#include "activities/data/ActivityStaticData.h"
#include "challenges/data/WorldBossData.h"
#include "progression/data/SceneStaticData.h"
#include "rooms/PVEBattlePolicy.h"
#include "rooms/PVP1V1BattlePolicy.h"
#include "rooms/PVPBattlePolicy.h"
#include "rooms/data/RoomInfo.h"
#include "support/client/FakeBattleLinks.h"

namespace net_fighter_test {
namespace battle_end_events {
namespace {

// A scene per co-operative kind: a plain co-operative room, the abyss, the world boss and a guild boss race.
constexpr const char* kScenes = "ID,SceneType,Activity\nCO,5,\nAB,17,\nWB,13,\nGB,5,ACT_GB\n";
constexpr const char* kActivities = "ID,Type\nACT_GB,Gboss\n";

struct EndCase {
    const char* name;
    const char* mode;  // "coop", "king" or "duel"
    const char* scene; // the room's scene (co-operative kinds)
    Json message;
    bool worldBossHeld;
    std::vector<std::string> events;
    bool roomEndedBeforeClose;
};

class BattleEndEventsTest : public NetFighterTest, public ::testing::WithParamInterface<EndCase> {
protected:
    BattleEndEventsTest() {
        log = gc_test::InstallBattleEventRecorders();
        Game::SceneStaticData::InitStaticData(kScenes, true);
        Game::ActivityStaticData::InitStaticData(kActivities, true);
    }
    std::shared_ptr<gc_test::BattleEventLog> log;
};

TEST_P(BattleEndEventsTest, EachModesEndIsOneEventAndTheRoomHearsOfTheEndOnce) {
    const EndCase& c = GetParam();
    const std::string mode = c.mode;
    if (mode == "coop") {
        control->BattlePolicy = std::make_shared<Game::PVEBattlePolicy>(*control);
        control->RoomInfo = std::make_shared<Game::RoomInfo>();
        control->RoomInfo->SceneID = c.scene;
    } else if (mode == "king") {
        control->BattlePolicy = std::make_shared<Game::PVPBattlePolicy>(*control);
    } else {
        control->BattlePolicy = std::make_shared<Game::PVP1V1BattlePolicy>(*control);
    }
    if (c.worldBossHeld) {
        auto* links = dynamic_cast<gc_test::RecordingChallengeLinks*>(
            &Game::ClientServices::Current().Get<Game::ChallengeLinks>());
        ASSERT_NE(links, nullptr);
        links->worldBoss = std::make_shared<Game::WorldBossData>();
    }
    Receive(c.message);
    Run(4.0f);
    EXPECT_EQ(log->events, c.events);
    ASSERT_EQ(log->closes.size(), 1u) << "the result screen's close is handed over";
    EXPECT_TRUE(control->BattlePolicy->_IsGameOver);
    EXPECT_EQ(Sent(Game::RoomControl::GameOverKey).size(), c.roomEndedBeforeClose ? 1u : 0u);
    log->closes.front()();
    EXPECT_EQ(Sent(Game::RoomControl::GameOverKey).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, BattleEndEventsTest,
    ::testing::Values(
        EndCase{"ACoOperativeWin", "coop", "CO", {{"GameOver", {{"Win", true}}}}, false, {"ShowCoopResult"}, false},
        EndCase{"ACoOperativeDefeat", "coop", "CO", {{"GameOver", {{"Win", false}}}}, false, {"ShowDefeat"}, false},
        EndCase{"AnAbyssEnd", "coop", "AB", {{"GameOver", {{"Win", true}}}}, false, {"ShowAbyssResult"}, true},
        EndCase{"AWorldBossEnd",
                "coop",
                "WB",
                {{"GameOver", {{"Win", true}, {"BossDamage", 1234}}}},
                true,
                {"ShowWorldBossResult 1234"},
                true},
        EndCase{
            "AGuildBossRaceWin", "coop", "GB", {{"GameOver", {{"Win", true}}}}, false, {"ShowGuildBossResult"}, false},
        EndCase{"AKingFightsEnd", "king", "", {{"GameOver", 1}}, false, {"ShowKingResult"}, false},
        EndCase{"AOneAgainstOneEnd",
                "duel",
                "",
                {{"IsWin", true}, {"NowScore", 120}, {"AddScore", 20}},
                false,
                {"OneOnOneStart Hide", "ShowOneOnOneResult"},
                false}),
    [](const ::testing::TestParamInfo<EndCase>& param) { return std::string(param.param.name); });

// The one-against-one start panel lives with the challenges: the fight reaches it only through the steps it tells,
// in the fight's order (shown when the room's game starts, closing at the fight's start, hidden a second later).
TEST_F(BattleEndEventsTest, AOneAgainstOneFightTellsTheStartPanelsStepsInOrder) {
    auto policy = std::make_shared<Game::PVP1V1BattlePolicy>(*control);
    control->BattlePolicy = policy;
    Receive({{Game::PVPBattlePolicy::GameStartKey, "someone-else"}});
    Run(0.5f);
    EXPECT_EQ(log->events, (std::vector<std::string>{"OneOnOneStart Show"}));
    EXPECT_TRUE(policy->IsGameStarted);
    Receive({{Game::PVP1V1BattlePolicy::PVPStartKey, 1}});
    Run(2.5f);
    EXPECT_EQ(log->events, (std::vector<std::string>{"OneOnOneStart Show", "OneOnOneStart Close"}))
        << "hidden only a second after the fight has started";
    Run(1.5f);
    EXPECT_EQ(log->events,
              (std::vector<std::string>{"OneOnOneStart Show", "OneOnOneStart Close", "OneOnOneStart Hide"}));
    EXPECT_TRUE(policy->IsFightStarted);
}

} // namespace
} // namespace battle_end_events
} // namespace net_fighter_test
