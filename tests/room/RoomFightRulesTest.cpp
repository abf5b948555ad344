// The fight rules of each mode through their interface, on a stepped clock and a recording host: which hits between
// players' fighters each mode allows, the start and the score table each second, and the end at the time limit with
// each member's request of the mode's kind.
#include "RoomTestSupport.h"

#include "progression/data/SceneStaticData.h"
#include "room/RoomKeyTable.h"
#include "room/RoomModel.h"
#include "room/RoomSettings.h"
#include "room/rules/FightRules.h"

namespace room_test {
namespace room_fight_rules {
namespace {

using OJson = nlohmann::ordered_json;

constexpr const char* kA = "100001";
constexpr const char* kB = "100002";
constexpr const char* kKingScene = "601";
constexpr const char* kDuelScene = "651";
constexpr std::int64_t kLimitMs = 180'000; // the demo scenes' time limit

// Records what the rules ask of the server.
class RecordingHost : public room::RoomFightHost {
public:
    struct End {
        room::GameServerLink::Fight kind;
        std::string aid;
        OJson body;
    };
    void Send(std::uint64_t link, const OJson& message) override { sent.emplace_back(link, message); }
    void SendRoom(room::Room& room, const OJson& message, const std::string& except) override {
        for (const room::Member& member : room.members)
            if (member.link && member.aid != except) sent.emplace_back(member.link, message);
    }
    void TimersChanged(const room::Room& room) override { changed.push_back(room.id); }
    void RequestEnds(room::Room& room, room::GameServerLink::Fight kind, std::int64_t, const Fill& fill) override {
        room.outcome.decided = true;
        for (const room::Member& member : room.members) {
            OJson body = OJson::object();
            fill(member, body);
            ends.push_back({kind, member.aid, std::move(body)});
        }
    }
    void RequestLeaverEnd(room::Room&, room::GameServerLink::Fight, const room::Member&, const Fill&) override {}
    std::int64_t OutcomeTimers(room::Room&, std::int64_t) override { return room::FightRules::Never; }
    bool ClosedAfterOver(room::Room&, std::int64_t) override { return false; }
    const room::RoomSettings& Settings() const override { return settings; }
    const room::RoomKeyTable& Keys() const override { return keys; }
    std::int64_t Now() const override { return now; }

    // The messages of that key sent so far, taken.
    std::vector<OJson> Take(const char* key) {
        std::vector<OJson> taken;
        std::erase_if(sent, [&](const auto& entry) {
            if (!entry.second.contains(key)) return false;
            taken.push_back(entry.second);
            return true;
        });
        return taken;
    }

