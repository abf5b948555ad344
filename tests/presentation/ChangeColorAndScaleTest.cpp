/*
 * Checks the component that pulses a model's colour and scale, first its two static comparisons
 * and then whole runs from Begin to End. The fixture has a model with one grey skinned mesh, and
 * tests step time and read the mesh's colour and the model's scale. Begin records the look it
 * finds and End returns to it, so the order of these calls decides what is restored.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "presentation/ChangeColorAndScale.h"
#include "support/EngineTest.h"

namespace {

using Game::ChangeColorAndScale;
using Mode = Game::ChangeColorAndScale::ChangeMode;

// 0.504 and 0.496 both count as 0.50, and 0.996 as 1.00; cutting digits off would turn 0.496 into
// 0.49 and part the two. Scales do the same with one digit: 1.97 and 2.04 equal 2, while 1.9 does
// not.
TEST(ChangeColorAndScaleCheck, ColoursCompareInHundredthsWithoutAlphaAndScalesInTenths) {
    struct Case {
        eng::Color a, b;
        bool same;
    };
    for (const Case& c :
         {Case{{0.5f, 0.5f, 0.5f, 1}, {0.504f, 0.496f, 0.5f, 0}, true},
          Case{{0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.52f, 1}, false}, Case{{1, 0, 0, 1}, {0.996f, 0.004f, 0, 1}, true}})
        EXPECT_EQ(ChangeColorAndScale::CheckColor(c.a, c.b), c.same) << c.a.r << "," << c.b.b;
    EXPECT_TRUE(ChangeColorAndScale::CheckScale({2, 2, 2}, {1.97f, 2.04f, 2}));
    EXPECT_FALSE(ChangeColorAndScale::CheckScale({2, 2, 2}, {2, 1.9f, 2}));
}

// A model with one skinned mesh whose material is mid grey, at scale 1.
class ColorPulseTest : public gc_test::EngineTest {
protected:
    ColorPulseTest() {
        model = eng::GameObject::Create("Model");
        skin = eng::GameObject::Create("Skin", model)->AddComponent<eng::SkinnedMeshRenderer>();
        auto material = std::make_shared<eng::Material>(nullptr, "Body");
        material->SetColor(eng::Color(0.5f, 0.5f, 0.5f, 1));
        skin->SetSharedMaterials({material});
        pulse = model->AddComponent<ChangeColorAndScale>();
        Step();
    }
    // Reads the first material of the renderer, so it must not be called after the materials have
    // been removed.
    eng::Color Colour() { return skin->materials()[0]->color(); }

    eng::GameObject* model = nullptr;
    eng::SkinnedMeshRenderer* skin = nullptr;
    ChangeColorAndScale* pulse = nullptr;
};

TEST_F(ColorPulseTest, OnlyScaleWithTheDefaultsPulsesBetweenTheOwnScaleAndTwoAndLeavesTheColours) {
    pulse->Begin(Mode::OnlyScale, pulse->ToColor, pulse->ColorSpeed, pulse->ToScale, pulse->ScaleSpeed);
    float highest = 1;
    bool cameBack = false;
    // 600 frames of 0.05 s give the pulse 30 s to grow and come back.
    for (int frame = 0; frame < 600; ++frame) {
        Step(1, 0.05f);
        const float x = model->transform().localScale.x;
        highest = std::max(highest, x);
        // A low scale counts only after the peak has passed 1.9, otherwise the starting scale of 1
        // would already pass as a return.
        cameBack = cameBack || (highest > 1.9f && x < 1.1f);
        ASSERT_EQ(Colour(), eng::Color(0.5f, 0.5f, 0.5f, 1)) << frame;
    }
    EXPECT_GT(highest, 1.9f);
    EXPECT_LE(highest, 2.0f);
    EXPECT_TRUE(cameBack) << "the goal flips back to the model's own scale";
    pulse->End();
    EXPECT_EQ(model->transform().localScale, eng::Vector3::one);
    EXPECT_FALSE(pulse->Running);
}

TEST_F(ColorPulseTest, EndRestoresWhatTheLatestBeginRecordedAndSkipsMaterialsThatAreGone) {
    pulse->Begin(Mode::ColorAndScale, eng::Color::red, 5, {2, 2, 2}, 1);
    Step(10, 0.05f);
    const eng::Color tinted = Colour();
    const eng::Vector3 grown = model->transform().localScale;
    EXPECT_LT(tinted.g, 0.45f);
    EXPECT_GT(grown.x, 1.2f);

    // Begins again without an End in between. The new record is the tinted and grown look, so the
    // grey and the scale of 1 are no longer what End returns to.
    pulse->Begin(Mode::OnlyColor, eng::Color::red, 5, {2, 2, 2}, 1);
    Step(5, 0.05f);
    pulse->End();
    EXPECT_EQ(Colour(), tinted) << "the second Begin recorded the tinted look";
    EXPECT_EQ(model->transform().localScale, grown);

    pulse->Begin(Mode::ColorAndScale, eng::Color::red, 5, {2, 2, 2}, 1);
    // The recorded material is gone before End runs. End has to pass over it and still put the
    // scale back.
    skin->SetMaterials({});
    Step(2, 0.05f);
    pulse->End();
    EXPECT_EQ(model->transform().localScale, grown);
}

TEST_F(ColorPulseTest, AnEnabledComponentBeginsWithItsOwnValuesAtStart) {
    eng::GameObject* other = eng::GameObject::Create("Other");
    auto* own = other->AddComponent<ChangeColorAndScale>();
    // Set before the first step, so the component finds the flag when it starts. The object has no
    // renderer, which is enough for a pulse of the scale alone.
    own->Enable = true;
    own->Mode = Mode::OnlyScale;
    Step(20, 0.05f);
    EXPECT_TRUE(own->Running);
    EXPECT_GT(other->transform().localScale.x, 1.2f);
}

} // namespace
