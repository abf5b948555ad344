/*
 * Checks which enter, stay, exit and hit callbacks colliders receive, how often and in what order.
 * Record attaches a recorder to a collider's object, and the recorders append lines such as "Area
 * enter Fighter" (receiver first, then the other object) to the fixture's shared log. A test sets
 * up a scene, advances it with FixedStep or Step, then compares the log or counts lines in it.
 * Colliders that are not recorded leave no lines of their own, so recording one side keeps the
 * expected log short. The log keeps growing between steps unless a test clears it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsFixture.h"
#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"

using namespace eng;
using namespace physics_test;

namespace {

class TriggerEventsTest : public PhysicsTest {
protected:
    // Counts exact matches of a whole log line, so the receiver, the event and the other object's
    // name must all agree.
    long Count(const std::string& line) const { return std::count(log.begin(), log.end(), line); }
};

// The radii add up to 0.6 and the missile advances 0.25 a step from x = -2, so it overlaps at
// -0.5, -0.25, 0, 0.25 and 0.5. Those five passes give one enter and four stays; the exit follows
// at 0.75. Sixteen steps carry it well past, which also shows that nothing is logged after the
// exit. Within each pair of lines the fighter, created first, is told first.
TEST_F(TriggerEventsTest, MissileMovedThroughAFighterEntersOnceStaysAndExitsOnce) {
    Record(Capsule("Fighter", {0, 0, 0}, 0.5f, 2.0f, 9));
    auto* missile = Sphere("Missile", {-2, 0, 0}, 0.1f, true, 10);
    missile->gameObject().AddComponent<FixedMover>(Vector3{0.25f, 0, 0});
    Record(missile);

    FixedStep(16);

    std::vector<std::string> expected = {"Fighter enter Missile", "Missile enter Fighter"};
    for (int i = 0; i < 4; ++i) {
        expected.push_back("Fighter stay Missile");
        expected.push_back("Missile stay Fighter");
    }
    expected.push_back("Fighter exit Missile");
    expected.push_back("Missile exit Fighter");
    EXPECT_EQ(log, expected);
}

TEST_F(TriggerEventsTest, StayArrivesOncePerFixedStep) {
    Record(Box("Area", {0, 0, 0}, {4, 4, 4}))->gameObject().GetComponent<BoxCollider>()->SetTrigger(true);
    Capsule("Fighter", {0, 0, 0}, 0.5f, 2.0f);

    FixedStep(5);

    EXPECT_EQ(Count("Area enter Fighter"), 1);
    // The first of the five steps is the enter, and a pair gets no stay in the step it enters.
    EXPECT_EQ(Count("Area stay Fighter"), 4);
}

TEST_F(TriggerEventsTest, TwoFixedStepsInOneFrameGiveTwoTriggerPasses) {
    Record(Sphere("Trap", {0, 0, 0}, 1.0f, true));
    Capsule("Fighter", {0, 0, 0}, 0.5f, 2.0f);

    // One frame lasting two fixed steps. Trigger pairs must be handled per fixed step, not per
    // frame, or the stay would be absent.
    Step(1, 2 * kStep);

    EXPECT_EQ(engine->time().fixedStepCount, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"Trap enter Fighter", "Trap stay Fighter"}));
}

TEST_F(TriggerEventsTest, VolumeMovedWithItsParentBetweenStepsIsSeenWhereItIs) {
    Record(Capsule("Fighter", {5, 0, 0}, 0.5f, 2.0f));
    auto* arm = Object("Arm", {0, 0, 0});
    auto* blade = Object("Blade", {1, 0, 0}, 0, arm)->AddComponent<SphereCollider>();
    blade->SetRadius(0.3f);
    blade->SetTrigger(true);

    FixedStep();
    EXPECT_TRUE(log.empty());
    // Moves the parent and leaves the blade's own transform alone. The blade's world centre goes
    // from x = 1, well short of the fighter's side at 4.5, to x = 5, so the enter appears only if
    // the world position is read again through the parent.
    arm->transform().localPosition = {4, 0, 0};
    FixedStep();

    EXPECT_EQ(Count("Fighter enter Blade"), 1);
}

TEST_F(TriggerEventsTest, CallbacksFollowRegistrationOrderNotPosition) {
    Record(Capsule("Fighter", {0, 0, 0}, 0.5f, 2.0f, 9));
    // Created first but placed at the larger x. Visiting the colliders sorted by position along x
    // would report Late before Early.
    Sphere("Early", {0.4f, 0, 0}, 0.2f, true, 10);
    Sphere("Late", {-0.4f, 0, 0}, 0.2f, true, 10);

    FixedStep();

    EXPECT_EQ(log, (std::vector<std::string>{"Fighter enter Early", "Fighter enter Late"}));
}

// The ways a collider can drop out of the simulation while it is still overlapping. The first two
// leave its object active; the other two take the object with it.
enum class Removal { DisableCollider, DestroyCollider, DeactivateObject, DestroyObject };

struct RemovalCase {
    const char* name;
    Removal removal;
    bool leaverHearsExit; // the removed collider's own object still has active components
};

// Inherits Count and the log from TriggerEventsTest and runs the same body for each way of
// removal.
class TriggerRemovalTest : public TriggerEventsTest, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(TriggerRemovalTest, ColliderLeavingTheWorldInsideATriggerEndsThePairWithAnExit) {
    Record(Box("Area", {0, 0, 0}, {4, 4, 4}))->gameObject().GetComponent<BoxCollider>()->SetTrigger(true);
    auto* body = Capsule("Fighter", {0, 0, 0}, 0.5f, 2.0f);
    Record(body);
    FixedStep();
    ASSERT_EQ(Count("Area enter Fighter"), 1);
    // Drops the enter lines so that what remains below comes from the removal alone.
    log.clear();

    switch (GetParam().removal) {
    case Removal::DisableCollider:
        body->SetEnabled(false);
        break;
    // Nothing may use body after the destroying cases, which is why the checks below work on names
    // in the log.
    case Removal::DestroyCollider:
        Destroy(body);
        break;
    case Removal::DeactivateObject:
        body->gameObject().SetActive(false);
        break;
    case Removal::DestroyObject:
        Destroy(body->gameObject());
        break;
    }
    // A deferred destroy leaves the pair one more step, until the end of the frame.
    FixedStep();

    // Whether one more stay comes before the exit depends on the kind of removal, so stays are
    // filtered out.
    std::erase_if(log, [](const std::string& line) { return line.find(" stay ") != std::string::npos; });
    std::vector<std::string> expected;
    if (GetParam().leaverHearsExit) expected.push_back("Fighter exit Area");
    expected.push_back("Area exit Fighter");
    // Both lists are sorted because the order in which the two sides hear the exit is not part of
    // this test.
    std::sort(log.begin(), log.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(log, expected);
    log.clear();
    // Further steps must stay silent: the pair is gone, with no second exit and no late stay.
    FixedStep(2);
    EXPECT_TRUE(log.empty());
}

INSTANTIATE_TEST_SUITE_P(Removals, TriggerRemovalTest,
                         ::testing::Values(RemovalCase{"DisableCollider", Removal::DisableCollider, true},
                                           RemovalCase{"DestroyCollider", Removal::DestroyCollider, true},
                                           RemovalCase{"DeactivateObject", Removal::DeactivateObject, false},
                                           RemovalCase{"DestroyObject", Removal::DestroyObject, false}),
                         [](const auto& tp) { return std::string(tp.param.name); });

// Every step here follows a change of state, so each pass yields one line and no stay: enter, exit
// after the disable, then enter again. The pair must be forgotten at the exit for the second enter
// to be reported as new.
TEST_F(TriggerEventsTest, ReenabledColliderEntersAgain) {
    Record(Sphere("Trap", {0, 0, 0}, 1.0f, true));
    auto* body = Capsule("Fighter", {0, 0, 0}, 0.5f, 2.0f);
    FixedStep();
    body->SetEnabled(false);
    FixedStep();
    body->SetEnabled(true);
    FixedStep();

    EXPECT_EQ(log, (std::vector<std::string>{"Trap enter Fighter", "Trap exit Fighter", "Trap enter Fighter"}));
}

// Switches the other collider off from inside its enter callback.
class Switcher : public Component {
public:
    void OnTriggerEnter(Collider& other) override { other.SetEnabled(false); }
};

// The trap's Switcher disables the fighter's collider during the first enter. Both sides must
// still hear the enter, and both get an exit although the fighter's collider is off by then, since
// its object is still active. The remaining steps add no stay.
TEST_F(TriggerEventsTest, ColliderSwitchedOffByAnEnterCallbackGetsItsExitAndNoStay) {
    Record(Capsule("Fighter", {0, 0, 0}, 0.5f, 2.0f));
    auto* trap = Sphere("Trap", {0, 0, 0}, 1.0f, true);
    Record(trap);
    trap->gameObject().AddComponent<Switcher>();

    FixedStep(3);

    EXPECT_EQ(log, (std::vector<std::string>{"Fighter enter Trap", "Trap enter Fighter", "Fighter exit Trap",
                                             "Trap exit Fighter"}));
}

// The floor's top is at y = 0.5 and the ball's radius is 0.5, so the ball comes to rest with its
// centre at y = 1 and touches at y = 0.5. A hundred steps give one hit line per side, so resting
// contact must not be reported as a new hit.
TEST_F(TriggerEventsTest, FallingBodyHitsTheFloorOnceAndRestsOnIt) {
    auto* floor = Box("Floor", {0, 0, 0}, {10, 1, 10});
    auto* floorLog = Record(floor);
    auto* ball = Sphere("Ball", {0, 3, 0}, 0.5f);
    auto* rb = ball->gameObject().AddComponent<Rigidbody>();
    auto* ballLog = Record(ball);

    FixedStep(100);

    EXPECT_EQ(log, (std::vector<std::string>{"Floor hit Ball", "Ball hit Floor"}));
    EXPECT_NEAR(ball->transform().position().y, 1.0f, 0.01f);
    EXPECT_NEAR(rb->velocity.y, 0.0f, 0.2f);
    // The normal points from the other collider towards the receiver: up for the ball on the
    // floor, down for the floor under the ball.
    ExpectNear(ballLog->lastCollision.normal, Vector3::up);
    ExpectNear(floorLog->lastCollision.normal, Vector3::down);
    EXPECT_NEAR(ballLog->lastCollision.point.y, 0.5f, 0.01f);
    EXPECT_EQ(ballLog->lastCollision.collider, floor);
    // Taken at impact, so it still shows the fall even though the ball has come to rest by now.
    EXPECT_LT(ballLog->lastCollision.relativeVelocity.y, -1.0f);
}

// The walls overlap from x = -0.5 to x = 1, yet neither is a trigger nor has a Rigidbody, so no
// callback is due.
TEST_F(TriggerEventsTest, SolidPairsWithoutABodyStaySilent) {
    Record(Box("WallA", {0, 0, 0}, {2, 2, 2}));
    Box("WallB", {0.5f, 0, 0}, {2, 2, 2});

    FixedStep(3);

    EXPECT_TRUE(log.empty());
}

// The trigger sits at the same place as the capsule and on a child object, but both belong to the
// fighter's Rigidbody, and colliders sharing a body are not paired. The last check confirms that
// the child's collider finds the body on its parent.
TEST_F(TriggerEventsTest, CollidersOfOneBodyNeverMeet) {
    auto* fighter = Object("Fighter", {0, 0, 0});
    fighter->AddComponent<Rigidbody>()->isKinematic = true;
    fighter->AddComponent<CapsuleCollider>();
    auto* hitBox = Object("HitBox", {0, 0, 0}, 0, fighter)->AddComponent<SphereCollider>();
    hitBox->SetTrigger(true);
    Record(hitBox);

    FixedStep(2);

    EXPECT_TRUE(log.empty());
    EXPECT_EQ(hitBox->attachedRigidbody(), fighter->GetComponent<Rigidbody>());
}

} // namespace
