/*
 * Triggers hit flashes and freezes on a flash component, steps time by hand and reads the result
 * from the body's material. A flash enables the component, lifts "_Flash" and fades it back to 1,
 * after which the component disables itself; a freeze holds its tint until a reset. Resets work
 * from the renderer map, which records the material, texture and colour of each renderer it
 * covers. The last two tests use whole fighters, where the component can be replaced and the
 * damage reception has to find the current one.
 */
#include <memory>
#include <string>
#include <vector>

#include "FighterFixture.h"
#include "combat/CharacterDamageControl.h"
#include "combat/FlashControl.h"
#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"

namespace {

// Small enough to look inside the 0.3 s fade: 15 frames are 0.25 s and 19 are about 0.32 s.
constexpr float kFlashFrame = 1.0f / 60.0f;

// "_Flash" starts at 1, the resting value, so reading 1 later means that no flash shows.
std::shared_ptr<eng::Material> FlashMaterialOf(const std::string& name, eng::Color color) {
    auto material = std::make_shared<eng::Material>(nullptr, name);
    material->SetColor("_Color", color);
    material->SetFloat("_Flash", 1);
    return material;
}

// A fighter-like object with a flash component over a body renderer and a few renderers it must leave alone.
class FlashTest : public combat_test::FighterTest {
protected:
    FlashTest() {
        root = eng::GameObject::Create("Flashy");
        body = eng::GameObject::Create("Body", root)->AddComponent<eng::SkinnedMeshRenderer>();
        body->SetSharedMaterial(FlashMaterialOf("Skin", eng::Color{0.5f, 0.5f, 0.5f, 1}));
        flash = root->AddComponent<Game::FlashControl>();
    }
    float BodyFlash() { return body->material()->GetFloat("_Flash"); }

