/*
 * Checks what follows a fighter's death: who takes over from a fallen main character, when a
 * monster turns into a dissolving corpse, how a room or a time bonus takes part, and how revival
 * and hiding affect the model. The fixture wires a started stage to a level design whose policy
 * counts player deaths. A death test dresses a fighter, calls Kill, steps past DeadTime in 0.1 s
 * frames and compares the model's material with the fixture's own. Parameterised tests keep their
 * expected results in the case rows.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FighterFixture.h"
#include "engine/render/Dissolve.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "presentation/EffectControl.h"
#include "rooms/GNetCharacter.h"
#include "rooms/RoomBattlePolicy.h"
#include "stage/ILevelDesignPolicy.h"
#include "stage/LevelDesignControl.h"
#include "stage/StageTimeControl.h"

namespace {

using combat_test::FighterTest;
using Game::CampEnum;
using Game::CharacterControl;

// The outcome policy's player deaths.
class DeathCountingPolicy : public Game::ILevelDesignPolicy {
public:
    void OnTimeUp() override {}
    void OnPlayerDead() override { ++playerDeaths; }
    void OnWaveFail(Game::MissionComplateType) override {}
    void OnWaveCompleted() override {}
    int playerDeaths = 0;
};

// Fighters with a model that wears its own material, a particle child and an effect child, on a started battle
// stage whose level design counts the player's deaths and has a time limit of 100 s.
class DeathTest : public FighterTest {
protected:
    // The default member initialisers below run before this body, so policy already exists when it
    // is handed to the level design; the tests later read the count through the same object.
    DeathTest() {
        Game::MiscSetting::Instance().DeadMaterial = "Corpse";
        stage = MakeStage();
        stage->IsGameStart = true;
        design = eng::GameObject::Create("LevelDesign")->AddComponent<Game::LevelDesignControl>();
        design->LevelDesignPolicy = policy;
        stage->LevelDesignControl.Reset(design);
        auto* time = design->gameObject().AddComponent<Game::StageTimeControl>();
        time->SetEnabled(false);
        time->LimitTime = 100;
        design->StageTimeControl.Reset(time);
    }

    // The model is looked up as the first child, so Aura and Glow are added after it. Init comes
    // last, once the material and both effects are in place.
    CharacterControl* MakeDressedFighter(const std::string& name, float deadTime = 1) {
        CharacterControl* fighter = MakeFighter(name);
        fighter->DeadTime = deadTime;
        eng::GameObject* model = fighter->gameObject().Child(0);
        auto* skin = model->AddComponent<eng::SkinnedMeshRenderer>();
        skin->SetSharedMaterial(skinMaterial);
        eng::GameObject::Create("Aura", &fighter->gameObject())->AddComponent<eng::ParticleSystem>();
        eng::GameObject::Create("Glow", &fighter->gameObject())->AddComponent<Game::EffectControl>();
        fighter->Init(Data("STILL"), CampEnum::ENEMY_CAMP, true);
        return fighter;
    }
    static eng::SkinnedMeshRenderer* Skin(CharacterControl* fighter) {
        return fighter->gameObject().Child(0)->GetComponent<eng::SkinnedMeshRenderer>();
    }
    static eng::GameObject* Named(CharacterControl* fighter, const std::string& name) {
        return fighter->gameObject().FindDescendant(name);
    }
    // Health has to reach zero first, because the corpse step changes nothing on a living fighter.
    // Setting the health alone, as done for the dead partner, leaves a fighter dead without
    // starting its death process.
    static void Kill(CharacterControl* fighter) {
        fighter->CharacterData->DirectSetHP(0);
        fighter->StartDeadProcess();
    }

    std::shared_ptr<eng::Material> skinMaterial = std::make_shared<eng::Material>(nullptr, "Skin");
    std::shared_ptr<DeathCountingPolicy> policy = std::make_shared<DeathCountingPolicy>();
    Game::BattleStageControl* stage = nullptr;
    Game::LevelDesignControl* design = nullptr;
};

// ---- the main character's death ----

struct MainDeathCase {
    const char* name;
    // partnerDead counts only when partner is true, and swapped must stay false without a partner,
    // since the test would then expect a null main character.
    bool partner;
    bool partnerDead;
    bool changeSetting;
    bool swapped;
    int playerDeaths;
};

class MainDeathTest : public DeathTest, public ::testing::WithParamInterface<MainDeathCase> {};

// DeadTime is 3 s here. After 28 steps of 0.1 s, 2.8 s, nothing may have happened yet; four more
// bring it to 3.2 s and the death is decided.
TEST_P(MainDeathTest, AfterDeadTimeTheDeathGoesToTheLivingPartnerOrElseToTheLevelDesign) {
    const MainDeathCase& c = GetParam();
    // The settings object is a singleton shared between tests, so each case writes the value it
    // needs.
    Game::MiscSetting::Instance().DeadChangePlayer = c.changeSetting;
    CharacterControl* main = MakeDressedFighter("Hero", 3);
    stage->MainPlayerControl.Reset(main);
    CharacterControl* partner = c.partner ? MakeDressedFighter("Partner") : nullptr;
    if (partner) stage->HelperControl.Reset(partner);
    if (partner && c.partnerDead) partner->CharacterData->DirectSetHP(0);

    Kill(main);
    Step(28, 0.1f);
    EXPECT_EQ(policy->playerDeaths, 0) << "nothing is decided before DeadTime";
    EXPECT_EQ(stage->MainPlayerControl.Get(), main);
    Step(4, 0.1f);

    EXPECT_EQ(policy->playerDeaths, c.playerDeaths);
    EXPECT_EQ(stage->MainPlayerControl.Get(), c.swapped ? partner : main);
    EXPECT_EQ(Skin(main)->sharedMaterial(), skinMaterial) << "the main character leaves no corpse";
    EXPECT_EQ(main->gameObject().GetComponentInChildren<eng::Dissolve>(), nullptr);
}

// A swap needs a partner, that partner alive, and the setting on. The last three rows each break
// one of these, and the death then reaches the policy exactly once.
INSTANTIATE_TEST_SUITE_P(
    Deaths, MainDeathTest,
    ::testing::Values(MainDeathCase{"LivingPartnerTakesOver", true, false, true, true, 0},
                      MainDeathCase{"DeadPartnerLeavesItToTheLevelDesign", true, true, true, false, 1},
                      MainDeathCase{"SwapSettingOffLeavesItToTheLevelDesign", true, false, false, false, 1},
                      MainDeathCase{"AloneOutsideARevivableSceneGoesToTheLevelDesign", false, false, true, false, 1}),
    [](const auto& p) { return std::string(p.param.name); });

// A room whose rules answer every death check the same way and count the checks.
class DeathCheckRoomPolicy : public Game::RoomBattlePolicy {
public:
    explicit DeathCheckRoomPolicy(bool handles) : handles_(handles) {}
    // Returning true claims the death for the room; false passes it on to the stage rules.
    bool CheckReviveProcess(Game::GNetCharacter& /*inCharacter*/) override {
        ++checks;
        return handles_;
    }
    int checks = 0;

