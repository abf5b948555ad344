// The room server's co-operative fight on its own clock: the start once the members loaded the level (or the load
// wait is over), a late loader's own start and time, each member's damage on the monsters, the end the server
// decides (won when the level design's final wave falls, lost when every player fighter is dead), the members'
// end-of-fight requests with their own sessions, "GameOver" with each one's result or error, and the room closed
// after the "GOver"s.
#include "RoomTestSupport.h"

#include "room/RoomFightEnd.h"

namespace room_test {
namespace room_coop {
namespace {

constexpr const char* kA = "100001";
constexpr const char* kB = "100002";

// Two members (A the master, B) in a started co-operative room, each with its fighter, and a monster of the first
// wave.
class RoomCoopFight : public SteppedRoomTest {
protected:
    void SetUp() override {
        SteppedRoomTest::SetUp();
        a = &Connect(kA);
        const std::string roomId = Create(*a, kA, scene);
        b = &Connect(kB);
        ASSERT_TRUE(Join(*b, kB, roomId));
        a->Send({{"StartR", design}});
        ASSERT_TRUE(b->WaitFor("AskStartR").is_object());
        b->Send({{"CanStartR", true}});
        ASSERT_TRUE(a->WaitFor("StartR").is_object());
        ASSERT_TRUE(b->WaitFor("StartR").is_object());
        a->Send(FighterSpawn(kA, std::string(kA) + "_1", false));
        b->Send(FighterSpawn(kB, std::string(kB) + "_1", false));
        a->Send(MonsterSpawn(kA, std::string(kA) + "_2", firstSpot, "2001"));
        ASSERT_TRUE(b->WaitFor("SpawnID").is_object());
        ASSERT_TRUE(a->WaitFor("SpawnID").is_object());
        Settle();
        a->received.clear();
        b->received.clear();
    }
    void BothLoaded() {
        a->Send({{"LLoaded", 1}});
        b->Send({{"LLoaded", 1}});
        ASSERT_TRUE(a->WaitFor("PVEStart").is_object());
        ASSERT_TRUE(b->WaitFor("PVEStart").is_object());
    }
    // Moves the server's clock on, the members' heartbeats keeping their links alive.
    void Advance(std::int64_t ms) {
        now += ms;
        a->Send({{"HB", 1}});
        b->Send({{"HB", 1}});
        Settle();
    }
    std::size_t Ends() {
        std::lock_guard lock(game->mutex);
        return game->ends.size();
    }
    RoomPeer* a = nullptr;
    RoomPeer* b = nullptr;
    std::string scene = kCoopScene;
    std::string design = kCoopDesign; // two waves of slimes, then the final wave's king
    std::string firstSpot = "Slime_A";
};

// The clients start the battle with no room master: the start names it, so that the master networks the monsters.
TEST_F(RoomCoopFight, TheStartNamesTheMasterToEveryMemberAndAgainToALateLoader) {
    a->Send({{"LLoaded", 1}});
    Settle();
    Advance(10'000);
    for (RoomPeer* peer : {a, b}) {
        ASSERT_TRUE(peer->WaitFor("PVEStart").is_object());
        const auto named = peer->Take("Master");
        ASSERT_EQ(named.size(), 1u);
        EXPECT_EQ(named[0]["Master"], kA);
    }
    b->Send({{"LLoaded", 1}});
    ASSERT_TRUE(b->WaitFor("PVEStart").is_object());
    const auto named = b->Take("Master");
    ASSERT_EQ(named.size(), 1u);
    EXPECT_EQ(named[0]["Master"], kA);
    EXPECT_TRUE(a->Take("Master").empty());
}

TEST_F(RoomCoopFight, TheFightStartsOnceBothLoadedAndALateLoaderGetsItsOwnStartAndTime) {
    a->Send({{"LLoaded", 1}});
    Settle();
    EXPECT_TRUE(a->Take("PVEStart").empty()) << "B has not loaded";
    // Without B the start comes when the load wait is over.
    Advance(9'000);
    EXPECT_TRUE(a->Take("PVEStart").empty());
    Advance(1'000);
    ASSERT_TRUE(a->WaitFor("PVEStart").is_object());
    ASSERT_TRUE(b->WaitFor("PVEStart").is_object());
    Advance(2'500);
    b->Send({{"LLoaded", 1}});
    ASSERT_TRUE(b->WaitFor("PVEStart").is_object()) << "its own start";
    const Json time = b->WaitFor("STime");
    ASSERT_TRUE(time.is_object());
    EXPECT_NEAR(time["STime"].get<double>(), 2.5, 0.01);
    EXPECT_TRUE(a->Take("PVEStart").empty()) << "only the late member hears it again";
}

TEST_F(RoomCoopFight, EachMemberHearsItsOwnDamageAndTheFightIsWonWhenTheFinalWavesBossFalls) {
    BothLoaded();
    b->Send(SkillHit(std::string(kB) + "_1", std::string(kA) + "_2"));
    const Json hit = a->WaitFor("Da");
    ASSERT_TRUE(hit.is_object());
    const std::int64_t dealt = hit["Da"]["Damage"].get<std::int64_t>();
    EXPECT_GT(dealt, 0) << "the server's formula";
    const Json damage = b->WaitFor("BossDamage");
    ASSERT_TRUE(damage.is_object());
    EXPECT_EQ(damage["BossDamage"], dealt);
    Settle();
    EXPECT_TRUE(a->Take("BossDamage").empty()) << "A dealt nothing";
    // The first wave's monster dies: the fight goes on, however long nothing comes.
    EXPECT_GT(HitUntilFallen(*a, std::string(kA) + "_1", std::string(kA) + "_2"), 0);
    Advance(6'000);
    EXPECT_TRUE(a->Take("GameOver").empty());
    EXPECT_EQ(Ends(), 0u);
    {
        std::lock_guard lock(game->mutex);
        game->abyss = {{"Layer", 2}};
    }
    // The final wave's king falls: won.
    a->Send(MonsterSpawn(kA, std::string(kA) + "_3", "SlimeKing", "2002"));
    ASSERT_TRUE(b->WaitFor("SpawnID").is_object());
    EXPECT_GT(HitUntilFallen(*a, std::string(kA) + "_1", std::string(kA) + "_3"), 0);
    const Json overA = a->WaitFor("GameOver");
    const Json overB = b->WaitFor("GameOver");
    ASSERT_TRUE(overA.is_object());
    ASSERT_TRUE(overB.is_object());
    EXPECT_EQ(overA["GameOver"]["Win"], true);
    EXPECT_EQ(overA["GameOver"]["Error"], "");
    EXPECT_EQ(overA["GameOver"]["Result"]["Scenes"][0]["SceneID"], kCoopScene);
    EXPECT_EQ(overA["GameOver"]["Abyss"]["Layer"], 2) << "the game server's abyss record rides beside its reply";
    EXPECT_EQ(overB["GameOver"]["BossDamage"], dealt);
    {
        std::lock_guard lock(game->mutex);
        ASSERT_EQ(game->ends.size(), 2u) << "one request per member";
        for (const Json& end : game->ends) {
            EXPECT_EQ(end["Session"], SessionOf(end["AID"].get<std::string>())) << "each with its own session";
            EXPECT_EQ(end["RoomID"], "r1") << "the room the game server's reports hold";
        }
    }
    // Decided: the HP stand still and nothing more is counted.
    b->Send(SkillHit(std::string(kB) + "_1", std::string(kA) + "_2"));
    Settle();
    EXPECT_TRUE(b->Take("BossDamage").empty());
    a->Send({{"GOver", 1}});
    Settle();
    EXPECT_EQ(server->RoomCount(), 1u) << "B has not sent its GOver";
    b->Send({{"GOver", 1}});
    Settle();
    EXPECT_EQ(server->RoomCount(), 0u);
}

TEST_F(RoomCoopFight, TheFightIsLostWhenEveryPlayerFighterIsDeadAndARefusedSessionHearsItsError) {
    game->sessions[kB] = "another session";
    BothLoaded();
    a->Send(MonsterSpawn(kA, std::string(kA) + "_3", "SlimeKing", "2002"));
    ASSERT_TRUE(b->WaitFor("SpawnID").is_object());
    EXPECT_GT(HitUntilFallen(*a, std::string(kA) + "_3", std::string(kA) + "_1", "M_SK1"), 0);
    Settle();
    EXPECT_TRUE(a->Take("GameOver").empty()) << "B's fighter still lives";
    EXPECT_GT(HitUntilFallen(*a, std::string(kA) + "_3", std::string(kB) + "_1", "M_SK1"), 0);
    const Json overA = a->WaitFor("GameOver");
    const Json overB = b->WaitFor("GameOver");
    ASSERT_TRUE(overA.is_object());
    ASSERT_TRUE(overB.is_object());
    EXPECT_EQ(overA["GameOver"]["Win"], false);
    EXPECT_EQ(overA["GameOver"]["Error"], "");
    EXPECT_EQ(overB["GameOver"]["Error"], "SessionError");
    EXPECT_FALSE(overB["GameOver"].contains("Result"));
}

TEST_F(RoomCoopFight, ASilentGameServerEndsInATimeOutAndTheRoomClosesAfterTheWaitForGOver) {
    game->holdEnds = true;
    BothLoaded();
    a->Send(MonsterSpawn(kA, std::string(kA) + "_3", "SlimeKing", "2002"));
    ASSERT_TRUE(b->WaitFor("SpawnID").is_object());
    EXPECT_GT(HitUntilFallen(*a, std::string(kA) + "_3", std::string(kA) + "_1", "M_SK1"), 0);
    EXPECT_GT(HitUntilFallen(*a, std::string(kA) + "_3", std::string(kB) + "_1", "M_SK1"), 0);
    Settle();
    EXPECT_EQ(Ends(), 2u);
    EXPECT_TRUE(a->Take("GameOver").empty());
    Advance(15'000);
    const Json over = a->WaitFor("GameOver");
    ASSERT_TRUE(over.is_object());
    EXPECT_EQ(over["GameOver"]["Error"], "Timeout");
    ASSERT_TRUE(b->WaitFor("GameOver").is_object());
    // A reply after the time-out is not delivered a second time.
    {
        std::lock_guard lock(game->mutex);
        for (auto& done : game->heldEnds)
            done({true, "{}", {}});
    }
    Settle();
    EXPECT_TRUE(a->Take("GameOver").empty());
    for (int i = 0; i < 4; ++i)
        Advance(15'000);
    EXPECT_EQ(server->RoomCount(), 0u) << "nobody sent GOver";
}

// The same room of the co-operative scene whose level has two waves, the second holding the boss.
class RoomCoopDesignFight : public RoomCoopFight {
protected:
    RoomCoopDesignFight() {
        scene = "306";
        design = "LD_COOP_2";
        firstSpot = "CoopSlime_A";
    }
    static std::string Own(int serial) { return std::string(kA) + "_" + std::to_string(serial); }
    void Kill(const std::string& monster) { EXPECT_GT(HitUntilFallen(*a, std::string(kA) + "_1", monster), 0); }
};

TEST_F(RoomCoopDesignFight, AWaveGapDoesNotEndTheFightTheBossDoes) {
    BothLoaded();
    a->Send(MonsterSpawn(kA, Own(4), "CoopSlime_B", "2001"));
    Settle();
    Kill(std::string(kA) + "_2");
    Kill(Own(4));
    // The first wave is dead and the boss takes its time to come: no end.
    Advance(8'000);
    EXPECT_TRUE(a->Take("GameOver").empty());
    EXPECT_EQ(Ends(), 0u);
    a->Send(MonsterSpawn(kA, Own(5), "CoopSlime_C", "2001"));
    a->Send(MonsterSpawn(kA, Own(6), "CoopSlimeKing", "2002"));
    Settle();
    Kill(Own(5));
    Advance(6'000);
    EXPECT_TRUE(a->Take("GameOver").empty()) << "the boss lives";
    Kill(Own(6));
    const Json over = a->WaitFor("GameOver");
    ASSERT_TRUE(over.is_object());
    EXPECT_EQ(over["GameOver"]["Win"], true);
    EXPECT_EQ(Ends(), 2u);
}

TEST(RoomFightEndTest, TheLevelDesignGivesTheBornSpotsAndWhatWins) {
    struct Case {
        const char* what;
        const char* text;
        bool reads;
        std::map<std::string, std::set<std::string>> spots; // spot -> its characters
        std::set<std::string> finalMonsters;                // empty: every monster against the players counts
        std::set<std::string> bosses;
        std::set<std::string> allies; // spots in the players' camp or of a failing wave
    };
    const auto born = [](const char* name, const char* fields) {
        return std::string(R"({"name": ")") + name + R"(", "components": [{"type": "MonsterBornControl", "fields": )" +
               fields + "}]}";
    };
    const std::string finalWave =
        R"({"name": "W2", "components": [{"type": "WaveControl", "fields": {"IsFinalWave": true}}],
        "children": [)" +
        born("King", R"({"CharacterStaticID": 2002, "IsBoss": true, "SubCharacterStaticID_1": "2003"})") + "," +
        born("Guard", R"({"CharacterStaticID": 2001})") + "]}";
    const std::string firstWave = R"({"name": "W1", "components": [{"type": "WaveControl", "fields": {}}],
        "children": [{"name": "Group", "children": [)" +
                                  born("Slime", R"({"CharacterStaticID": 2001})") + "]}]}";
    const std::string failWave =
        R"({"name": "WF", "components": [{"type": "WaveControl", "fields": {"IsFinalWave": true, "IsFailWave": true,
        "Camp": "PLAYER_CAMP"}}], "children": [)" +
        born("Villager", R"({"CharacterStaticID": 2004})") + "]}";
    const std::string loose = born("Stray", R"({"CharacterStaticID": 2001})");
    const std::string withBoss =
        R"({"children": [)" + firstWave + "," + finalWave + "," + failWave + "," + loose + "]}";
    const std::string noFinal = R"({"children": [)" + firstWave + "," + failWave + "]}";
    const std::map<std::string, std::set<std::string>> all{
        {"Slime", {"2001"}}, {"King", {"2002", "2003"}}, {"Guard", {"2001"}}, {"Villager", {"2004"}}};
    for (const Case& c :
         {Case{"a final wave with a boss", withBoss.c_str(), true, all, {"King", "Guard"}, {"King"}, {"Villager"}},
          Case{"no final wave",
               noFinal.c_str(),
               true,
               {{"Slime", {"2001"}}, {"Villager", {"2004"}}},
               {},
               {},
               {"Villager"}},
          Case{"not a design", "[1,", false, {}, {}, {}, {}}}) {
        const auto design = room::RoomFightEnd::Parse(c.text, "LD");
        ASSERT_EQ(design.has_value(), c.reads) << c.what;
        if (!design) continue;
        std::map<std::string, std::set<std::string>> spots;
        std::set<std::string> allies;
        for (const auto& [name, spot] : design->spots) {
            spots[name] = spot.characters;
            if (spot.ally || spot.fail) allies.insert(name);
        }
        EXPECT_EQ(spots, c.spots) << c.what << ": a spot under no wave is never born";
        EXPECT_EQ(design->finalMonsters, c.finalMonsters) << c.what;
        EXPECT_EQ(design->bosses, c.bosses) << c.what;
        EXPECT_EQ(allies, c.allies) << c.what;
    }
    EXPECT_FALSE(room::RoomFightEnd::Read(".", "../LevelDesign/LD_COOP_2")) << "a design name is never a path";
    EXPECT_FALSE(room::RoomFightEnd::Read(eng::Folders::Resources(), "NoSuchDesign"));
    EXPECT_TRUE(room::RoomFightEnd::Read(eng::Folders::Resources(), "LD_COOP_2"));
}

} // namespace
} // namespace room_coop
} // namespace room_test