    // Raw pointers to objects that live in the engine; they end with it when the base fixture
    // resets it.
    eng::GameObject* root = nullptr;
    eng::SkinnedMeshRenderer* body = nullptr;
    Game::FlashControl* flash = nullptr;
};

TEST_F(FlashTest, AHitFlashStartsAtTheCappedValueAndFadesToExactlyOneAfterTheFlashTime) {
    struct Case {
        float maxFlash;
        float start;
    };
    // A maximum of 300 starts at 15, while 5 is under the cap and is used as it is. Both cases run
    // on one component, so the second also shows that a finished flash can start again.
    for (const Case& c : std::vector<Case>{{300, 15}, {5, 5}}) {
        flash->MaxFlashValue = c.maxFlash;
        ASSERT_FALSE(flash->enabled()) << "idle until hit";
        flash->Flash();
        EXPECT_EQ(flash->FlashValue, c.start);
        EXPECT_TRUE(flash->enabled());
        Step(15, kFlashFrame); // 0.25 s
        EXPECT_GT(BodyFlash(), 1.0f) << c.maxFlash;
        EXPECT_LT(BodyFlash(), c.start);
        EXPECT_TRUE(flash->enabled());
        Step(4, kFlashFrame); // past 0.3 s
        // Compared exactly: the fade must land on 1, not merely come near it, or the body would
        // keep a slight glow.
        EXPECT_EQ(BodyFlash(), 1.0f) << c.maxFlash;
        EXPECT_FALSE(flash->enabled());
    }
}

TEST_F(FlashTest, ATransparentOrInactiveObjectIgnoresHits) {
    flash->IsTransparent = true;
    flash->Flash();
    EXPECT_FALSE(flash->enabled());
    // Cleared first, so that the second refusal can only come from the inactive object.
    flash->IsTransparent = false;
    root->SetActive(false);
    flash->Flash();
    EXPECT_FALSE(flash->enabled());
}

TEST_F(FlashTest, AFreezeHoldsItsTintThroughHitsUntilTheRendererIsReset) {
    // Set before Freeze(), which takes its tint from this setting.
    Game::MiscSetting::Instance().FreezeColor = eng::Color{0, 0.4f, 1, 1};
    flash->Freeze();
    EXPECT_EQ(body->material()->GetColor("_Color"), (eng::Color{0, 0.4f, 1, 1}));
    EXPECT_EQ(BodyFlash(), 3.5f);
    flash->Flash();
    // 30 frames are 0.5 s, longer than the whole 0.3 s fade, so a flash let through would have
    // changed the value by now.
    Step(30, kFlashFrame);
    EXPECT_EQ(BodyFlash(), 3.5f) << "no flash shows during the tint";
    EXPECT_TRUE(flash->IsChangeColor);

    flash->ResetRenderer();
    EXPECT_EQ(body->material()->GetColor("_Color"), (eng::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(BodyFlash(), 1.0f);
    EXPECT_FALSE(flash->enabled());
    EXPECT_FALSE(flash->IsChangeColor);
    flash->Flash();
    // Two frames are about 0.03 s, early in the fade, so the new flash must still be visible.
    Step(2, kFlashFrame);
    EXPECT_GT(BodyFlash(), 1.0f) << "hits flash again after the reset";
}

TEST_F(FlashTest, AResetPutsBackTheRecordedMaterialTextureAndColourAndASaveRecordsASwap) {
    auto skinTexture = std::make_shared<eng::Texture2D>(4, 4);
    // The texture goes on before the map is first asked for, so it is the one recorded.
    body->material()->SetMainTexture(skinTexture);
    const auto recorded = flash->RendererMap().front().Material;
    // Changes the recorded material itself. Putting that material back on the body would then
    // still show the wrong texture, so the reset passes only if the texture was recorded
    // separately.
    recorded->SetMainTexture(std::make_shared<eng::Texture2D>(2, 2));
    body->SetMaterial(FlashMaterialOf("Dead", eng::Color{0, 0, 0, 1}));

    flash->ResetRenderer();
    EXPECT_EQ(body->material(), recorded);
    EXPECT_EQ(body->material()->mainTexture(), skinTexture);
    EXPECT_EQ(body->material()->GetColor("_Color"), (eng::Color{0.5f, 0.5f, 0.5f, 1}));

    auto swapped = FlashMaterialOf("Gold", eng::Color{1, 0.8f, 0, 1});
    body->SetMaterial(swapped);
    // Makes the gold material the one to return to. Without this call the reset below would go
    // back to the skin recorded earlier. The "Dead" swap that follows gives the reset something to
    // undo.
    flash->SaveNowSetting();
    body->SetMaterial(FlashMaterialOf("Dead", eng::Color{0, 0, 0, 1}));
    flash->ResetRenderer();
    EXPECT_EQ(body->material(), swapped);
}

TEST_F(FlashTest, TheMapLeavesOutParticlesShadowsAndObjectsWithTheirOwnFlash) {
    auto* particles = eng::GameObject::Create("Sparks", root);
    particles->AddComponent<eng::ParticleSystem>();
    particles->AddComponent<eng::SkinnedMeshRenderer>();
    eng::GameObject::Create("Shadow", root)->AddComponent<eng::SkinnedMeshRenderer>();
    auto* part = eng::GameObject::Create("Arm", root);
    part->AddComponent<eng::SkinnedMeshRenderer>();
    part->AddComponent<Game::FlashControl>();
    auto* noColour = eng::GameObject::Create("Plain", root)->AddComponent<eng::SkinnedMeshRenderer>();
    noColour->SetSharedMaterial(std::make_shared<eng::Material>());

    const auto& map = flash->RendererMap();
    // Of the five renderers under the root, three are left out; the body and "Plain" remain, in
    // the order they were created.
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(map[0].Renderer.Get(), body);
    EXPECT_EQ(map[1].Renderer.Get(), noColour);
    EXPECT_EQ(map[1].Color, (eng::Color{0, 0, 0, 1})) << "a material without a colour records opaque black";

    auto* custom = root->AddComponent<Game::FlashControl>();
    // A custom list replaces the search: the body sits under the same root, yet only the listed
    // renderer is in the map. The list is filled before this component's map is first asked for.
    custom->CustomRenderMap = {eng::Ref<eng::Renderer>(noColour)};
    ASSERT_EQ(custom->RendererMap().size(), 1u);
    EXPECT_EQ(custom->RendererMap()[0].Renderer.Get(), noColour);
}

TEST_F(FlashTest, ResettingAFightersFlashReplacesItsComponent) {
    Game::CharacterControl* fighter = MakeReadyFighter();
    auto* old = fighter->gameObject().AddComponent<Game::FlashControl>();
    auto* fresh = Game::FlashControl::ResetFlashControl(fighter);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, old);
    // The new component starts without a map, so it does not carry over what the old one recorded.
    EXPECT_FALSE(fresh->IsRendererMapBuilt());
    // Objects can leave at the end of a frame, so the components are counted only after one has
    // passed.
    Step();
    const auto all = fighter->gameObject().GetComponents<Game::FlashControl>();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0], fresh);
}

TEST_F(FlashTest, TheDamageReceptionFindsAFlashThatArrivesAfterItLookedForNone) {
    Game::CharacterControl* fighter = MakeReadyFighter();
    // Removes any flash the fighter came with. DestroyImmediate takes effect at once, so the
    // lookups below need no frame in between.
    for (auto* old : fighter->gameObject().GetComponents<Game::FlashControl>())
        eng::Engine::Current().DestroyImmediate(old);
    Game::CharacterDamageControl* damage = fighter->CharacterDamageControl.Get();
    ASSERT_NE(damage, nullptr);
    ASSERT_EQ(damage->FlashControl(), nullptr);
    EXPECT_EQ(damage->FlashControl(), nullptr) << "asked again, still none";

    // Added to the active fighter.
    auto* added = fighter->gameObject().AddComponent<Game::FlashControl>();
    // The two empty answers above must not be remembered as final, or a flash added later would
    // never be used.
    EXPECT_EQ(damage->FlashControl(), added);

    // Replaced while the fighter is inactive: found while inactive and once active again.
    eng::Engine::Current().DestroyImmediate(added);
    // The component found before is gone, and a kept pointer to it must not be handed out.
    EXPECT_EQ(damage->FlashControl(), nullptr);
    fighter->gameObject().SetActive(false);
    auto* later = fighter->gameObject().AddComponent<Game::FlashControl>();
    EXPECT_EQ(damage->FlashControl(), later);
    fighter->gameObject().SetActive(true);
    EXPECT_EQ(damage->FlashControl(), later);
}

} // namespace