    std::vector<std::pair<std::uint64_t, OJson>> sent;
    std::vector<End> ends;
    std::vector<std::string> changed; // the rooms whose deadlines the rules changed
    room::RoomSettings settings;
    room::RoomKeyTable keys;
    std::int64_t now = 1'000'000;
};

// A room of two linked members (A, B) of the scene, with its rules.
class RoomFightRules : public ::testing::Test {
protected:
    void SetUp() override { LoadContentOnce(); }
    void Open(const char* scene) {
        const auto row = Game::SceneStaticData::GetStaticData(scene);
        ASSERT_TRUE(row) << scene;
        room_ = std::make_unique<room::Room>();
        room::Room& room = *room_;
        room.id = "r1";
        room.scene = scene;
        for (const auto& [aid, link] : {std::pair{kA, 1}, std::pair{kB, 2}}) {
            room::Member member;
            member.aid = aid;
            member.link = static_cast<std::uint64_t>(link);
            room.members.push_back(std::move(member));
        }
        room.master = kA;
        room.rules = room::FightRules::For(*row, host, 7);
    }
    room::FightRules& Rules() { return *room_->rules; }
    // Both members send the mode's start key.
    void BothArrive() {
        Rules().Arrived(*room_, kA, host.now);
        Rules().Arrived(*room_, kB, host.now);
    }
    RecordingHost host;
    std::unique_ptr<room::Room> room_;
};

room::NetObject Fighter(const char* member, bool visible = true) {
    room::NetObject object;
    object.owner = member;
    object.member = member;
    object.visible = visible;
    return object;
}

struct PlayersHitCase {
    const char* scene;
    bool sameSide;
    bool targetVisible;
    bool allowed;
};

TEST_F(RoomFightRules, EachModeAllowsTheHitsBetweenPlayersFightersItsFightHas) {
    const PlayersHitCase cases[] = {
        // The co-operative fight has no hits between players at all.
        {kCoopScene, false, true, false},
        // One against one: across the sides, on a fighter in the fight.
        {kDuelScene, false, true, true},
        {kDuelScene, true, true, false},
        {kDuelScene, false, false, false},
        // The king fight: never without the king on one side (none is crowned here).
        {kKingScene, false, true, false},
    };
    for (const PlayersHitCase& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + (c.sameSide ? " same side" : " across") +
                     (c.targetVisible ? "" : ", a stand-by target"));
        Open(c.scene);
        const room::NetObject source = Fighter(kA);
        const room::NetObject target = Fighter(c.sameSide ? kA : kB, c.targetVisible);
        const std::string why = Rules().PlayersHit(*room_, "s", source, "t", target);
        EXPECT_EQ(why.empty(), c.allowed) << why;
    }
}

// The server looks at a room again only when its rules say a deadline changed: the first arrival starts the wait for
// the others, which each mode reports and answers from Tick, and at its end the fight starts without them.
TEST_F(RoomFightRules, EachModeReportsTheLoadWaitOfItsFirstArrivalAndStartsAtItsEnd) {
    for (const char* scene : {kCoopScene, kDuelScene, kKingScene}) {
        SCOPED_TRACE(scene);
        const char* start = std::string_view(scene) == kCoopScene ? "PVEStart" : "GStart";
        Open(scene);
        host.changed.clear();
        host.sent.clear();
        EXPECT_EQ(Rules().Tick(*room_, host.now), room::FightRules::Never);
        Rules().Arrived(*room_, kA, host.now);
        EXPECT_EQ(host.changed, std::vector<std::string>{"r1"});
        const std::int64_t deadline = host.now + static_cast<std::int64_t>(host.settings.loadWaitSeconds) * 1000;
        EXPECT_EQ(Rules().Tick(*room_, host.now), deadline);
        EXPECT_TRUE(host.Take(start).empty());
        host.changed.clear();
        Rules().Tick(*room_, deadline);
        EXPECT_EQ(host.changed, std::vector<std::string>{"r1"}) << "the start sets the fight's own deadlines";
        EXPECT_EQ(host.Take(start).size(), 2u);
    }
}

TEST_F(RoomFightRules, TheOneAgainstOneFightStartsSendsItsScoresAndTimeApartAndEndsAtTheLimitInADraw) {
    Open(kDuelScene);
    EXPECT_EQ(Rules().StartKey(), "GReady");
    BothArrive();
    ASSERT_EQ(host.Take("GStart").size(), 2u) << "both members hear the start";
    const std::int64_t start = host.now;
    EXPECT_EQ(Rules().Tick(*room_, start + 500), start + 1000) << "the next score table is due";
    host.sent.clear();
    Rules().Tick(*room_, start + 1000);
    const auto scores = host.Take("ScoreMap");
    ASSERT_EQ(scores.size(), 2u);
    EXPECT_FALSE(scores[0].contains("STime")) << "the time travels alone";
    const auto times = host.Take("STime");
    ASSERT_EQ(times.size(), 2u);
    EXPECT_DOUBLE_EQ(times[0]["STime"].get<double>(), 1.0);
    EXPECT_TRUE(host.ends.empty());
    Rules().Tick(*room_, start + kLimitMs);
    ASSERT_EQ(host.ends.size(), 2u);
    for (const auto& end : host.ends) {
        EXPECT_EQ(end.kind, room::GameServerLink::Fight::Duel);
        EXPECT_EQ(end.body["Result"]["Draw"], true) << "no side has a fighter: equal shares";
        EXPECT_EQ(end.body["UseItems"], "70");
        EXPECT_EQ(Rules().Result(*room_, end.aid, {}, nullptr)["IsWin"], false);
    }
}

TEST_F(RoomFightRules, TheKingFightCarriesItsTimeWithItsScoresAndEndsAtTheLimitForEveryMember) {
    Open(kKingScene);
    BothArrive();
    ASSERT_EQ(host.Take("GStart").size(), 2u);
    const std::int64_t start = host.now;
    Rules().Tick(*room_, start + 1000);
    const auto scores = host.Take("ScoreMap");
    ASSERT_EQ(scores.size(), 2u);
    EXPECT_DOUBLE_EQ(scores[0]["STime"].get<double>(), 1.0);
    Rules().Tick(*room_, start + kLimitMs);
    EXPECT_EQ(host.Take("GameOver").size(), 2u) << "every member hears the end";
    ASSERT_EQ(host.ends.size(), 2u);
    for (const auto& end : host.ends) {
        EXPECT_EQ(end.kind, room::GameServerLink::Fight::King);
        EXPECT_EQ(end.body["UseItems"], "65");
        EXPECT_EQ(end.body["Result"]["RealScore"], 0);
    }
    // The game server's credited points replace the room's own count in the member's result.
    const auto result = Rules().Result(*room_, kA, {}, OJson{{"RealScore", 12}});
    EXPECT_EQ(result["RealScore"], 12);
}

TEST_F(RoomFightRules, TheCoOperativeFightNamesTheMasterAtItsStartAndIsLostAtTheSceneLimit) {
    Open(kCoopScene);
    EXPECT_EQ(Rules().StartKey(), "LLoaded");
    const auto row = Game::SceneStaticData::GetStaticData(kCoopScene);
    ASSERT_GT(row->LimitTime, 0);
    const auto limitMs = static_cast<std::int64_t>(row->LimitTime * 1000.0f);
    BothArrive();
    ASSERT_EQ(host.Take("PVEStart").size(), 2u);
    const auto masters = host.Take("Master");
    ASSERT_EQ(masters.size(), 2u);
    EXPECT_EQ(masters[0]["Master"], kA);
    const std::int64_t start = host.now;
    EXPECT_EQ(Rules().Tick(*room_, start + 1), start + limitMs) << "the end is looked at again at the limit";
    EXPECT_TRUE(host.ends.empty());
    Rules().Tick(*room_, start + limitMs);
    ASSERT_EQ(host.ends.size(), 2u);
    for (const auto& end : host.ends) {
        EXPECT_EQ(end.kind, room::GameServerLink::Fight::Coop);
        EXPECT_EQ(end.body["Result"]["Win"], false);
        EXPECT_EQ(end.body["Result"]["BossDamage"], 0);
    }
    const auto over = Rules().Result(*room_, kA, "Timeout", nullptr);
    EXPECT_EQ(over["GameOver"]["Error"], "Timeout");
    EXPECT_EQ(over["GameOver"]["Win"], false);
}

} // namespace
} // namespace room_fight_rules
} // namespace room_test
