/*
 * Exercises materials, cameras, renderer visibility, lights and particle systems on a running
 * engine. The fixture makes tagged cameras, and a small guard restores layer names, which outlive
 * a test. Camera tests send points to the screen or viewport and check the rays and points that
 * come back. Visibility combines camera state, view volume, layer mask and the renderer's own
 * flag. Particle tests move time by Step or Simulate and separate the end of emission from the end
 * of the last particle.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/EngineComponents.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

// Compares each component by itself, so a failure names the axis that is off.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Names a layer for one test and puts the old name back afterwards (layer names are process-wide).
class LayerName {
public:
    // The old name is read in the initializer list, before the body overwrites it.
    LayerName(int layer, std::string name) : layer_(layer), old_(Layers::Name(layer)) { Layers::SetName(layer, name); }
    ~LayerName() { Layers::SetName(layer_, old_); }

private:
    int layer_;
    std::string old_;
};

class RenderTest : public gc_test::EngineTest {
protected:
    // The default tag is the one Camera::main looks for; pass another to get a camera it skips.
    Camera* MakeCamera(const char* tag = "MainCamera") {
        auto* go = GameObject::Create("Camera");
        go->SetTag(tag);
        return go->AddComponent<Camera>();
    }
};

TEST_F(RenderTest, MaterialCopiesAreIndependentAndPropertiesFallBack) {
    auto m = Material::Make("Standard", "Body");
    ASSERT_NE(m->shader(), nullptr);
    EXPECT_EQ(m->shader(), Shader::Find("Standard"));
    m->SetFloat("_Flash", 0.5f);
    m->SetColor(Color::red);
    EXPECT_TRUE(m->HasProperty("_Flash"));
    EXPECT_TRUE(m->HasProperty("_MainTex")); // declared by the shader
    // "_Amount" is neither set on the material nor declared by its shader, yet reading it gives 0
    // and not an error.
    EXPECT_FALSE(m->HasProperty("_Amount"));
    EXPECT_FLOAT_EQ(m->GetFloat("_Amount"), 0.0f);
    EXPECT_EQ(m->GetTextureScale("_MainTex"), (Vector2{1, 1}));

    auto copy = Material::Copy(*m);
    // Written after the copy was taken, so shared storage would show up as 1.0 in the original.
    copy->SetFloat("_Flash", 1.0f);
    EXPECT_FLOAT_EQ(m->GetFloat("_Flash"), 0.5f);
    EXPECT_EQ(copy->color(), Color::red);
    EXPECT_EQ(copy->shader(), m->shader());
}

TEST_F(RenderTest, UnknownShaderIsLoggedAndLeftUnset) {
    log::Capture capture;
    auto m = Material::Make("No/Such", "M");
    EXPECT_EQ(m->shader(), nullptr);
    EXPECT_TRUE(capture.HasError("shader \"No/Such\" not found"));
    // Has to run before Register, since it proves that the name is unknown until then.
    EXPECT_EQ(Shader::Find("Custom/Dissolve"), nullptr);
    const Shader* s = Shader::Register("Custom/Dissolve", {"_Amount"});
    EXPECT_EQ(Shader::Find("Custom/Dissolve"), s);
    // A material made without a shader can be given one later, and then reports the properties
    // which that shader declares.
    EXPECT_TRUE(m->SetShader("Custom/Dissolve"));
    EXPECT_TRUE(m->HasProperty("_Amount"));
}

TEST_F(RenderTest, RendererMaterialsAreCopiedOnceWhileSharedOnesStayShared) {
    auto shared = Material::Make("Standard", "Skin");
    auto* a = GameObject::Create("A")->AddComponent<SkinnedMeshRenderer>();
    auto* b = GameObject::Create("B")->AddComponent<MeshRenderer>();
    a->SetSharedMaterials({shared});
    b->SetSharedMaterials({shared});
    // The first call to material() makes a copy and puts it in the renderer's slot. From then on
    // a->sharedMaterial() returns the copy too, while b keeps the original.
    auto own = a->material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(a->material(), own); // copied once
    EXPECT_EQ(own->name, "Skin (Instance)");
    own->SetFloat("_Flash", 1);
    EXPECT_FLOAT_EQ(shared->GetFloat("_Flash"), 0.0f);
    EXPECT_EQ(b->sharedMaterial(), shared);
    EXPECT_EQ(a->sharedMaterial(), own);
}

// Templates name the mesh holder by type; the mesh it holds is shared, not copied.
TEST_F(RenderTest, MeshFilterIsMadeByNameAndSharesItsMesh) {
    // Find can only return the type once the engine's components have been registered.
    RegisterEngineComponents();
    const ComponentType* type = ComponentRegistry::Instance().Find("MeshFilter");
    ASSERT_NE(type, nullptr);
    auto made = type->create();
    ASSERT_NE(dynamic_cast<MeshFilter*>(made.get()), nullptr);
    EXPECT_EQ(static_cast<MeshFilter&>(*made).sharedMesh, nullptr);

    auto mesh = std::make_shared<Mesh>();
    mesh->uv = {{0, 0}, {1, 0}, {0, 1}};
    auto* a = GameObject::Create("A")->AddComponent<MeshFilter>();
    auto* b = GameObject::Create("B")->AddComponent<MeshFilter>();
    a->sharedMesh = b->sharedMesh = mesh;
    // Adds a fourth entry through a; b sees it because both filters point to the same mesh.
    a->sharedMesh->uv.push_back({1, 1});
    EXPECT_EQ(b->sharedMesh->uv.size(), 4U);
}

TEST_F(RenderTest, MainCameraIsTheEnabledOneTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    auto* other = MakeCamera("Untagged");
    auto* mainCam = MakeCamera();
    EXPECT_EQ(Camera::main(), mainCam);
    EXPECT_EQ(Camera::allCameras().size(), 2u);
    // Deactivating the object takes its camera out of both main() and allCameras(), without a Step
    // in between.
    mainCam->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{other});
}

TEST_F(RenderTest, PerspectiveProjectionRoundTripsThroughTheScreen) {
    // A size of 800 by 400 puts the centre at (400, 200), which the straight-ahead check relies
    // on. The third screen component is the distance along the view, here 11 - 1 = 10.
    engine->System<RenderSystem>().SetScreenSize(800, 400);
    auto* cam = MakeCamera();
    cam->transform().SetPosition({1, 2, 3});
    cam->transform().SetRotation(Quaternion::Euler(0, 90, 0));       // looking along +x
    ExpectNear(cam->WorldToScreenPoint({11, 2, 3}), {400, 200, 10}); // straight ahead: the centre
    // Seen from the camera, this point is 5 ahead, 0.5 up and 1 to the right, so no axis can be
    // swapped or negated unnoticed.
    const Vector3 world{6, 2.5f, 2};
    const Vector3 screen = cam->WorldToScreenPoint(world);
    EXPECT_GT(screen.x, 400); // to the camera's right (world -z when looking along +x)
    EXPECT_GT(screen.y, 200);
    ExpectNear(cam->ScreenToWorldPoint(screen), world);
    const Ray ray = cam->ScreenPointToRay(screen);
    // The ray must pass through the point itself: walking the distance from its origin has to end
    // there.
    const Vector3 along = ray.GetPoint(Vector3::Distance(ray.origin, world));
    ExpectNear(along, world);
}

TEST_F(RenderTest, OrthographicCameraMapsItsSizeToTheViewportEdges) {
    auto* cam = MakeCamera();
    cam->orthographic = true;
    cam->orthographicSize = 2;
    // The square target makes the aspect 1, so the half-width equals the half-height of 2.
    cam->targetTexture = RenderTexture::Make(256, 256);
    EXPECT_EQ(cam->pixelWidth(), 256);
    // At size 2 the point (2, 2) is the upper right corner of the view, viewport (1, 1); its depth
    // of 5 passes through unchanged.
    ExpectNear(cam->WorldToViewportPoint({2, 2, 5}), {1, 1, 5});
    const Ray ray = cam->ViewportPointToRay({0, 0, 0});
    ExpectNear(ray.direction, Vector3::forward);
    // Orthographic rays run parallel and start on the near plane, so the lower left corner begins
    // at (-2, -2) and not at the camera.
    ExpectNear(ray.origin, {-2, -2, cam->nearClipPlane});
}

// Visibility of a unit box at a place and layer, seen by one camera at the origin looking along +z.
struct VisibilityCase {
    const char* name;
    Vector3 position;
    bool onHiddenLayer;
    bool rendererEnabled;
    bool visible;
};

class VisibilityTest : public RenderTest, public ::testing::WithParamInterface<VisibilityCase> {};

TEST_P(VisibilityTest, RendererIsVisibleOnlyInsideAnEnabledCamerasViewAndMask) {
    const auto& c = GetParam();
    auto* cam = MakeCamera();
    cam->farClipPlane = 100;
    // The name must exist before Mask looks it up in the next step. The guard lives to the end of
    // the test and then restores the old name.
    LayerName hidden(20, "Hidden");
    cam->cullingMask = ~Layers::Mask({"Hidden"});
    auto* go = GameObject::Create("Box");
    go->transform().SetPosition(c.position);
    if (c.onHiddenLayer) go->SetLayer(20);
    auto* r = go->AddComponent<MeshRenderer>();
    r->SetEnabled(c.rendererEnabled);
    EXPECT_EQ(r->isVisible(), c.visible);
}

// Each hidden row breaks one condition and keeps the others. A unit box centred at x = 10.5 spans
// 10 to 11, and overlapping the edge of the view is enough to be visible. The box at z = 150 lies
// beyond the far plane of 100.
INSTANTIATE_TEST_SUITE_P(Places, VisibilityTest,
                         ::testing::Values(VisibilityCase{"InFront", {0, 0, 10}, false, true, true},
                                           VisibilityCase{"Behind", {0, 0, -10}, false, true, false},
                                           VisibilityCase{"BeyondFarPlane", {0, 0, 150}, false, true, false},
                                           VisibilityCase{"FarToTheSide", {50, 0, 10}, false, true, false},
                                           VisibilityCase{"OverlappingTheEdge", {10.5f, 0, 10}, false, true, true},
                                           VisibilityCase{"OnAMaskedLayer", {0, 0, 10}, true, true, false},
                                           VisibilityCase{"RendererDisabled", {0, 0, 10}, false, false, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(RenderTest, RendererIsNotVisibleWithoutAnEnabledCamera) {
    auto* go = GameObject::Create("Box");
    go->transform().SetPosition({0, 0, 10});
    auto* r = go->AddComponent<MeshRenderer>();
    auto* cam = MakeCamera();
    EXPECT_TRUE(r->isVisible());
    // No frame runs between this and the check, so visibility must follow the camera's present
    // state and not a result kept from the last frame.
    cam->SetEnabled(false);
    EXPECT_FALSE(r->isVisible());
}

TEST_F(RenderTest, LightCullingMaskTakesNamedLayers) {
    LayerName deadbody(14, "Deadbody");
    auto* light = GameObject::Create("Sun")->AddComponent<Light>();
    // Starts from an empty mask, so any bit found later was put there by IncludeLayer.
    light->cullingMask = 0;
    EXPECT_TRUE(light->IncludeLayer("Deadbody"));
    EXPECT_TRUE(light->LightsLayer(14));
    EXPECT_FALSE(light->LightsLayer(0));
    log::Capture capture;
    EXPECT_FALSE(light->IncludeLayer("NoSuchLayer"));
    // The unknown name returned false and must not have changed the mask, which still holds just
    // bit 14.
    EXPECT_EQ(light->cullingMask, 1u << 14);
}

TEST_F(RenderTest, ParticleSystemStopsBeingAliveAfterItsDurationAndLifetime) {
    auto* go = GameObject::Create("Fx");
    auto* ps = go->AddComponent<ParticleSystem>();
    // Emission ends at 1 s and a particle lives 0.5 s, so the last one is gone by 1.5 s. The
    // checks fall before, between and after those two times. Steps of 0.125 s add up exactly in
    // binary, so no rounding shifts them.
    ps->loop = false;
    ps->duration = 1;
    ps->startLifetime = 0.5f;
    ps->Play();
    Step(7, 0.125f); // 0.875 s
    EXPECT_TRUE(ps->isEmitting());
    Step(2, 0.125f); // 1.125 s: emission over, particles left
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->IsAlive());
    Step(4, 0.125f); // 1.625 s
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(RenderTest, SimulatingWithoutRestartLetsAnEndedSystemDieOutInsteadOfStartingOver) {
    auto* ps = GameObject::Create("Fx")->AddComponent<ParticleSystem>();
    ps->loop = false;
    ps->duration = 1;
    ps->startLifetime = 0.5f;
    // The last argument asks for a restart. The later calls pass false and add to the time
    // reached: 0.5, then 1.25, then 1.75 s, past the final 1.5 s.
    ps->Simulate(0.5f, true, true);
    EXPECT_TRUE(ps->isPaused()) << "a simulated system holds still until played";
    ps->Simulate(0.75f, true, false); // 1.25 s: emission over, particles left
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->IsAlive());
    ps->Simulate(0.5f, true, false); // 1.75 s
    EXPECT_FALSE(ps->IsAlive()) << "not started over";
}

TEST_F(RenderTest, LoopingParticleSystemLivesUntilStoppedAndItsChildrenFollow) {
    auto* go = GameObject::Create("Fx");
    auto* ps = go->AddComponent<ParticleSystem>();
    auto* child = GameObject::Create("Sparks", go);
    // Kept inactive so that Play and Stop must reach it through the parent, not through its own
    // updates.
    child->SetActive(false);
    auto* sparks = child->AddComponent<ParticleSystem>();
    ps->duration = 1;
    ps->startLifetime = 0.25f;
    Step(20, 0.125f);
    EXPECT_TRUE(ps->IsAlive());
    // Time wraps at the duration: 20 * 0.125 = 2.5 s leaves 0.5 s in the third loop.
    EXPECT_FLOAT_EQ(ps->time(), 0.5f); // 2.5 s into a 1 s loop
    ps->Play();                        // reaches the inactive child too
    EXPECT_TRUE(sparks->isPlaying());
    ps->Stop();
    EXPECT_FALSE(sparks->isPlaying());
    // A plain Stop ends emission but lets the living particles finish. Three more steps make 0.375
    // s, longer than their 0.25 s.
    EXPECT_TRUE(ps->IsAlive());
    Step(3, 0.125f);
    EXPECT_FALSE(ps->IsAlive());
    ps->Play();
    ps->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    // Clearing removes the particles at once, so no further step is needed.
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(RenderTest, ParticlesFollowScaledTime) {
    auto* ps = GameObject::Create("Fx")->AddComponent<ParticleSystem>();
    auto* ui = GameObject::Create("UiFx")->AddComponent<ParticleSystem>();
    ui->useUnscaledTime = true;
    // At scale 0 only the system on unscaled time moves on: two steps of 0.125 s give 0.25.
    Time::SetTimeScale(0);
    Step(2, 0.125f);
    EXPECT_FLOAT_EQ(ps->time(), 0.0f);
    EXPECT_FLOAT_EQ(ui->time(), 0.25f);
}

} // namespace
