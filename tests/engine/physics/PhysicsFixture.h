/*
 * Shared base for the physics tests: it builds objects with colliders, advances the engine by
 * fixed steps and gathers callbacks as lines of text. A test creates its scene with the helpers,
 * attaches a Recorder where it wants to listen, steps, and compares the log with the expected
 * lines. Recorders keep a bare pointer to the fixture's log, so the log has to outlive the
 * engine's scene.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineTest.h"

namespace physics_test {

// Writes every physics callback its object receives as "<object> <event> <other object>" to a shared log.
class Recorder : public eng::Component {
public:
    explicit Recorder(std::vector<std::string>* log) : log_(log) {}
    void OnTriggerEnter(eng::Collider& other) override { Write("enter", other); }
    void OnTriggerStay(eng::Collider& other) override { Write("stay", other); }
    void OnTriggerExit(eng::Collider& other) override { Write("exit", other); }
    // Logged as "hit" so that a collision can't be mistaken for a trigger's "enter". Only the
    // latest collision is kept, for tests that need more than the names.
    void OnCollisionEnter(const eng::Collision& c) override {
        Write("hit", *c.collider);
        lastCollision = c;
    }
    eng::Collision lastCollision{};

private:
    void Write(const char* what, eng::Collider& other) {
        // The receiving object comes first: a Recorder on Sensor that meets Guard writes "Sensor
        // enter Guard".
        log_->push_back(gameObject().name() + " " + what + " " + other.gameObject().name());
    }
    std::vector<std::string>* log_;
};

// Moves its object by a fixed offset in every FixedUpdate, as the game moves missiles.
class FixedMover : public eng::Component {
public:
    explicit FixedMover(eng::Vector3 perStep) : perStep_(perStep) {}
    void FixedUpdate() override { transform().localPosition += perStep_; }

private:
    eng::Vector3 perStep_;
};

class PhysicsTest : public gc_test::EngineTest {
protected:
    static constexpr float kStep = 0.02f;

    // The engine goes first: tearing its scene down sends exits to recorders that write to `log`.
    ~PhysicsTest() override { engine.reset(); }

    eng::PhysicsWorld& world() { return engine->System<eng::PhysicsWorld>(); }
    // One frame holding exactly one fixed step.
    void FixedStep(int count = 1) { Step(count, kStep); }

    // The position is local, so under a parent it is an offset: a child at {0.3, 0, 0} of a holder
    // at {5, 0, 5} stands at {5.3, 0, 5}.
    eng::GameObject* Object(const std::string& name, eng::Vector3 position, int layer = 0,
                            eng::GameObject* parent = nullptr) {
        auto* g = eng::GameObject::Create(name, parent);
        g->transform().localPosition = position;
        g->SetLayer(layer);
        return g;
    }
    // The trigger flag comes before the layer. An int passed fourth converts to bool without an
    // error, so a lone 10 there would make a trigger on layer 0.
    eng::SphereCollider* Sphere(const std::string& name, eng::Vector3 position, float radius, bool trigger = false,
                                int layer = 0) {
        auto* s = Object(name, position, layer)->AddComponent<eng::SphereCollider>();
        s->SetRadius(radius);
        s->SetTrigger(trigger);
        return s;
    }
    // The size is in full edge lengths: a floor 1 high centred at y = -0.5 has its top at y = 0.
    eng::BoxCollider* Box(const std::string& name, eng::Vector3 position, eng::Vector3 size, int layer = 0) {
        auto* b = Object(name, position, layer)->AddComponent<eng::BoxCollider>();
        b->SetSize(size);
        return b;
    }
    eng::CapsuleCollider* Capsule(const std::string& name, eng::Vector3 position, float radius, float height,
                                  int layer = 0) {
        auto* c = Object(name, position, layer)->AddComponent<eng::CapsuleCollider>();
        c->SetRadius(radius);
        c->SetHeight(height);
        return c;
    }
    Recorder* Record(eng::Component* c) { return c->gameObject().AddComponent<Recorder>(&log); }

    // Members of this class are destroyed before those of its base, so without the reset in the
    // destructor the exits sent at teardown would be written to a dead vector.
    std::vector<std::string> log;
};

// The tolerance applies to each axis on its own, not to the distance between the points.
inline void ExpectNear(eng::Vector3 a, eng::Vector3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

} // namespace physics_test
