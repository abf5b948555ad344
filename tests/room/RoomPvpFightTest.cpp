// The room server's king fight and one-against-one fight on its own clock: "GStart" once the members are ready,
// the king drawn and crowned, each relayed hit scored by the king fight's rules, the king's killer crowned next,
// a dead fighter's HP back 5 s later, the score table each second, the end at the time limit with each member's
// request and result; one against one, the start once both members' fighters are out, the HP shares, the end by a
// side at 0, a leave or the time limit (a draw on equal shares).
#include "RoomTestSupport.h"

#include "combat/DamageInfo.h"
#include "rooms/KingFightScoresData.h"
#include "rooms/NetFighterComponents.h"

namespace room_test {
namespace room_pvp {
namespace {

constexpr const char* kA = "100001";
constexpr const char* kB = "100002";
// The demo king scene and one-against-one scene, both with a time limit of 180 s, and their level designs.
constexpr const char* kKingScene = "601";
constexpr const char* kDuelScene = "651";
const std::map<std::string, std::string> kDesigns{{kKingScene, "LD_KING_1"}, {kDuelScene, "LD_PVP1V1_1"}};
constexpr std::int64_t kLimitMs = 180'000;

std::string Fighter(const char* member) {
    return std::string(member) + "_1";
}

// The maximum HP the server's book gives a fighter of the test's spawn announcement.
std::int64_t FighterMaxHp() {
    Game::CharacterData data;
    data.Init("1002");
    data.ResetAttribute();
    return data.MaxHP();
}

// Two members (A the master, B) in a started room of the scene, both past the lobby.
class RoomPvpFight : public TwoMemberRoomTest {
protected:
    void Open(const char* scene) {
        OpenRoom(kA, kB, scene);
        if (HasFatalFailure()) return;
        StartFight(kDesigns.at(scene));
    }
    void BothReady() {
        a->Send({{"GReady", 1}});
        b->Send({{"GReady", 1}});
        const Json start = a->WaitFor("GStart");
        ASSERT_TRUE(start.is_object());
        EXPECT_EQ(start["GStart"], kA) << "the master's net id";
        ASSERT_TRUE(b->WaitFor("GStart").is_object());
    }
    void BothFighters() {
        a->Send(FighterSpawn(kA, Fighter(kA), false));
        b->Send(FighterSpawn(kB, Fighter(kB), false));
        ASSERT_TRUE(a->WaitFor("SpawnID").is_object());
        ASSERT_TRUE(b->WaitFor("SpawnID").is_object());
    }
    // The latest score table A heard (from the "ScoreMap" messages taken now).
    Json LatestScores() {
        const auto maps = a->Take("ScoreMap");
        return maps.empty() ? Json() : maps.back()["ScoreMap"]["ScoreMap"];
    }
};

class RoomKingFight : public RoomPvpFight {
protected:
    void SetUp() override {
        RoomPvpFight::SetUp();
        Open(kKingScene);
        BothReady();
        BothFighters();
        // The first king is drawn once both main fighters are out.
        Advance(100);
        const Json king = a->WaitFor("King");
        ASSERT_TRUE(king.is_object());
        ASSERT_TRUE(b->WaitFor("King").is_object()) << "every member hears the crown";
        EXPECT_EQ(king["CI"], Game::NetFighterComponents::Character);
        EXPECT_FALSE(king.contains("OKing")) << "the first king has no predecessor";
        kingObject = king["ID"].get<std::string>();
        ASSERT_TRUE(kingObject == Fighter(kA) || kingObject == Fighter(kB));
        kingMember = kingObject == Fighter(kA) ? kA : kB;
        otherMember = kingObject == Fighter(kA) ? kB : kA;
        expected.ScoreMap[kA].ScoreID = kA;
        expected.ScoreMap[kB].ScoreID = kB;
        expected.NowKingScoreID = kingMember;
        Game::CharacterData data;
        data.Init("1002");
        data.ResetAttribute();
        data.ResetHP();
        hp[kA] = hp[kB] = data.MaxHP();
    }
    RoomPeer& PeerOf(const std::string& member) { return member == kA ? *a : *b; }
    // A hit from one member's fighter on the other's, reported by the attacker, and the same hit (of the amount
    // the server took off, as the other member hears it) on the test's own table by the scoring rules.
    void Hit(const std::string& from, const std::string& to) {
        PeerOf(from).Send(SkillHit(Fighter(from.c_str()), Fighter(to.c_str())));
        const Json heard = PeerOf(to).WaitFor("Da");
        ASSERT_TRUE(heard.is_object());
        ASSERT_TRUE(PeerOf(from).WaitFor("HP").is_object()) << "the reporter hears the HP it does not get relayed";
        const std::int64_t damage = hp[to] - heard["Da"]["PreHP"].get<std::int64_t>();
        ASSERT_GT(damage, 0);
        Game::CharacterData source;
        source.Init("1002");
        source.ResetAttribute();
        Game::CharacterData target;
        target.Init("1002");
        target.ResetAttribute();
        const std::int64_t taken = std::min(damage, hp[to]);
        hp[to] -= taken;
        target.DirectSetHP(hp[to]);
        Game::DamageInfo info;
        info.Damage = taken;
        expected.ProcessKingDamaged(from, source, to, target, info);
    }
    // Hits until the other's fighter falls.
    void Fell(const std::string& from, const std::string& to) {
        for (int i = 0; i < 100 && hp[to] > 0 && !HasFailure(); ++i)
            Hit(from, to);
        ASSERT_EQ(hp[to], 0);
    }
    std::string kingObject;
    std::string kingMember;
    std::string otherMember;
    Game::KingFightScoresData expected;
    std::map<std::string, std::int64_t> hp;
};

TEST_F(RoomKingFight, HitsAreScoredByTheRulesAndTheKingsKillerIsCrownedNext) {
    const std::int64_t maxHp = FighterMaxHp();
    ASSERT_GT(maxHp, 100);
    Hit(otherMember, kingMember);
    Hit(otherMember, kingMember);
    Hit(kingMember, otherMember);
    a->received.clear();
    Advance(1'000);
    const Json scores = LatestScores();
    ASSERT_TRUE(scores.is_object());
    EXPECT_GT(expected.ScoreMap[otherMember].ScoreData.Score, 0);
    EXPECT_EQ(scores[otherMember]["Score"], expected.ScoreMap[otherMember].ScoreData.Score);
    EXPECT_EQ(scores[kingMember]["Score"], expected.ScoreMap[kingMember].ScoreData.Score);

    // The king falls to the other member: the killer's fighter is crowned, the fallen king named as the old.
    Fell(otherMember, kingMember);
    const Json crown = a->WaitFor("King");
    ASSERT_TRUE(crown.is_object());
    EXPECT_EQ(crown["ID"], Fighter(otherMember.c_str()));
    EXPECT_EQ(crown["OKing"], kingObject);
    a->received.clear();
    Advance(1'000);
    const Json after = LatestScores();
    EXPECT_EQ(after[otherMember]["Score"], expected.ScoreMap[otherMember].ScoreData.Score) << "with the kill bonus";
    EXPECT_EQ(after[otherMember]["BossKill"], 1);
    EXPECT_EQ(after[kingMember]["Dead"], 1);

    // The fallen king's HP comes back 5 s after its death, full, to every member.
    Advance(3'900);
    EXPECT_TRUE(a->Take("HP").empty());
    Advance(200);
    const Json revive = b->WaitFor("HP");
    ASSERT_TRUE(revive.is_object());
    EXPECT_EQ(revive["CI"], Game::NetFighterComponents::Skill);
    EXPECT_EQ(revive["ID"], kingObject);
    EXPECT_EQ(revive["HP"], maxHp);
}

TEST_F(RoomKingFight, TheLastMinuteDoublesThePointsAndTheTimeLimitEndsWithEachMembersResult) {
    Advance(kLimitMs - 50'000);
    expected.ScorePlus = 2;
    Hit(otherMember, kingMember);
    a->received.clear();
    Advance(1'000);
    EXPECT_EQ(LatestScores()[otherMember]["Score"], expected.ScoreMap[otherMember].ScoreData.Score)
        << "points count twice in the last 60 s";
    EXPECT_TRUE(a->Take("GameOver").empty());
    Advance(50'000);
    ASSERT_TRUE(a->WaitFor("GameOver").is_object());
    ASSERT_TRUE(b->WaitFor("GameOver").is_object());
    for (RoomPeer* peer : {a, b}) {
        const Json result = peer->WaitFor("RealScore");
        ASSERT_TRUE(result.is_object());
        EXPECT_EQ(result["Error"], "");
        EXPECT_TRUE(result["ResultData"].is_object()) << "the game server's reply";
    }
    std::lock_guard lock(game->mutex);
    ASSERT_EQ(game->ends.size(), 2u) << "one request per member";
    for (std::size_t i = 0; i < game->ends.size(); ++i) {
        const Json& end = game->ends[i];
        EXPECT_EQ(game->endKinds[i], room::GameServerLink::Fight::King);
        const std::string aid = end["AID"].get<std::string>();
        EXPECT_EQ(end["Session"], SessionOf(aid)) << "each with its own session";
        EXPECT_EQ(end["UseItems"], "65");
        EXPECT_EQ(end["Result"]["RealScore"], expected.ScoreMap[aid].ScoreData.Score);
    }
}

TEST_F(RoomKingFight, AMemberThatLeavesTakesItsCrownAlong) {
    (kingMember == kA ? b : a)->received.clear();
    RoomPeer& stays = PeerOf(otherMember);
    PeerOf(kingMember).Close();
    const Json crown = stays.WaitFor("King");
    ASSERT_TRUE(crown.is_object());
    EXPECT_EQ(crown["ID"], Fighter(otherMember.c_str())) << "the only fighter left";
}

// B loads late: the fight starts without it after the wait, and its own "GReady" then gets the fight as it is.
TEST_F(RoomPvpFight, ALateReadyHearsTheStartTheKingAndTheScores) {
    Open(kKingScene);
    a->Send({{"GReady", 1}});
    Settle();
    EXPECT_TRUE(a->Take("GStart").empty()) << "B is not ready";
    Advance(10'000);
    ASSERT_TRUE(a->WaitFor("GStart").is_object());
    a->Send(FighterSpawn(kA, Fighter(kA), false));
    Advance(10'000);
    const Json king = a->WaitFor("King");
    ASSERT_TRUE(king.is_object()) << "drawn among the fighters that are out";
    EXPECT_EQ(king["ID"], Fighter(kA));
    b->received.clear();
    b->Send({{"GReady", 1}});
    const Json start = b->WaitFor("GStart");
    ASSERT_TRUE(start.is_object());
    EXPECT_EQ(start["GStart"], kA);
    const Json late = b->WaitFor("King");
    ASSERT_TRUE(late.is_object());
    EXPECT_EQ(late["ID"], Fighter(kA));
    const Json scores = b->WaitFor("ScoreMap");
    ASSERT_TRUE(scores.is_object());
    EXPECT_TRUE(scores.contains("STime")) << "the king fight's time rides with its scores";
}

class RoomDuelFight : public RoomPvpFight {
protected:
    void SetUp() override {
        RoomPvpFight::SetUp();
        Open(kDuelScene);
        BothReady();
        BothFighters();
        a->Send({{"NewID", kA}});
        Settle();
        EXPECT_TRUE(a->Take("PVPStart").empty()) << "B's fighters are not all out";
        b->Send({{"NewID", kB}});
        ASSERT_TRUE(a->WaitFor("PVPStart").is_object());
        ASSERT_TRUE(b->WaitFor("PVPStart").is_object());
    }
};

TEST_F(RoomDuelFight, TheScoresAreTheSidesHPSharesAndTheTimeTravelsAlone) {
    const std::int64_t maxHp = FighterMaxHp();
    a->Send(SkillHit(Fighter(kA), Fighter(kB)));
    const Json hit = b->WaitFor("Da");
    ASSERT_TRUE(hit.is_object());
    const std::int64_t left = hit["Da"]["PreHP"].get<std::int64_t>();
    ASSERT_LT(left, maxHp);
    Settle();
    a->received.clear();
    Advance(1'000);
    const Json scores = LatestScores();
    ASSERT_TRUE(scores.is_object());
    EXPECT_EQ(scores[kA]["Score"], 10000);
    EXPECT_EQ(scores[kB]["Score"], left * 10000 / maxHp) << scores.dump();
    const auto times = a->Take("STime");
    ASSERT_FALSE(times.empty());
    for (const Json& time : times)
        EXPECT_EQ(time.size(), 1u) << time.dump();
}

TEST_F(RoomDuelFight, TheEndComesByASideAtZeroALeaveOrTheTimeLimitWithADrawOnEqualShares) {
    enum class End { SideAtZero, BLeaves, TimeLimit };
    struct Case {
        const char* what;
        End end;
        bool aWins;
    };
    // One case per room: the fixture's room is used by the first; the others open their own.
    const Case cases[] = {{"B's side at 0", End::SideAtZero, true},
                          {"B leaves", End::BLeaves, true},
                          {"equal shares at the time limit", End::TimeLimit, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (&c != &cases[0]) {
            peers.clear();
            b = nullptr;
            {
                std::lock_guard lock(game->mutex);
                game->ends.clear();
                game->endKinds.clear();
            }
            Open(kDuelScene);
            BothReady();
            BothFighters();
            a->Send({{"NewID", kA}});
            b->Send({{"NewID", kB}});
            ASSERT_TRUE(a->WaitFor("PVPStart").is_object());
        }
        switch (c.end) {
        case End::SideAtZero:
            EXPECT_GT(HitUntilFallen(*a, Fighter(kA), Fighter(kB)), 0);
            break;
        case End::BLeaves:
            b->Close();
            b = nullptr;
            break;
        case End::TimeLimit:
            Advance(kLimitMs);
            break;
        }
        const Json result = a->WaitFor("IsWin");
        ASSERT_TRUE(result.is_object());
        EXPECT_EQ(result["IsWin"], c.aWins);
        EXPECT_EQ(result["Error"], "");
        EXPECT_TRUE(result["ResultData"].is_object());
        if (b) {
            const Json other = b->WaitFor("IsWin");
            ASSERT_TRUE(other.is_object());
            EXPECT_FALSE(other["IsWin"]) << "nobody wins a draw; the loser loses";
        }
        std::lock_guard lock(game->mutex);
        // Every member's request, the one who left among them: its own, as a loss, with its session.
        ASSERT_EQ(game->ends.size(), 2u);
        for (std::size_t i = 0; i < game->ends.size(); ++i) {
            EXPECT_EQ(game->endKinds[i], room::GameServerLink::Fight::Duel);
            EXPECT_EQ(game->ends[i]["UseItems"], "70");
            EXPECT_EQ(game->ends[i]["Result"]["IsWin"], game->ends[i]["AID"] == kA && c.aWins);
            EXPECT_EQ(game->ends[i]["Session"], game->sessions.at(game->ends[i]["AID"].get<std::string>()));
        }
    }
}

} // namespace
} // namespace room_pvp
} // namespace room_test