private:
    bool handles_;
};

struct RoomDeathCase {
    const char* name;
    bool main;
    bool roomHandles;
    bool corpse;
    int playerDeaths;
};

class RoomDeathTest : public DeathTest, public ::testing::WithParamInterface<RoomDeathCase> {};

// DeadTime is the default 1 s, and 15 steps reach 1.5 s. A changed material is the sign of a
// corpse, so an unhandled main character shows up only in playerDeaths.
TEST_P(RoomDeathTest, ARoomThatHandlesTheDeathHoldsItElseTheStageRulesApply) {
    const RoomDeathCase& c = GetParam();
    CharacterControl* fighter = MakeDressedFighter("Net");
    if (c.main) stage->MainPlayerControl.Reset(fighter);
    auto room = std::make_shared<DeathCheckRoomPolicy>(c.roomHandles);
    auto* link = fighter->gameObject().AddComponent<Game::GNetCharacter>();
    link->BattlePolicy = room;
    fighter->GNetCharacter.Reset(link);

    Kill(fighter);
    Step(15, 0.1f);

    EXPECT_EQ(room->checks, 1);
    EXPECT_EQ(Skin(fighter)->sharedMaterial() != skinMaterial, c.corpse);
    EXPECT_EQ(policy->playerDeaths, c.playerDeaths);
}

