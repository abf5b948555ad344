/*
 * Checks body parts: damage summed per part, breaking at a share of the owner's maximum HP,
 * flashing on hits and becoming whole when the owner revives. MakeBossWithArm builds the owner
 * first and hangs the part below it, then steps a frame so that the part finds its owner before a
 * test hits it. Further tests cover the material swap that the flash records, the removal object
 * tied to a dead fighter, and the demo boss loaded from the real resource folder. Tests call
 * OnDamage directly, so no skill or collision is involved.
 */
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "FighterFixture.h"
#include "combat/CharacterControlProxy.h"
#include "combat/DamageInfo.h"
#include "combat/FlashControl.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/base/Folders.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "presentation/UVOffsetControl.h"

namespace {

// Sets just the damage and leaves the other fields at their defaults, since these tests vary
// nothing else about a hit.
Game::DamageInfo PartHit(std::int64_t damage) {
    Game::DamageInfo info;
    info.Damage = damage;
    return info;
}

// A boss of 10,000 HP (or of 100 billion, "HUGE") with an arm: a body part whose renderer flashes and whose
// armour object is hidden when it breaks.
class BodyPartTest : public combat_test::FighterTest {
protected:
    // Maximum HP decides when a part breaks, so the tests bring their own attribute rows with
    // round numbers. The stage comes last and is there before any fighter is made.
    BodyPartTest() {
        Game::AttributeStaticData::InitStaticData("ID,MAX_HP,HP_RECOVER,SPEED,Walk_Speed,Scale\n"
                                                  "RUNNER,1000,7,6,2,0\n"
                                                  "BOSS,10000,0,6,2,0\n"
                                                  "HUGE,100000000000,0,6,2,0\n",
                                                  true);
        MakeStage();
    }
    // The boss gets its data before the part is added, so the owner's maximum HP is known at the
    // first hit. The part's lists are filled before the step, while its components have not yet
    // had a frame.
    Game::CharacterControlProxy* MakeBossWithArm(const std::string& attribute = "BOSS") {
        boss = MakeFighter("Boss");
        boss->Init(Data(attribute), Game::CampEnum::ENEMY_CAMP, true);
        eng::GameObject* arm = eng::GameObject::Create("Arm", &boss->gameObject());
        armour = eng::GameObject::Create("Armour", arm);
        auto* renderer = arm->AddComponent<eng::SkinnedMeshRenderer>();
        armFlash = arm->AddComponent<Game::FlashControl>();
        auto* part = arm->AddComponent<Game::CharacterControlProxy>();
        part->FlashSkinnedMeshRendererList = {eng::Ref<eng::Renderer>(renderer)};
        // The second entry is deliberately empty: breaking the part must pass over a reference to
        // nothing and still hide the armour.
        part->BrokenPartList = {eng::Ref<eng::GameObject>(armour), eng::Ref<eng::GameObject>()};
        Step();
        return part;
    }

