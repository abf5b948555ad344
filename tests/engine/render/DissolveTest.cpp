/*
 * Checks a component that raises the "_Amount" value of a renderer's material over time and
 * switches the renderer off at a threshold. The fixture builds one object with a skinned renderer,
 * each test adds the component with its own speed, and Step moves time on. Removal is tested on
 * both sides of the threshold, since the renderer comes back only if the fade had hidden it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Dissolve.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "support/EngineTest.h"

namespace {

class DissolveTest : public gc_test::EngineTest {
protected:
    DissolveTest() {
        object = eng::GameObject::Create("Body");
        renderer = object->AddComponent<eng::SkinnedMeshRenderer>();
        renderer->SetSharedMaterial(std::make_shared<eng::Material>(nullptr, "Corpse"));
    }
    eng::Dissolve* AddDissolve(float speed) {
        auto* dissolve = object->AddComponent<eng::Dissolve>();
        dissolve->speed = speed;
        return dissolve;
    }
    // Asks the renderer on every call, since the material it uses may no longer be the one set in
    // the constructor.
    float Amount() const { return renderer->sharedMaterial()->GetFloat("_Amount"); }

    eng::GameObject* object = nullptr;
    eng::SkinnedMeshRenderer* renderer = nullptr;
};

struct DissolveFadeCase {
    const char* name;
    int frames;
    float amount;
    bool rendererOn;
};

class DissolveFadeTest : public DissolveTest, public ::testing::WithParamInterface<DissolveFadeCase> {};

// Speed 2.5 in frames of 0.1 s: 0.25 a frame after the start frame, off once 0.65 is reached, then still.
TEST_P(DissolveFadeTest, RaisesAmountAtItsSpeedAndSwitchesTheRendererOffAtTheThreshold) {
    // Three frames give 3 * 0.25 = 0.75, the first value past 0.65. Five more frames must leave it
    // at 0.75, which shows that the fade has stopped.
    const DissolveFadeCase& c = GetParam();
    AddDissolve(2.5f);
    Step(c.frames, 0.1f);
    EXPECT_NEAR(Amount(), c.amount, 1e-4f);
    EXPECT_EQ(renderer->enabled(), c.rendererOn);
}

INSTANTIATE_TEST_SUITE_P(Frames, DissolveFadeTest,
                         ::testing::Values(DissolveFadeCase{"FirstFrame", 1, 0.25f, true},
                                           DissolveFadeCase{"BelowThreshold", 2, 0.5f, true},
                                           DissolveFadeCase{"ReachesThreshold", 3, 0.75f, false},
                                           DissolveFadeCase{"StopsOnceOff", 8, 0.75f, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(DissolveTest, RemovingItAfterTheFadeSwitchesTheRendererBackOn) {
    // At speed 10 a frame of 0.1 s adds 1.0, well past the threshold.
    eng::Dissolve* dissolve = AddDissolve(10);
    Step(2, 0.1f);
    ASSERT_FALSE(renderer->enabled());
    eng::Destroy(dissolve);
    // Destroy only marks the component; the frame that follows carries out the removal.
    Step();
    EXPECT_TRUE(renderer->enabled());
    EXPECT_EQ(object->GetComponent<eng::Dissolve>(), nullptr);
}

TEST_F(DissolveTest, RemovingItBeforeTheFadeLeavesAHiddenRendererHidden) {
    eng::Dissolve* dissolve = AddDissolve(0.1f);
    // Adds about 0.01, far below the threshold, so the component hasn't touched the enabled flag.
    // The test hides the renderer itself, and removal must respect that.
    Step(1, 0.1f);
    renderer->SetEnabled(false);
    eng::Destroy(dissolve);
    Step();
    EXPECT_FALSE(renderer->enabled());
}

} // namespace