// Only the unhandled monster leaves a corpse, and only the unhandled main character counts as a
// player death; when the room handles it, neither happens.
INSTANTIATE_TEST_SUITE_P(Rooms, RoomDeathTest,
                         ::testing::Values(RoomDeathCase{"HandledMainCharacter", true, true, false, 0},
                                           RoomDeathCase{"UnhandledMainCharacter", true, false, false, 1},
                                           RoomDeathCase{"HandledMonster", false, true, false, 0},
                                           RoomDeathCase{"UnhandledMonster", false, false, true, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

// ---- corpses and revival ----

TEST_F(DeathTest, AMonsterBecomesADissolvingCorpseAndComesBackWholeWhenRevived) {
    CharacterControl* monster = MakeDressedFighter("Slime");
    Kill(monster);
    // DeadTime is 1 s: 9 steps stop at 0.9 s, two more reach 1.1 s with the corpse material on,
    // and five more reach 1.6 s, when the fade is over.
    Step(9, 0.1f);
    EXPECT_EQ(Skin(monster)->sharedMaterial(), skinMaterial) << "no corpse before DeadTime";
    Step(2, 0.1f);
    ASSERT_NE(Skin(monster)->sharedMaterial(), skinMaterial);
    EXPECT_EQ(Skin(monster)->sharedMaterial()->name, "Corpse (Instance)");
    EXPECT_FALSE(Named(monster, "Aura")->activeSelf());
    EXPECT_FALSE(Named(monster, "Glow")->activeSelf());
    EXPECT_FALSE(AnimatorOf(monster)->enabled());
    Step(5, 0.1f);
    EXPECT_FALSE(Skin(monster)->enabled()) << "the fade has switched the renderer off";
    EXPECT_EQ(policy->playerDeaths, 0);

    // Init with the fighter's existing data doubles as revival: it has to restore the health and
    // undo the corpse changes. The step after it lets a frame pass before the Dissolve component
    // is looked for.
    monster->Init(monster->CharacterData, CampEnum::ENEMY_CAMP, true);
    Step();

    EXPECT_FALSE(monster->IsDead());
    EXPECT_TRUE(Skin(monster)->enabled());
    EXPECT_EQ(Skin(monster)->sharedMaterial(), skinMaterial);
    EXPECT_EQ(monster->gameObject().GetComponentInChildren<eng::Dissolve>(), nullptr);
    EXPECT_TRUE(Named(monster, "Aura")->activeSelf());
    EXPECT_TRUE(AnimatorOf(monster)->enabled());
}

TEST_F(DeathTest, AKeptCorpseKeepsItsMaterialsAnimatorAndEffects) {
    CharacterControl* monster = MakeDressedFighter("Statue");
    // With this set, 2 s, twice the DeadTime, pass without the material, renderer, animator or
    // effects being changed.
    monster->DeadBodyVisiable = true;
    Kill(monster);
    Step(20, 0.1f);
    EXPECT_EQ(Skin(monster)->sharedMaterial(), skinMaterial);
    EXPECT_TRUE(Skin(monster)->enabled());
    EXPECT_TRUE(AnimatorOf(monster)->enabled());
    EXPECT_TRUE(Named(monster, "Glow")->activeSelf());
    EXPECT_TRUE(Named(monster, "Aura")->activeSelf());
}

TEST_F(DeathTest, TheCorpseStepChangesNothingOnALivingFighter) {
    CharacterControl* monster = MakeDressedFighter("Slime");
    monster->ProcessDeadBody();
    Step();
    EXPECT_EQ(Skin(monster)->sharedMaterial(), skinMaterial);
    EXPECT_EQ(monster->gameObject().GetComponentInChildren<eng::Dissolve>(), nullptr);
}

struct AddTimeCase {
    const char* name;
    bool active;
    int addTime;
    float limit;
    // Read from the material: the corpse swap happens only if the death routine got past DeadTime.
    bool routineRan;
};

class AddTimeTest : public DeathTest, public ::testing::WithParamInterface<AddTimeCase> {};

// Kill adds the bonus even for a switched-off fighter, 100 + 5 = 105, while the corpse needs the
// routine to run on an active object. Without a bonus the limit stays at 100.
TEST_P(AddTimeTest, TheTimeBonusCountsEvenWhenTheFighterIsInactiveButOnlyAnActiveOneRunsItsDeath) {
    const AddTimeCase& c = GetParam();
    CharacterControl* monster = MakeDressedFighter("Clock");
    monster->AddTime = c.addTime;
    monster->gameObject().SetActive(c.active);
    Kill(monster);
    Step(15, 0.1f);
    EXPECT_FLOAT_EQ(design->StageTimeControl->LimitTime, c.limit);
    EXPECT_EQ(Skin(monster)->sharedMaterial() != skinMaterial, c.routineRan);
}

INSTANTIATE_TEST_SUITE_P(Bonus, AddTimeTest,
                         ::testing::Values(AddTimeCase{"ActiveWithBonus", true, 5, 105, true},
                                           AddTimeCase{"InactiveWithBonus", false, 5, 105, false},
                                           AddTimeCase{"ActiveWithoutBonus", true, 0, 100, true}),
                         [](const auto& p) { return std::string(p.param.name); });

// ---- visibility ----

TEST_F(DeathTest, HidingAndShowingBringsBackParticlesAndEffectsButLeavesTheObjectiveArrowAlone) {
    CharacterControl* fighter = MakeDressedFighter("Hero");
    // It has the same parent and component as Glow, yet SetVisible must leave it alone in both
    // directions.
    eng::GameObject* arrow = eng::GameObject::Create("ArrowDirectionEffect", &fighter->gameObject());
    arrow->AddComponent<Game::EffectControl>();

    fighter->SetVisible(false);
    EXPECT_FALSE(Skin(fighter)->enabled());
    EXPECT_FALSE(Named(fighter, "Aura")->activeSelf());
    EXPECT_FALSE(Named(fighter, "Glow")->activeSelf());
    EXPECT_TRUE(arrow->activeSelf());

    // Switched off while the fighter is hidden: if SetVisible(true) touched the arrow, it would
    // come back on.
    arrow->SetActive(false);
    fighter->SetVisible(true);
    EXPECT_TRUE(Skin(fighter)->enabled());
    EXPECT_TRUE(Named(fighter, "Aura")->activeSelf());
    EXPECT_TRUE(Named(fighter, "Glow")->activeSelf());
    EXPECT_FALSE(arrow->activeSelf()) << "the arrow keeps its own state";
}

TEST_F(DeathTest, SettingVisibleToItsCurrentValueTouchesNoRenderer) {
    CharacterControl* fighter = MakeDressedFighter("Hero");
    // The renderer is switched off directly, as a marker. The fighter already counts as visible,
    // so SetVisible(true) must leave without turning the renderer on again.
    Skin(fighter)->SetEnabled(false);
    fighter->SetVisible(true);
    EXPECT_FALSE(Skin(fighter)->enabled());
}

} // namespace
