#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/physics/CharacterBody.h"
#include "engine/physics/Rigidbody.h"

using namespace eng;
using namespace physics_test;

namespace {

// A volume two levels under a body, with bodies that can come and go on every level: Root holds a character
// body, Middle a Rigidbody and a character body, Leaf (the volume's own object) a Rigidbody. None of them moves,
// so the volume's placement never changes while its body does.
class AttachedBodyTest : public PhysicsTest {
protected:
    AttachedBodyTest() {
        auto* root = Object("Root", {0, 0.01f, 0});
        bodies["root character"] = root->AddComponent<CharacterBody>();
        auto* middle = Object("Middle", {0, 1, 0}, 0, root);
        bodies["middle rigid"] = Kinematic(middle);
        bodies["middle character"] = middle->AddComponent<CharacterBody>();
        auto* leaf = Object("Leaf", {0.2f, 0, 0}, 0, middle);
        volume = leaf->AddComponent<SphereCollider>();
        volume->SetTrigger(true);
        bodies["leaf rigid"] = Kinematic(leaf);
        for (const char* off : {"middle rigid", "middle character", "leaf rigid"})
            bodies[off]->SetEnabled(false);
        FixedStep();
    }
    static Rigidbody* Kinematic(GameObject* g) {
        auto* rb = g->AddComponent<Rigidbody>();
        rb->isKinematic = true;
        rb->useGravity = false;
        return rb;
    }
    std::string BodyName() const {
        for (const auto& [name, body] : bodies)
            if (volume->attachedBody() == body) return name;
        return volume->attachedBody() ? "another" : "none";
    }

    std::map<std::string, Component*> bodies;
    SphereCollider* volume = nullptr;
};

struct BodySwitch {
    const char* body;
    bool on;
};
struct AttachedBodyCase {
    std::vector<BodySwitch> toggles; // each followed by a fixed step
    const char* expected;            // the volume's body after the last
};

class AttachedBodyChangeTest : public AttachedBodyTest, public ::testing::WithParamInterface<AttachedBodyCase> {};

TEST_P(AttachedBodyChangeTest, TheVolumeMovesWithTheNearestRegisteredBodyAfterEveryChange) {
    for (const BodySwitch& t : GetParam().toggles) {
        bodies.at(t.body)->SetEnabled(t.on);
        FixedStep();
    }
    EXPECT_EQ(BodyName(), GetParam().expected);
    EXPECT_EQ(volume->attachedBody(), PhysicsWorld::FindBody(volume->gameObject()));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, AttachedBodyChangeTest,
    ::testing::Values(
        AttachedBodyCase{{}, "root character"}, AttachedBodyCase{{{"middle rigid", true}}, "middle rigid"},
        AttachedBodyCase{{{"middle character", true}}, "middle character"},
        // A Rigidbody goes before a character body on the same object, whichever came first.
        AttachedBodyCase{{{"middle character", true}, {"middle rigid", true}}, "middle rigid"},
        AttachedBodyCase{{{"middle rigid", true}, {"middle character", true}}, "middle rigid"},
        AttachedBodyCase{{{"middle rigid", true}, {"middle character", true}, {"middle rigid", false}},
                         "middle character"},
        AttachedBodyCase{{{"middle rigid", true}, {"middle rigid", false}}, "root character"},
        AttachedBodyCase{{{"root character", false}}, "none"}, AttachedBodyCase{{{"leaf rigid", true}}, "leaf rigid"},
        AttachedBodyCase{{{"leaf rigid", true}, {"middle rigid", true}, {"leaf rigid", false}}, "middle rigid"},
        AttachedBodyCase{{{"root character", false},
                          {"middle character", true},
                          {"middle character", false},
                          {"root character", true}},
                         "root character"}));

// Two volumes that meet only while they belong to no one body: the pair ends when a body comes to the object
// they both hang from and starts again when it goes, though neither of them moves.
TEST_F(PhysicsTest, ABodyThatComesOrGoesEndsOrStartsThePairsOfItsOwnVolumes) {
    auto* holder = Object("Holder", {5, 0, 5});
    auto* sensor = Object("Sensor", {0, 0, 0}, 0, holder)->AddComponent<SphereCollider>();
    sensor->SetTrigger(true);
    Record(sensor);
    Object("Guard", {0.3f, 0, 0}, 0, holder)->AddComponent<SphereCollider>();
    FixedStep(2);
    auto* rb = holder->AddComponent<Rigidbody>();
    rb->isKinematic = true;
    FixedStep(2);
    rb->SetEnabled(false);
    FixedStep();

    EXPECT_EQ(log, (std::vector<std::string>{"Sensor enter Guard", "Sensor stay Guard", "Sensor exit Guard",
                                             "Sensor enter Guard"}));
}

} // namespace
