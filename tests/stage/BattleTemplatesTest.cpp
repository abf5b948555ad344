/*
 * Loads the battle's shipped assets from the source tree and checks them without playing a battle.
 * Component types are registered first, since a template's names are resolved against that
 * registry. Scenes and templates must then report no errors and no missing types. The animator
 * controllers are checked for the parameters and states listed here by name, because a misspelt
 * name would otherwise come to light only during play.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "challenges/ChallengesInstall.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "quests/QuestsInstall.h"
#include "stage/BattleRegistration.h"
#include "support/SourceDir.h"
#include "support/client/ClientTest.h"

namespace {

// The battle's built-in scene, display, level designs and fighters parse without problems, every component type
// they name is registered, and the fighters' animator controller loads.
class BattleTemplatesTest : public gc_test::ClientTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The resource folder and the component types must be set before anything is loaded: a type
    // not registered by then would count as missing. Clearing the cache last makes the test parse
    // the files again under this setup instead of meeting a result kept from earlier.
    BattleTemplatesTest() {
        eng::Folders::SetResources((gc_test::SourceDir() / "resources").string());
        eng::RegisterEngineComponents();
        Game::RegisterBattleComponents();
        Game::RegisterChallengesBattleComponents();
        Game::RegisterQuestsComponents();
        eng::Resources::ClearCache();
    }
    ~BattleTemplatesTest() override { eng::Folders::SetResources(""); }
    // Members are built before the constructor's body runs, so errors logged during registration
    // are captured as well.
    eng::log::Capture log;
};

TEST_P(BattleTemplatesTest, TheBuiltInAssetLoadsWithoutProblemsOrUnknownComponents) {
    const std::string path = GetParam();
    // Scenes have a loader of their own, chosen by the start of the path. Both loaders give a
    // source with the same counters, so the checks below serve either kind.
    const auto source =
        path.starts_with("Scenes/") ? eng::Resources::LoadScene(path) : eng::Resources::LoadTemplate(path);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->ErrorCount(), 0);
    EXPECT_EQ(source->MissingCount(), 0u);
    EXPECT_FALSE(log.HasError());
}

// Paths are relative to the resource folder and carry no file extension. A new battle asset is
// covered by adding its path here.
INSTANTIATE_TEST_SUITE_P(Assets, BattleTemplatesTest,
                         ::testing::Values("Scenes/S1_0", "UI/Battle/BattleHUDControl", "LevelDesign/LD_S1_0",
                                           "LevelDesign/LD_S1_1", "Player/P1001", "Player/P1002", "Monster/SlimeKing",
                                           "UI/Teahcing/TeachingUIControl", "UI/Battle/BossWarningUIControl",
                                           "UI/Pet/CutInUI/CutIn_PetCat", "UI/Pet/CutInUI/CutIn_PetDog",
                                           "UI/Pet/CutInUI/CutIn_PetBird", "UI/Battle/BattleHPBarCanvas",
                                           "UI/Battle/HitValue", "UI/Battle/CameraControlSkipPanel",
                                           "Camera/BossOpening", "LevelDesign/LD_Transfer",
                                           "UI/Battle/GameStartUIControl", "Pet/PetCat", "Pet/PetDog", "Pet/PetBird"));

// This test and the next share the parameterized fixture but are not instantiated per asset, so
// they must not call GetParam.
TEST_F(BattleTemplatesTest, TheFightersControllerLoadsWithItsMoveTurnDeadReviveAndVictoryStates) {
    const auto controller = eng::Resources::LoadController("Animators/Fighter");
    ASSERT_NE(controller, nullptr);
    EXPECT_FALSE(log.HasError());
    const auto& parameters = controller->parameters();
    for (const char* parameter :
         {"Move", "Speed", "AttackSpeed", "Turn_Left", "Turn_Right", "Dead", "Revive", "Victor"})
        EXPECT_TRUE(std::any_of(parameters.begin(), parameters.end(), [&](const eng::AnimatorParameter& p) {
            // Only the name is compared here; the pet test below compares the type as well.
            return p.name == parameter;
        })) << parameter;
    // A dotted name leads through a group of states: "Turn.turn_left" is turn_left within Turn. A
    // state that is not found gives a negative index.
    for (const char* state :
         {"Idle", "Move", "Turn.turn_left", "Turn.turn_right", "Dead.dead", "Dead.revive", "Victor.Victor"})
        EXPECT_GE(controller->FindState(0, state), 0) << state;
}

TEST_F(BattleTemplatesTest, ThePetAndCutInControllersHaveTheParametersAndStatesTheirDriversUse) {
    struct Case {
        const char* path;
        std::vector<std::pair<const char*, eng::AnimatorParameterType>> parameters;
        std::vector<const char*> states;
    };
    using Type = eng::AnimatorParameterType;
    const Case cases[] = {
        {"Animators/Pet", {{"Attack", Type::Trigger}, {"Skill", Type::Trigger}, {"Move", Type::Bool}}, {"Idle"}},
        {"Animators/PetCutIn", {{"Hide", Type::Trigger}}, {"Hide"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto controller = eng::Resources::LoadController(c.path);
        ASSERT_NE(controller, nullptr);
        const auto& parameters = controller->parameters();
        for (const auto& [name, type] : c.parameters)
            EXPECT_TRUE(std::any_of(parameters.begin(), parameters.end(), [&](const eng::AnimatorParameter& p) {
                // The type matters as much as the name: a Move declared as a trigger instead of a
                // bool would fail here.
                return p.name == name && p.type == type;
            })) << name;
        for (const char* state : c.states)
            EXPECT_GE(controller->FindState(0, state), 0) << state;
    }
    // Checked after the loop, so it covers the loading of both controllers.
    EXPECT_FALSE(log.HasError());
}

} // namespace
