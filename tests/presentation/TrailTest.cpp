/*
 * Steps trails, scrolling textures and particles with a fixed frame time and checks the mesh or
 * state they produce. One trail type records points behind an object and draws a ribbon through
 * them; the other records whole blade sections and smooths between them. In both, the newest entry
 * comes first in the mesh and old entries expire, so the tests move an object, step, and then
 * compare counts, end vertices and lifetimes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/EngineComponents.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "presentation/TrailControl.h"
#include "presentation/UVOffsetControl.h"
#include "presentation/UnscaledParticleSystem.h"
#include "presentation/XMotionTrail.h"
#include "support/EngineTest.h"

namespace {

using Game::TrailControl;
using Game::XMotionTrail;

// Seconds of game time per frame. Lifetimes are checked against a number of these steps, so
// changing it moves the limits that the tests rely on.
constexpr float kTrailStep = 0.02f;

class TrailTest : public gc_test::EngineTest {
protected:
    TrailTest() { eng::RegisterEngineComponents(); }

    // A trail on a new object whose material starts at that "_TintColor" alpha.
    TrailControl* MakeTrail(float alpha, float lifeTime) {
        auto* trail = eng::GameObject::Create("Blade")->AddComponent<TrailControl>();
        trail->material = std::make_shared<eng::Material>();
        trail->material->SetColor("_TintColor", {1, 1, 1, alpha});
        trail->lifeTime = lifeTime;
        return trail;
    }
    // Adding 0.5 rounds to the nearest frame count; plain truncation could lose a frame when the
    // division falls just short. 0.5 s gives 25 frames.
    void Seconds(float seconds) { Step(static_cast<int>(seconds / kTrailStep + 0.5f), kTrailStep); }
};

// The ratio is a point's age as a share of its life: 0 is new, 1 is dead.
struct TrailColourCase {
    const char* name;
    std::vector<eng::Color> colors;
    float ratio;
    eng::Color expected;
};

class TrailColourTest : public TrailTest, public ::testing::WithParamInterface<TrailColourCase> {};

TEST_P(TrailColourTest, APointsColourFollowsItsAgeThroughTheList) {
    const TrailColourCase& c = GetParam();
    TrailControl* trail = MakeTrail(1, 1);
    trail->colors = c.colors;
    const eng::Color got = trail->ColorAt(c.ratio);
    EXPECT_NEAR(got.r, c.expected.r, 1e-5f);
    EXPECT_NEAR(got.g, c.expected.g, 1e-5f);
    EXPECT_NEAR(got.b, c.expected.b, 1e-5f);
    EXPECT_NEAR(got.a, c.expected.a, 1e-5f);
}

const eng::Color kRed{1, 0, 0, 1};
const eng::Color kGreen{0, 1, 0, 1};
const eng::Color kBlue{0, 0, 1, 1};

// With n colours the ratio is spread over n - 1 spans. For three colours, 0.25 x 2 = 0.5 is
// halfway from red to green, and 1.0 x 2 lands on the last colour, which has no next one to blend
// with. With none or one, the blend runs to all zeros, so the colour channels shrink together with
// alpha.
INSTANTIATE_TEST_SUITE_P(
    Lists, TrailColourTest,
    ::testing::Values(TrailColourCase{"NoneFadesWhiteToClear", {}, 0.5f, {0.5f, 0.5f, 0.5f, 0.5f}},
                      TrailColourCase{"OneFadesToClear", {kRed}, 0.5f, {0.5f, 0, 0, 0.5f}},
                      TrailColourCase{"TwoRunFromFirstToSecond", {kRed, kBlue}, 0.25f, {0.75f, 0, 0.25f, 1}},
                      TrailColourCase{"ThreeAtHalfLifeIsTheMiddle", {kRed, kGreen, kBlue}, 0.5f, kGreen},
                      TrailColourCase{"ThreeAtAQuarter", {kRed, kGreen, kBlue}, 0.25f, {0.5f, 0.5f, 0, 1}},
                      TrailColourCase{"ThreeAtDeathIsTheLast", {kRed, kGreen, kBlue}, 1.0f, kBlue}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(TrailTest, AStillTrailKeepsTwoPointsAndAZeroLengthRibbon) {
    TrailControl* trail = MakeTrail(1, 1);
    // A width of 2 puts the edges one unit above and one below the object.
    trail->widths = {2};
    Seconds(0.5f);
    // Two points are the least that make a ribbon. Their 4 vertices and 2 triangles are kept even
    // though the quad has no length.
    EXPECT_EQ(trail->pointCnt, 2);
    ASSERT_TRUE(trail->mesh);
    const eng::Mesh& mesh = *trail->mesh;
    ASSERT_EQ(mesh.vertexCount(), 4);
    EXPECT_EQ(mesh.triangleCount(), 2);
    EXPECT_TRUE(mesh.IsValid());
    EXPECT_EQ(mesh.vertices[0], mesh.vertices[2]) << "both points sit at the object";
    EXPECT_EQ(mesh.vertices[0], (eng::Vector3{0, 1, 0})) << "the ribbon spans the local up axis by the width";
    EXPECT_EQ(mesh.vertices[1], (eng::Vector3{0, -1, 0}));
    EXPECT_NEAR(trail->points[0].timeAlive(), 0, 1e-4f) << "the head follows the object every frame";
}

TEST_F(TrailTest, AMovingTrailLaysPointsAndBuildsOneQuadBetweenEachPair) {
    TrailControl* trail = MakeTrail(1, 1);
    for (int i = 1; i <= 5; ++i) {
        // Two units per frame is far enough for new points to be laid. The last position, x = 10,
        // is where the head must be.
        trail->transform().SetPosition({2.0f * static_cast<float>(i), 0, 0});
        Step(1, kTrailStep);
    }
    EXPECT_GT(trail->pointCnt, 4);
    const eng::Mesh& mesh = *trail->mesh;
    EXPECT_EQ(mesh.vertexCount(), 2 * trail->pointCnt);
    // Each quad has two triangles, so 6 indices: 5 points would give 10 vertices, 4 quads and 24
    // indices.
    EXPECT_EQ(mesh.triangles.size(), static_cast<std::size_t>(6 * (trail->pointCnt - 1)));
    EXPECT_TRUE(mesh.IsValid());
    // No width is set here, and the default ribbon is one unit wide, so its upper edge lies 0.5
    // above the object.
    EXPECT_EQ(mesh.vertices[0], (eng::Vector3{10, 0.5f, 0}));
    EXPECT_FLOAT_EQ(mesh.uv[0].x, 0) << "the newest point starts the texture";
    EXPECT_FLOAT_EQ(mesh.uv[static_cast<std::size_t>(2 * trail->pointCnt - 1)].x, 1) << "the oldest ends it";
}

// The last two fields are times in seconds after emission stops: the trail must still exist at the
// first and be gone by the second.
struct TrailFadeCase {
    const char* name;
    float alpha;
    float lifeTime;
    float stillThereAt;
    float goneBy;
};

class TrailFadeTest : public TrailTest, public ::testing::WithParamInterface<TrailFadeCase> {};

TEST_P(TrailFadeTest, AStoppedTrailFadesAndRemovesItsObjectAndItself) {
    const TrailFadeCase& c = GetParam();
    TrailControl* trail = MakeTrail(c.alpha, c.lifeTime);
    // The ribbon's object is made while frames run, so it can be referenced only after some steps.
    Step(3, kTrailStep);
    eng::Ref<TrailControl> held(trail);
    eng::Ref<eng::GameObject> ribbon(trail->trailObj.Get());
    ASSERT_TRUE(ribbon);
    trail->emit = false;
    Seconds(c.stillThereAt);
    EXPECT_TRUE(held);
    // Steps only the remainder, as the first part has already passed.
    Seconds(c.goneBy - c.stillThereAt);
    EXPECT_FALSE(held);
    EXPECT_FALSE(ribbon);
}

// Alpha 0.5 with a life of 1 s fades out after 1 x 0.5 x 0.5 = 0.25 s, between 0.2 and 0.3. Alpha
// 2 with a life of 0.5 s would take 0.5 x 4 = 2 s, but the points have all expired after 0.5 s and
// end the trail first.
INSTANTIATE_TEST_SUITE_P(Fades, TrailFadeTest,
                         ::testing::Values(TrailFadeCase{"ByItsAlphaAfterLifeTimesAlphaSquared", 0.5f, 1, 0.2f, 0.3f},
                                           TrailFadeCase{"WhenItsPointsRunOutBeforeTheAlpha", 2, 0.5f, 0.4f, 0.6f}),
                         [](const auto& p) { return std::string(p.param.name); });

// A blade trail moved a unit along x each frame, so each frame records a section.
class MotionTrailTest : public TrailTest {
protected:
    XMotionTrail* MakeBlade() {
        eng::GameObject* blade = eng::GameObject::Create("Sword");
        auto* trail = blade->AddComponent<XMotionTrail>();
        // The two ends of the blade in its own space, one unit apart along y. Each section is
        // recorded between them.
        trail->m_refStartPoint = {0, 0, 0};
        trail->m_refEndPoint = {0, 1, 0};
        return trail;
    }
    void Swing(XMotionTrail* trail, int frames) {
        for (int i = 0; i < frames; ++i) {
            trail->transform().SetPosition({static_cast<float>(++x_), 0, 0});
            Step(1, kTrailStep);
        }
    }

private:
    // Kept between calls, so a second swing goes on from where the first stopped and the blade
    // moves in each frame.
    int x_ = 0;
};

TEST_F(MotionTrailTest, ThreeSectionsDrawNothingAndFourDrawNineTaperedSections) {
    XMotionTrail* trail = MakeBlade();
    Swing(trail, 3);
    // The smoothing needs four sections, so with three the mesh stays empty although sections are
    // being recorded.
    EXPECT_EQ(trail->NowSections(), 3);
    EXPECT_EQ(trail->Mesh()->vertexCount(), 0);
    Swing(trail, 1);
    ASSERT_EQ(trail->NowSections(), 4);
    const eng::Mesh& mesh = *trail->Mesh();
    EXPECT_EQ(trail->InterpolatedSections().size(), 9u);
    // Two vertices for each of the 9 interpolated sections, the blade's start first and its end
    // second. Vertices 16 and 17 are therefore the oldest pair.
    EXPECT_EQ(mesh.vertexCount(), 18);
    EXPECT_EQ(mesh.triangleCount(), 16) << "8 quads";
    EXPECT_TRUE(mesh.IsValid());
    EXPECT_EQ(mesh.vertices[16], mesh.vertices[17]) << "the oldest interpolated section collapses to its middle";
    EXPECT_NEAR(mesh.vertices[0].y, 0, 1e-5f) << "the newest section keeps its full length";
    EXPECT_NEAR(mesh.vertices[1].y, 1, 1e-5f);
    EXPECT_FLOAT_EQ(mesh.colors[0].a, 1) << "the head has the start colour";
}

TEST_F(MotionTrailTest, ATrailTurnedOffHasNoSectionsWithinItsSectionLife) {
    XMotionTrail* trail = MakeBlade();
    trail->m_time = 0.5f;
    Swing(trail, 8);
    ASSERT_GT(trail->NowSections(), 0);
    trail->m_turnOn = false;
    // Ten frames are 0.2 s, less than the 0.5 s section life, so older sections remain. The wait
    // that follows takes the total past 0.5 s. The blade keeps moving here to show that no new
    // sections are recorded.
    Swing(trail, 10);
    EXPECT_GT(trail->NowSections(), 0);
    Seconds(0.35f);
    EXPECT_EQ(trail->NowSections(), 0);
    EXPECT_EQ(trail->Mesh()->vertexCount(), 0);
}

TEST_F(TrailTest, TheTextureOffsetIsTheGameTimeTimesTheSpeedOnTheChosenMaterialOnly) {
    auto* renderer = eng::GameObject::Create("Water")->AddComponent<eng::MeshRenderer>();
    renderer->SetSharedMaterials({std::make_shared<eng::Material>(), std::make_shared<eng::Material>()});
    auto* scroller = renderer->gameObject().AddComponent<Game::UVOffsetControl>();
    scroller->Index = 1;
    scroller->scrollSpeedX = 0.5f;
    scroller->scrollSpeedY = 0.25f;
    auto* beyond = eng::GameObject::Create("Beyond")->AddComponent<eng::MeshRenderer>();
    beyond->SetSharedMaterials({std::make_shared<eng::Material>()});
    // This renderer has one material, so index 1 is out of range and the component must leave
    // material 0 as it is.
    beyond->gameObject().AddComponent<Game::UVOffsetControl>()->Index = 1;
    Seconds(2);
    // The offset follows the game clock itself, not the age of the component, so the expected
    // value is read from the clock instead of assuming 2 s.
    const auto time = static_cast<float>(eng::Time::time());
    const eng::Vector2 offset = renderer->materials()[1]->GetTextureOffset("_MainTex");
    EXPECT_NEAR(offset.x, time * 0.5f, 1e-4f);
    EXPECT_NEAR(offset.y, time * 0.25f, 1e-4f);
    EXPECT_EQ(renderer->materials()[0]->GetTextureOffset("_MainTex"), (eng::Vector2{0, 0}));
    EXPECT_EQ(beyond->sharedMaterials()[0]->GetTextureOffset("_MainTex"), (eng::Vector2{0, 0}));
}

TEST_F(TrailTest, AnUnscaledParticleSystemKeepsPlayingWhileTheGameIsPaused) {
    eng::GameObject* holder = eng::GameObject::Create("Sparks");
    auto* particles = holder->AddComponent<eng::ParticleSystem>();
    holder->AddComponent<Game::UnscaledParticleSystem>();
    eng::Time::SetTimeScale(0);
    Step(30, kTrailStep);
    // 30 frames and the one at showing make 31 x 0.02 = 0.62 s, although no game time passes at
    // scale 0.
    EXPECT_NEAR(particles->time(), 31 * kTrailStep, 0.03f) << "one frame at showing, then every frame";
    holder->SetActive(false);
    holder->SetActive(true);
    // No frame is stepped after showing it again, so only the advance made at showing can be on
    // the clock.
    EXPECT_LT(particles->time(), 2 * kTrailStep) << "showing it again starts it over";
    eng::Time::SetTimeScale(1);
}

} // namespace