    // These point to objects owned by the engine's scene and stay null until MakeBossWithArm has
    // run.
    Game::CharacterControl* boss = nullptr;
    eng::GameObject* armour = nullptr;
    Game::FlashControl* armFlash = nullptr;
};

// One percent of 10,000 is 100. Hits of 60 and 39 add up to 99 and leave the part whole, the next
// 1 reaches 100 and breaks it, so the limit itself counts. A further 500 raises the total to 600
// but must not hide the armour again.
TEST_F(BodyPartTest, APartBreaksOnTheHitThatReachesOnePercentOfMaxHpAndNeverAgain) {
    Game::CharacterControlProxy* part = MakeBossWithArm();
    ASSERT_EQ(part->CharacterControl.Get(), boss);
    struct Case {
        std::int64_t damage;
        std::int32_t total;
        bool broken;
        bool hidesArmour;
    };
    for (const Case& c : std::vector<Case>{
             {60, 60, false, false}, {39, 99, false, false}, {1, 100, true, true}, {500, 600, true, false}}) {
        part->OnDamage(PartHit(c.damage));
        EXPECT_EQ(part->TotalDamage, c.total) << c.damage;
        EXPECT_EQ(part->IsBroken(), c.broken) << c.damage;
        EXPECT_EQ(armour->activeSelf(), !c.hidesArmour) << c.damage;
        armour->SetActive(true); // shown again: a later hit must not break the part a second time
    }
    EXPECT_TRUE(armFlash->enabled()) << "a broken part still flashes";
}

TEST_F(BodyPartTest, AZeroDamageHitNeitherFlashesNorCounts) {
    Game::CharacterControlProxy* part = MakeBossWithArm();
    // A negative amount is treated like zero: it neither lowers the total nor starts a flash.
    for (std::int64_t damage : {std::int64_t{0}, std::int64_t{-50}}) {
        part->OnDamage(PartHit(damage));
        EXPECT_EQ(part->TotalDamage, 0) << damage;
        EXPECT_FALSE(armFlash->enabled()) << damage;
    }
    part->OnDamage(PartHit(1));
    EXPECT_TRUE(armFlash->enabled());
}

// The total is a 32-bit number while a hit's damage is 64-bit. The limit here is 0.01 of 100
// billion, so 1 billion, which still fits below the largest total of 2,147,483,647. A limit above
// that could not be reached by the saturated total.
TEST_F(BodyPartTest, AHugeTotalSaturatesInsteadOfWrappingAndAWorldBossPartStillBreaks) {
    Game::CharacterControlProxy* part = MakeBossWithArm("HUGE");
    part->BorkenLimitValue = 0.01f; // 1 billion
    part->OnDamage(PartHit(2'000'000'000));
    // Two hits of 2 billion would make 4 billion, which does not fit in 32 bits, so the total
    // stops at the maximum.
    part->OnDamage(PartHit(2'000'000'000));
    EXPECT_EQ(part->TotalDamage, std::numeric_limits<std::int32_t>::max());
    EXPECT_TRUE(part->IsBroken());
    // Adding this to the total would overflow even a 64-bit sum, so the clamp has to happen
    // without forming that sum first.
    part->OnDamage(PartHit(std::numeric_limits<std::int64_t>::max()));
    EXPECT_EQ(part->TotalDamage, std::numeric_limits<std::int32_t>::max()) << "never negative";
}

TEST_F(BodyPartTest, TheOwnersRevivalMakesItsPartsWholeAgain) {
    Game::CharacterControlProxy* part = MakeBossWithArm();
    part->OnDamage(PartHit(150));
    ASSERT_TRUE(part->IsBroken());
    // Calling Init again with the fighter's own data stands for the revival. It must reset all
    // three signs of the break: the broken state, the total and the hidden armour.
    boss->Init(boss->CharacterData, Game::CampEnum::ENEMY_CAMP, true);
    EXPECT_FALSE(part->IsBroken());
    EXPECT_EQ(part->TotalDamage, 0);
    EXPECT_TRUE(armour->activeSelf());
}

// With no fighter above it there is no maximum HP to measure against, so the hit is not even
// counted. The rate has a floor of 1: 0.5 gives 1, while 1.5 passes unchanged.
TEST_F(BodyPartTest, APartWithoutAnOwnerIgnoresHitsAndALowDamageRateCountsAsOne) {
    auto* loose = eng::GameObject::Create("Loose")->AddComponent<Game::CharacterControlProxy>();
    Step();
    loose->OnDamage(PartHit(500));
    EXPECT_EQ(loose->TotalDamage, 0);
    loose->ExtraDamageRate = 0.5f;
    EXPECT_EQ(loose->DamageRate(), 1.0f);
    loose->ExtraDamageRate = 1.5f;
    EXPECT_EQ(loose->DamageRate(), 1.5f);
}

// The swap reacts to a change of Test, not to its value, so true and then false each apply
// whatever m_NewMaterial holds at that moment. The new list therefore has to be set before the
// switch is turned, and a step has to follow for the change to be seen.
TEST_F(BodyPartTest, TurningTheSwapSwitchEitherWayAppliesTheMaterialsAndTheFlashRecordsThem) {
    Game::CharacterControl* fighter = MakeReadyFighter();
    auto* flash = fighter->gameObject().AddComponent<Game::FlashControl>();
    eng::GameObject* model = eng::GameObject::Create("Skin", &fighter->gameObject());
    auto* swap = model->AddComponent<Game::CharacterMaterialsControl>();
    auto* renderer = eng::GameObject::Create("Mesh", model)->AddComponent<eng::SkinnedMeshRenderer>();
    auto* scroller = renderer->gameObject().AddComponent<Game::UVOffsetControl>();
    // Switched off here so that finding it enabled later proves the swap turned it on.
    scroller->SetEnabled(false);

    Step();
    EXPECT_TRUE(renderer->sharedMaterials().empty()) << "nothing before the switch turns";
    auto gold = std::make_shared<eng::Material>(nullptr, "Gold");
    swap->m_NewMaterial = {gold};
    swap->Test = true;
    Step();
    ASSERT_EQ(renderer->sharedMaterials().size(), 1u);
    // The flash component's record takes the renderer's own instance of the swapped material.
    EXPECT_EQ(renderer->sharedMaterials()[0]->name.rfind("Gold", 0), 0u);
    EXPECT_TRUE(scroller->enabled());
    ASSERT_EQ(swap->UVList.size(), 1u);
    EXPECT_EQ(flash->RendererMap().size(), 1u) << "the flash recorded the swapped look";

    auto ice = std::make_shared<eng::Material>(nullptr, "Ice");
    swap->m_NewMaterial = {ice};
    swap->Test = false;
    Step();
    EXPECT_EQ(renderer->sharedMaterials()[0]->name.rfind("Ice", 0), 0u) << "turning it off applies the swap again";
}

TEST_F(BodyPartTest, TheDeadFightersRemovalObjectGoesWithIt) {
    Game::CharacterControl* fighter = MakeReadyFighter();
    auto* marker = eng::GameObject::Create("Marker")->AddComponent<Game::DeadDestoryControl>();
    marker->CharacterControl = fighter;
    // A Ref tests false once its object is destroyed, so it can be asked after the removal, when
    // the raw marker pointer no longer can.
    eng::Ref<eng::GameObject> object(&marker->gameObject());
    // Three frames with a living fighter show that the removal waits for the death and not for a
    // frame count.
    Step(3);
    EXPECT_TRUE(object);
    fighter->CharacterData->HP = 0;
    Step(2);
    EXPECT_FALSE(object);
}

TEST_F(BodyPartTest, TheDemoBossBreaksItsCrownAndFlashesOnTheFightersShader) {
    // This test reads the shipped resources instead of memory assets. The cache is cleared after
    // the folder changes so that nothing loaded earlier answers for the template.
    eng::Folders::SetResources((gc_test::SourceDir() / "resources").string());
    eng::Resources::ClearCache();
    const auto source = eng::Resources::LoadTemplate("Monster/SlimeKing");
    ASSERT_NE(source, nullptr);
    eng::GameObject* object = eng::Instantiate(*source, nullptr);
    ASSERT_NE(object, nullptr);
    auto* king = object->GetComponent<Game::CharacterControl>();
    ASSERT_NE(king, nullptr);
    // The template is paired with this fixture's BOSS row, which fixes maximum HP at 10,000 for
    // the damage below.
    king->Init(Data("BOSS"), Game::CampEnum::ENEMY_CAMP, true);
    Step(2);

    const auto parts = object->GetComponentsInChildren<Game::CharacterControlProxy>();
    ASSERT_EQ(parts.size(), 2u);
    for (const Game::CharacterControlProxy* part : parts) {
        EXPECT_EQ(part->CharacterControl.Get(), king);
        EXPECT_FALSE(part->BrokenPartList.empty());
        ASSERT_EQ(part->_FlashControls.size(), 1u);
    }
    eng::GameObject* crown = &parts[0]->gameObject();
    auto* crownRenderer = crown->GetComponent<eng::SkinnedMeshRenderer>();
    ASSERT_FALSE(crownRenderer->sharedMaterials().empty());
    const auto material = crownRenderer->sharedMaterials()[0];
    EXPECT_TRUE(material->HasProperty("_Color"));
    // The resting value of _Flash is 1, so any value above it after the hit means that the flash
    // reached the shader.
    EXPECT_EQ(material->GetFloat("_Flash"), 1.0f);

    ASSERT_EQ(king->CharacterData->Attr->MAX_HP(), 10000);
    parts[0]->OnDamage(PartHit(500)); // 5 % of 10,000
    EXPECT_TRUE(parts[0]->IsBroken());
    for (const auto& hidden : parts[0]->BrokenPartList)
        EXPECT_FALSE(hidden->activeSelf()) << hidden->name();
    Step();
    // The flash writes to the renderer's own material instances, so the value is read through
    // materials() here.
    EXPECT_GT(crownRenderer->materials()[0]->GetFloat("_Flash"), 1.0f);
    eng::Folders::SetResources("");
}

} // namespace
