/*
 * Checks how pushes and pulls on a fighter fade, run out and add up. HitForceData works on one
 * push by itself, while the fighter's CharacterDamageControl works on a whole list of them; the
 * tests give both the same pushes and compare, in the strictest ones bit for bit. GetForce and
 * GetAllHitForce write the faded force back, so each is called once per frame on its side. Update
 * then takes the frame's time off, and in the list it also drops what is over. Calls without
 * arguments use the frame time of the last Step and the fighter's friction.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "FighterFixture.h"
#include "combat/CharacterDamageControl.h"
#include "combat/DamageInfo.h"
#include "combat/MissileControl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

using Game::HitForceData;
using Game::HitForceState;

class HitForceTest : public combat_test::FighterTest {
protected:
    // Friction 2 is what the expected numbers are built on: it scales the fade of a push and is
    // taken off the force of a pull. The missile is never fired; the tests only set its fields and
    // name it as the source of a record.
    HitForceTest() {
        fighter = MakeReadyFighter("Hit");
        fighter->SetRepulseFriction(2);
        missile = eng::GameObject::Create("Missile")->AddComponent<Game::MissileControl>();
    }
    // The missile's fields have to be set before a HitForceData is built from the record, as time,
    // rate and pull are worked out there.
    Game::DamageInfo Record(eng::Vector3 force, bool withMissile) {
        Game::DamageInfo record;
        record.HitForce = force;
        if (withMissile) record.SetSourceMissile(missile);
        return record;
    }
    Game::CharacterControl* fighter = nullptr;
    Game::MissileControl* missile = nullptr;
};

// With a missile the rate is one over its RepulseTime: 1 / 0.25 = 4. The defaults are not tied
// that way, 0.5 s going with 0.2. The pull is RepulseForce less friction but not below zero: 5 - 2
// = 3, while 1 - 2 gives 0. A time of 0 gets the finite rate 10000 instead of a division by zero,
// and that push is over from the start.
TEST_F(HitForceTest, TheMissileGivesTheTimeTheRateAndThePullLessTheFightersFriction) {
    struct Case {
        const char* name;
        bool withMissile;
        float repulseTime;
        float repulseForce;
        float nowTime;
        float rate;
        float attract;
    };
    const Case cases[] = {{"no missile: the defaults", false, 0, 0, 0.5f, 0.2f, 0},
                          {"a missile of 0.25 s", true, 0.25f, 5, 0.25f, 4, 3},
                          {"a time of 0 lasts no time", true, 0, 1, 0, 10000, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        missile->RepulseTime = c.repulseTime;
        missile->RepulseForce = c.repulseForce;
        const HitForceData force(*fighter, Record({4, 0, 0}, c.withMissile));
        EXPECT_FLOAT_EQ(force.NowTime, c.nowTime);
        EXPECT_FLOAT_EQ(force.RepulseTimeRate, c.rate);
        EXPECT_FLOAT_EQ(force.AttractForce, c.attract);
        EXPECT_EQ(force.IsOver(), c.nowTime <= 0);
    }
}

TEST_F(HitForceTest, APushFadesByFrictionAndRateWhileAPullPointsAtItsPointUnchanged) {
    // Sets the frame time of 0.05 s that GetForce() and Update() read below.
    Step(1, 0.05f);
    HitForceData push(*fighter, Record({4, 0, 0}, false));
    // 0.05 s x friction 2 x rate 0.2 = 0.02 of the way to zero.
    EXPECT_NEAR(push.GetForce().x, 4 * 0.98f, 1e-4f);
    EXPECT_NEAR(push.HitForce.x, 4 * 0.98f, 1e-4f) << "the faded push is kept";
    push.Update();
    EXPECT_NEAR(push.NowTime, 0.45f, 1e-5f);

    missile->IsAttract = true;
    missile->RepulseForce = 5;
    // For a pull HitForce is a point in the world, not a force. From (1, 0, 0) to (1, 0, 4) the
    // unit direction is (0, 0, 1), so the result is (0, 0, 3). Fading HitForce here would move the
    // point.
    fighter->transform().SetPosition({1, 0, 0});
    HitForceData pull(*fighter, Record({1, 0, 4}, true));
    const eng::Vector3 toward = pull.GetForce();
    EXPECT_NEAR(toward.z, 3, 1e-4f) << "unit direction x (5 - 2)";
    EXPECT_NEAR(toward.x, 0, 1e-4f);
    EXPECT_EQ(pull.HitForce, (eng::Vector3{1, 0, 4}));
}

// A push of the given force and seconds left.
HitForceState Push(float x, float timeLeft) {
    // Rate and pull stay at the defaults of HitForceState, as the test using this looks at time
    // and order alone.
    HitForceState push;
    push.HitForce = {x, 0, 0};
    push.NowTime = timeLeft;
    return push;
}

TEST_F(HitForceTest, PushesThatAreOverLeaveTheListAndTheOthersKeepTheirOrder) {
    struct Case {
        const char* name;
        std::vector<float> times; // the pushes' seconds left, their forces 1, 2, 3, ... in that order
        std::vector<float> kept;  // the forces of those left after a frame of 0.05 s
    };
    // Each push loses 0.05 s, and one that comes to exactly 0 is over too: in the second row 0.01
    // and 0.05 both go, while forces 3 and 4 stay. The rows put the gaps at the front, in the
    // middle and at the end, since closing them must neither skip a push nor swap two.
    const Case cases[] = {{"none over", {0.3f, 0.2f, 0.4f}, {1, 2, 3}},
                          {"the first ones over", {0.01f, 0.05f, 0.3f, 0.22f}, {3, 4}},
                          {"some in the middle over", {0.1f, 0.04f, 0.3f, 0.02f, 0.3f}, {1, 3, 5}},
                          {"the last one over", {0.3f, 0.01f}, {1}},
                          {"all over", {0.01f, 0.05f, 0.02f}, {}}};
    Step(1, 0.05f);
    Game::CharacterDamageControl& damage = *fighter->CharacterDamageControl;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        damage.HitForceDataList.clear();
        for (std::size_t i = 0; i < c.times.size(); ++i)
            damage.HitForceDataList.push_back(Push(static_cast<float>(i + 1), c.times[i]));
        damage.Update();
        std::vector<float> kept;
        for (const HitForceState& push : damage.HitForceDataList) {
            kept.push_back(push.HitForce.x);
            // The force doubles as a tag: force 3 came from times[2], so a push that took over its
            // neighbour's time shows up here.
            EXPECT_FLOAT_EQ(push.NowTime, c.times[static_cast<std::size_t>(push.HitForce.x) - 1] - 0.05f);
        }
        EXPECT_EQ(kept, c.kept);
    }
}

TEST_F(HitForceTest, AFightersPushesAddUpAsEachPushAloneFadesAndPullsWithoutTheirHeight) {
    Step(1, 0.05f);
    fighter->transform().SetPosition({1, 0, 0});
    missile->RepulseTime = 0.25f;
    missile->RepulseForce = 5;
    // In one frame the first push fades by 0.05 x 2 x 0.2 = 0.02, to x 3.92; the second, at rate 1
    // / 0.25 = 4, fades by 0.4, to z -1.8.
    std::vector<HitForceData> alone;
    alone.emplace_back(*fighter, Record({4, 1, 0}, false));
    alone.emplace_back(*fighter, Record({0, 2, -3}, true));
    // Set only now, so that the second record above is still built as a push and the third as a
    // pull.
    missile->IsAttract = true;
    alone.emplace_back(*fighter, Record({1, 3, 4}, true));
    Game::CharacterDamageControl& damage = *fighter->CharacterDamageControl;
    damage.HitForceDataList.assign(alone.begin(), alone.end());

    // One call fades every push of the list, and the loop below fades each copy once, so both
    // sides are one frame on. Height is left out of the sum, yet a push's own y fades with the
    // rest.
    const eng::Vector3 sum = damage.GetAllHitForce({});
    // Added up in list order, as float addition depends on the order and the sums are compared
    // without a tolerance.
    eng::Vector3 expected{};
    for (HitForceData& push : alone)
        expected = expected + push.GetForce();
    EXPECT_EQ(sum.x, expected.x);
    EXPECT_EQ(sum.y, 0) << "the pushes move the fighter on the ground only";
    EXPECT_EQ(sum.z, expected.z);
    ASSERT_EQ(damage.HitForceDataList.size(), alone.size());
    for (std::size_t i = 0; i < alone.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(damage.HitForceDataList[i].HitForce, alone[i].HitForce) << "a push keeps its faded force";
    }
    EXPECT_EQ(damage.HitForceDataList[2].HitForce, (eng::Vector3{1, 3, 4})) << "a pull keeps its point";
}

// The bits of a float, so that -0 and +0 or two NaNs are told apart.
std::uint32_t Bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

TEST_F(HitForceTest, TheSumOfAFightersPushesIsBitForBitThatOfEachPushFadedAlone) {
    // Each push: its force, its rate and seconds left; a frame of 0.05 s at friction 2 fades by 0.1 x the rate, at
    // friction 0 by nothing (the pushes are then added up as they are unless one of them could come out changed).
    struct Push {
        eng::Vector3 force;
        float rate;
        float timeLeft;
        bool pull = false;
    };
    const float tiny = std::numeric_limits<float>::denorm_min();
    const float inf = std::numeric_limits<float>::infinity();
    // At friction 2, rate 25 gives a fade of 2.5, which is cut to 1 and leaves zero; rate -5 gives
    // -0.5, which is cut to 0. In the row of many pushes 1e8 swallows the small number added to it
    // before -1e8 cancels it, so another order would give another x. At friction 0 an infinite
    // rate still makes 0 x infinity, which is not a number, so even then that push comes out
    // changed.
    const struct Case {
        const char* name;
        std::vector<Push> pushes;
    } cases[] = {
        {"plain pushes", {{{4, 1, 0}, 0.2f, 0.5f}, {{-3.25f, 0, 7.5f}, 4, 0.25f}, {{0.1f, 0.2f, 0.3f}, 1.7f, 1}}},
        {"a fade past the end stops at zero", {{{5, -2, 3}, 25, 0.1f}, {{1e30f, -1e30f, 3e-39f}, 1e4f, 0.3f}}},
        {"a negative rate fades nothing", {{{2, 3, -4}, -5, 0.2f}}},
        {"a rate of minus zero or not a number",
         {{{1, -2, 3}, -0.0f, 0.2f}, {{-0.0f, 0, 2}, -0.0f, 0.3f}, {{1, -2, 3}, std::nanf(""), 0.2f}}},
        {"signed zeros and the smallest floats", {{{-0.0f, 0.0f, -tiny}, 0.5f, 0.4f}, {{tiny, -0.0f, 0}, 3, 0.1f}}},
        {"many pushes, the sum in list order",
         {{{1e8f, 1, 0}, 0.3f, 1}, {{1, 1e-8f, 0}, 0.3f, 1}, {{-1e8f, 0, 1}, 0.3f, 1}, {{0.7f, 3, 2}, 0.9f, 1}}},
        {"a minus zero behind plain pushes", {{{1, 2, 3}, 0.5f, 0.4f}, {{-0.0f, 1, -0.0f}, 0.5f, 0.4f}}},
        {"an infinite or not-a-number force", {{{inf, 1, 2}, 0.5f, 0.4f}, {{3, std::nanf(""), -inf}, 2, 0.3f}}},
        {"an infinite rate", {{{1, 2, 3}, inf, 0.2f}, {{4, 5, 6}, 0.5f, 0.2f}}},
        {"an infinite time left", {{{1, 2, 3}, 0.5f, inf}}},
        {"a pull among pushes", {{{1, 0, 2}, 0.5f, 0.3f}, {{4, 0, 4}, 0.5f, 0.3f, true}, {{-2, 1, 5}, 3, 0.3f}}},
    };
    Step(1, 0.05f);
    fighter->transform().SetPosition({1, 0, 0});
    Game::CharacterDamageControl& damage = *fighter->CharacterDamageControl;
    for (const float friction : {2.0f, 0.0f})
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(friction);
            fighter->SetRepulseFriction(friction);
            std::vector<HitForceData> alone;
            for (const Push& p : c.pushes) {
                // The constructor gets only the force; the row's rate, time and pull are written
                // over what it worked out.
                HitForceData push(*fighter, Record(p.force, false));
                push.RepulseTimeRate = p.rate;
                push.NowTime = p.timeLeft;
                push.IsAttract = p.pull;
                push.AttractForce = p.pull ? 3 : 0;
                alone.push_back(push);
            }
            damage.HitForceDataList.assign(alone.begin(), alone.end());
            const eng::Vector3 sum = damage.GetAllHitForce({});
            eng::Vector3 expected{};
            for (HitForceData& push : alone)
                expected = expected + push.GetForce();
            // Bits are compared because == takes -0 for +0 and never finds a NaN equal to itself.
            // The sum's y is not compared: it stays 0, while expected.y adds the heights up.
            EXPECT_EQ(Bits(sum.x), Bits(expected.x)) << sum.x << " against " << expected.x;
            EXPECT_EQ(Bits(sum.z), Bits(expected.z)) << sum.z << " against " << expected.z;
            ASSERT_EQ(damage.HitForceDataList.size(), alone.size());
            for (std::size_t i = 0; i < alone.size(); ++i) {
                SCOPED_TRACE(i);
                const HitForceState& kept = damage.HitForceDataList[i];
                EXPECT_EQ(Bits(kept.HitForce.x), Bits(alone[i].HitForce.x));
                EXPECT_EQ(Bits(kept.HitForce.y), Bits(alone[i].HitForce.y));
                EXPECT_EQ(Bits(kept.HitForce.z), Bits(alone[i].HitForce.z));
                EXPECT_EQ(Bits(kept.NowTime), Bits(c.pushes[i].timeLeft)) << "the time left is not touched by the sum";
            }
        }
}

// The same float: the same bits, or both not a number (which of two NaNs a sum passes on is the compiler's choice
// of operand order, not the list's).
bool SameFloat(float a, float b) {
    return (std::isnan(a) && std::isnan(b)) || Bits(a) == Bits(b);
}

// One push of the frame-by-frame run below: the k-th push made, plain or (every ninth) odd in one of four ways.
HitForceData RunPush(Game::CharacterControl& fighter, const Game::DamageInfo& record, int k) {
    // k alone decides the push, so each run meets the same sequence. x goes from -2.25 to 1.75 and
    // is never zero by itself. The times for k = 0, 1, 2, 3 are 1, 6, 3 and 8 frames, as steps of
    // 5 modulo 8 pass through all eight lengths.
    HitForceData push(fighter, record);
    push.HitForce = {static_cast<float>(k % 5) - 2.25f, 1, 0.5f * static_cast<float>(k % 11)};
    push.RepulseTimeRate = 0.25f * static_cast<float>(1 + k % 3);
    // Times of 1 to 8 frames in a mixed order, so that pushes are over at the front and further on.
    push.NowTime = 0.05f * static_cast<float>(1 + (k * 5) % 8);
    // The first odd ones are k = 4, 13, 22 and 31, and k / 9 = 0, 1, 2, 3 sends them to the pull,
    // the minus zero, the infinite rate and the NaN in turn; k = 40 is a pull again.
    if (k % 9 == 4) {
        switch ((k / 9) % 4) {
        case 0:
            push.IsAttract = true;
            push.AttractForce = 3;
            push.HitForce = {4, 0, 4};
            break;
        case 1:
            push.HitForce.x = -0.0f;
            break;
        case 2:
            push.RepulseTimeRate = std::numeric_limits<float>::infinity();
            break;
        default:
            push.HitForce.z = std::nanf("");
            break;
        }
    }
    return push;
}

TEST_F(HitForceTest, ThePushesAndTheirSumFollowEveryChangeOfTheListFrameByFrame) {
    // Each frame adds pushes (now and then an odd one), takes the sum, lengthens the pushes on some frames and
    // ages them; a few frames have friction. The fighter's list is compared with pushes kept and faded one by one.
    Step(1, 0.05f);
    // Must equal the time given to Step above. The loop never steps, so the fighter's side reads
    // this same frame time through all 80 frames.
    const float deltaTime = 0.05f;
    fighter->transform().SetPosition({1, 0, 0});
    Game::CharacterDamageControl& damage = *fighter->CharacterDamageControl;
    damage.HitForceDataList.clear();
    const Game::DamageInfo record = Record({1, 0, 0}, false);
    std::vector<HitForceData> alone;
    int made = 0;
    for (int frame = 0; frame < 80; ++frame) {
        SCOPED_TRACE(frame);
        // Friction is on for frames 20 to 23 and for frame 50 alone, so the list goes from unfaded
        // frames to fading ones and back, twice.
        const float friction = (frame >= 20 && frame < 24) || frame == 50 ? 2.0f : 0.0f;
        fighter->SetRepulseFriction(friction);
        // Adds 1 to 4 pushes a frame up to frame 69; the frames after that only let the list run
        // empty.
        for (int n = 0; n < 1 + frame % 4 && frame < 70; ++n) {
            const HitForceData push = RunPush(*fighter, record, made++);
            alone.push_back(push);
            damage.HitForceDataList.push_back(push);
        }
        const eng::Vector3 sum = damage.GetAllHitForce({});
        eng::Vector3 expected{};
        for (HitForceData& push : alone)
            expected = expected + push.GetForce(deltaTime, friction);
        EXPECT_TRUE(SameFloat(sum.x, expected.x)) << sum.x << " against " << expected.x;
        EXPECT_TRUE(SameFloat(sum.z, expected.z)) << sum.z << " against " << expected.z;
        // Frames 5, 15 and so on to 75 add 0.1 s. Both sides do it between the sum and the aging,
        // since the times are compared bit for bit and float additions in another order could
        // round differently.
        if (frame % 10 == 5) {
            damage.AddPauseTime(0.1f);
            for (HitForceData& push : alone)
                push.NowTime += 0.1f;
        }
        damage.Update();
        for (HitForceData& push : alone)
            push.Update(deltaTime);
        // A single push does not remove itself, so the copies are cleared here. erase_if keeps the
        // order of what stays, which the comparison by index relies on.
        std::erase_if(alone, [](const HitForceData& push) { return push.IsOver(); });
        ASSERT_EQ(damage.HitForceDataList.size(), alone.size());
        for (std::size_t i = 0; i < alone.size(); ++i) {
            SCOPED_TRACE(i);
            const HitForceState kept = damage.HitForceDataList[i];
            EXPECT_TRUE(SameFloat(kept.HitForce.x, alone[i].HitForce.x));
            EXPECT_TRUE(SameFloat(kept.HitForce.z, alone[i].HitForce.z));
            EXPECT_EQ(Bits(kept.NowTime), Bits(alone[i].NowTime));
            EXPECT_EQ(kept.IsAttract, alone[i].IsAttract);
        }
    }
    // The longest push of frame 69 lives 8 frames and gets 2 more at frame 75, so it is over
    // around frame 78, inside the 80.
    EXPECT_TRUE(damage.HitForceDataList.empty()) << "every push is over ten frames after the last";
}

TEST_F(HitForceTest, AfterAFrameWithFrictionTheSumIsThatOfTheFadedPushesWhileNoneLeave) {
    // Pushes that outlast both frames: the first frame fades them by friction, the second has none, so the sum
    // of the second frame is that of the pushes as the first left them.
    struct Case {
        const char* name;
        std::vector<eng::Vector3> forces;
        bool pull = false; // the second push pulls toward its point
    };
    const Case cases[] = {{"plain pushes", {{4, 1, 0}, {-3.25f, 0, 7.5f}, {0.1f, 0.2f, 0.3f}}},
                          {"a push of -0 among them", {{1, 2, 3}, {-0.0f, 1, -0.0f}, {2, 0, -1}}},
                          {"a pull among them", {{1, 0, 2}, {4, 0, 4}, {-2, 1, 5}}, true}};
    Step(1, 0.05f);
    fighter->transform().SetPosition({1, 0, 0});
    Game::CharacterDamageControl& damage = *fighter->CharacterDamageControl;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<HitForceData> alone;
        for (std::size_t i = 0; i < c.forces.size(); ++i) {
            HitForceData push(*fighter, Record(c.forces[i], false));
            // One second outlasts both frames, so nothing leaves the list between the sums. At
            // friction 2 the rates 0.5, 1.5 and 2.5 fade by 0.05, 0.15 and 0.25, a different share
            // for each push.
            push.NowTime = 1;
            push.RepulseTimeRate = 0.5f + static_cast<float>(i);
            push.IsAttract = c.pull && i == 1;
            push.AttractForce = push.IsAttract ? 3 : 0;
            alone.push_back(push);
        }
        damage.HitForceDataList.assign(alone.begin(), alone.end());
        // The fading frame has to come first: a sum still based on the unfaded forces would show
        // in the frame without friction after it.
        for (const float friction : {2.0f, 0.0f}) {
            SCOPED_TRACE(friction);
            fighter->SetRepulseFriction(friction);
            const eng::Vector3 sum = damage.GetAllHitForce({});
            eng::Vector3 expected{};
            for (HitForceData& push : alone)
                expected = expected + push.GetForce(0.05f, friction);
            EXPECT_EQ(Bits(sum.x), Bits(expected.x)) << sum.x << " against " << expected.x;
            EXPECT_EQ(Bits(sum.z), Bits(expected.z)) << sum.z << " against " << expected.z;
            damage.Update();
            ASSERT_EQ(damage.HitForceDataList.size(), alone.size()) << "none is over";
        }
    }
}

} // namespace
