// The start of a room's fight: "every member or a deadline, then start". The gate on its own, and both starts that
// use it (the co-operative fight's "LLoaded", the king and one-against-one fights' "GReady") on the server's clock:
// the start once every member is in, at the load wait without the late one, at the leave of the last one awaited,
// and a late member's own start.
#include "RoomTestSupport.h"

#include "room/RoomModel.h"
#include "room/rules/StartGate.h"

namespace room_test {
namespace room_start_gate {
namespace {

constexpr const char* kA = "100001";
constexpr const char* kB = "100002";
constexpr std::int64_t kWaitMs = 10'000; // the settings' load wait

std::vector<room::Member> Members(std::initializer_list<std::pair<const char*, std::uint64_t>> members) {
    std::vector<room::Member> list;
    for (const auto& [aid, link] : members) {
        room::Member member;
        member.aid = aid;
        member.link = link;
        list.push_back(std::move(member));
    }
    return list;
}

TEST(StartGate, OpensWhenEveryLinkedMemberIsInAndNotBefore) {
    // An AI member (no link) loads with the member that holds it.
    const auto members = Members({{kA, 1}, {kB, 2}, {"ai", 0}});
    room::StartGate gate;
    const auto first = gate.Arrive(kA, members, 100, kWaitMs);
    EXPECT_FALSE(first.opened);
    EXPECT_TRUE(first.waitStarted);
    const auto again = gate.Arrive(kA, members, 200, kWaitMs);
    EXPECT_FALSE(again.opened) << "one member twice is not two";
    EXPECT_FALSE(again.waitStarted) << "the wait runs from the first arrival";
    const auto last = gate.Arrive(kB, members, 300, kWaitMs);
    EXPECT_TRUE(last.opened);
    EXPECT_TRUE(gate.Open());
    EXPECT_EQ(gate.OpenedAt(), 300);
    EXPECT_FALSE(gate.Arrive(kB, members, 400, kWaitMs).opened) << "it opens once";
    EXPECT_EQ(gate.OpenedAt(), 300);
}

TEST(StartGate, TheWaitFromTheFirstArrivalOpensItAndTellsWhenToLookAgain) {
    const auto members = Members({{kA, 1}, {kB, 2}});
    room::StartGate gate;
    std::int64_t next = room::FightRules::Never;
    EXPECT_FALSE(gate.Due(50'000, next)) << "no wait before anyone arrived";
    EXPECT_EQ(next, room::FightRules::Never);
    gate.Arrive(kA, members, 1'000, kWaitMs);
    EXPECT_FALSE(gate.Due(1'000 + kWaitMs - 1, next));
    EXPECT_EQ(next, 1'000 + kWaitMs);
    next = room::FightRules::Never;
    EXPECT_TRUE(gate.Due(1'000 + kWaitMs, next));
    EXPECT_TRUE(gate.Open());
    EXPECT_EQ(gate.OpenedAt(), 1'000 + kWaitMs);
    EXPECT_FALSE(gate.Due(1'000 + kWaitMs + 1, next)) << "it opens once";
}

TEST(StartGate, ALeaveOpensItOnlyOnceTheWaitStartedAndTheRestAreIn) {
    room::StartGate gate;
    EXPECT_FALSE(gate.Complete(Members({{kB, 2}}), 10)) << "nobody arrived: no wait, no start";
    gate.Arrive(kA, Members({{kA, 1}, {kB, 2}}), 20, kWaitMs);
    EXPECT_FALSE(gate.Complete(Members({{kA, 1}, {kB, 2}}), 30));
    EXPECT_TRUE(gate.Complete(Members({{kA, 1}}), 40)) << "B, the one awaited, left";
    EXPECT_EQ(gate.OpenedAt(), 40);
}

struct StartCase {
    const char* name;
    const char* scene;
    const char* design;
    const char* key;   // what a member sends once it loaded
    const char* start; // what every member hears at the start
};

const StartCase kStarts[] = {
    {"Coop", kCoopScene, kCoopDesign, "LLoaded", "PVEStart"},
    {"King", "601", "LD_KING_1", "GReady", "GStart"},
    {"Duel", "651", "LD_PVP1V1_1", "GReady", "GStart"},
};

// Two members (A the master, B) in a started room of the case's scene.
class RoomFightStart : public TwoMemberRoomTest, public ::testing::WithParamInterface<StartCase> {
protected:
    void SetUp() override {
        TwoMemberRoomTest::SetUp();
        OpenRoom(kA, kB, GetParam().scene);
        if (HasFatalFailure()) return;
        StartFight(GetParam().design);
    }
    std::size_t Starts(RoomPeer& peer) { return peer.Take(GetParam().start).size(); }
};

TEST_P(RoomFightStart, StartsOnceEveryMemberIsIn) {
    a->Send({{GetParam().key, 1}});
    Settle();
    EXPECT_EQ(Starts(*a), 0u) << "B is not in";
    b->Send({{GetParam().key, 1}});
    ASSERT_TRUE(a->WaitFor(GetParam().start).is_object());
    ASSERT_TRUE(b->WaitFor(GetParam().start).is_object());
    Settle();
    EXPECT_EQ(Starts(*a) + Starts(*b), 0u) << "one start each";
}

TEST_P(RoomFightStart, StartsAtTheWaitWithoutTheLateOneWhoGetsItsOwnStartLater) {
    a->Send({{GetParam().key, 1}});
    Settle();
    Advance(kWaitMs - 1'000);
    EXPECT_EQ(Starts(*a) + Starts(*b), 0u) << "the wait is not over";
    Advance(1'000);
    ASSERT_TRUE(a->WaitFor(GetParam().start).is_object());
    ASSERT_TRUE(b->WaitFor(GetParam().start).is_object()) << "every member hears the start";
    a->received.clear();
    b->received.clear();
    Advance(2'000);
    b->Send({{GetParam().key, 1}});
    ASSERT_TRUE(b->WaitFor(GetParam().start).is_object()) << "its own start";
    Settle();
    EXPECT_EQ(Starts(*a), 0u) << "only the late member hears it again";
}

TEST_P(RoomFightStart, StartsWhenTheOneAwaitedLeaves) {
    a->Send({{GetParam().key, 1}});
    Settle();
    b->Send({{"RRemove", kB}});
    ASSERT_TRUE(a->WaitFor("DisNetID").is_object());
    ASSERT_TRUE(a->WaitFor(GetParam().start, 2'000).is_object()) << "no need to wait for the load wait";
}

TEST_P(RoomFightStart, NeverStartsBeforeAnyMemberIsIn) {
    Advance(3 * kWaitMs);
    EXPECT_EQ(Starts(*a) + Starts(*b), 0u);
}

INSTANTIATE_TEST_SUITE_P(Fights, RoomFightStart, ::testing::ValuesIn(kStarts),
                         [](const ::testing::TestParamInfo<StartCase>& param) {
                             return std::string(param.param.name);
                         });

} // namespace
} // namespace room_start_gate
} // namespace room_test
