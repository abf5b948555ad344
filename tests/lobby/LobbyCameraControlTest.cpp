/*
 * Drives the lobby camera through its modes and checks the framing it takes from the camera
 * settings document. The fixture registers a small JSON document under the settings' name, and
 * Started waits until it is loaded and the camera has run a frame. ChangeMode then picks a framing
 * by mode, role id and pet id, and the per-frame update eases the camera towards it while a target
 * model is shown. Other tests replace or remove the document to reach the built-in defaults or the
 * shipped asset.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/base/DevelopmentRun.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "lobby/LobbySceneTest.h"
#include "lobby/data/CameraShowSettings.h"
#include "presentation/LobbyPet3DModelControl.h"

namespace {

using Mode = Game::LobbyCameraMode;

// Equip faces back (0, 1, 0, 0), RoleSelect a quarter turn; specials: R1 in Equip without a rotation, P1 in Equip
// with its own, R2 in RoleSelect without a rotation, and R3's battle-win animation.
constexpr const char* kCameraAsset = R"({
  "EquipSetting": {"Length": 20, "Height": 2, "FOV": 30, "Quaternion": [0, 1, 0, 0]},
  "RoleSelectSetting": {"Length": 25, "Height": 3, "FOV": 40, "Quaternion": [0, 0.7071068, 0, 0.7071068]},
  "PetSetting": {"Length": 10, "Height": 1, "FOV": 20, "CharacterSize": 3, "Quaternion": [0, 0, 0, 1]},
  "BattleWinPrefab": "Camera/Default",
  "SpecialList": [
    {"CameraMode": "Equip", "RoleID": "R1",
      "Setting": {"Length": 50, "Height": 9, "FOV": 50, "CharacterSize": 2, "Quaternion": [0, 0, 0, 0]}},
    {"CameraMode": "Equip", "PetID": "P1", "Setting": {"Length": 60, "FOV": 60, "Quaternion": [0.5, 0.5, 0.5, 0.5]}},
    {"CameraMode": "RoleSelect", "RoleID": "R2", "Setting": {"Length": 70, "FOV": 70, "Quaternion": [0, 0, 0, 0]}},
    {"CameraMode": "BattleWin", "RoleID": "", "BattleWinPrefab": "Camera/Blank"},
    {"CameraMode": "BattleWin", "RoleID": "R3", "BattleWinPrefab": "Camera/R3"}
  ]})";

// These two repeat the directions of EquipSetting and RoleSelectSetting in the document above and
// have to change together with them.
const eng::Quaternion kEquip{0, 1, 0, 0};
const eng::Quaternion kRoleSelect{0, 0.7071068f, 0, 0.7071068f};

// Compares component by component, so q and -q count as different although they are the same
// rotation. A component that is not a number makes the result false.
bool Same(eng::Quaternion a, eng::Quaternion b) {
    return std::abs(a.x - b.x) < 1e-5f && std::abs(a.y - b.y) < 1e-5f && std::abs(a.z - b.z) < 1e-5f &&
           std::abs(a.w - b.w) < 1e-5f;
}

class LobbyCameraControlTest : public lobby_test::LobbySceneTest {
protected:
    // The document is registered before Started waits for the settings, so the load finds this one
    // instead of the shipped asset. A test that wants another document has to add or remove it
    // before it calls Started.
    LobbyCameraControlTest() { eng::Resources::AddDocument(Game::CameraShowSettings::Name, kCameraAsset); }
    // The camera after its start (mode Equip) has its settings.
    Game::LobbyCameraControl& Started() {
        Game::LobbyCameraControl& camera = Camera();
        // Loading takes frames, so a mode change made before the settings are held would not see
        // the document's numbers. The extra step afterwards gives the camera a frame with them.
        EXPECT_TRUE(Within([] { return Game::CameraShowSettings::Held() != nullptr; }));
        Step();
        return camera;
    }
};

// The camera enters the mode in before without ids, then the tested mode with role and pet. The
// last three fields are the framing expected after the second change.
struct ModeCase {
    const char* name;
    Mode before;
    Mode mode;
    const char* role;
    const char* pet;
    float length;
    int fov;
    eng::Quaternion rotation;
};

TEST_F(LobbyCameraControlTest, ChangeModeTakesTheModesFramingAndASpecialEntryOfThatModeOnly) {
    // In the second case R1's entry gives length 50 and field of view 50, but its quaternion is
    // all zeros, which counts as no rotation, so the direction stays Equip's (0, 1, 0, 0). In the
    // fourth case no entry names Rx, so P1's entry decides and brings its own rotation.
    const ModeCase cases[] = {
        {"the mode's entry", Mode::RoleSelect, Mode::Equip, "", "", 20, 30, kEquip},
        {"a role's special keeps the mode's direction when it has none", Mode::RoleSelect, Mode::Equip, "R1", "", 50,
         50, kEquip},
        {"a special of another mode is not used", Mode::Equip, Mode::RoleSelect, "R1", "", 25, 40, kRoleSelect},
        {"a role miss with a pet match takes the pet's entry",
         Mode::RoleSelect,
         Mode::Equip,
         "Rx",
         "P1",
         60,
         60,
         {0.5f, 0.5f, 0.5f, 0.5f}},
        {"another mode's special without a rotation takes that mode's direction", Mode::Equip, Mode::RoleSelect, "R2",
         "", 70, 70, kRoleSelect},
        {"None keeps the framing before", Mode::RoleSelect, Mode::None, "", "", 25, 40, kRoleSelect},
        {"BattleWin keeps the framing before", Mode::Equip, Mode::BattleWin, "R1", "", 20, 30, kEquip},
    };
    Game::LobbyCameraControl& camera = Started();
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from a known framing makes the None and BattleWin cases meaningful: the numbers
        // they expect are those of this first change.
        camera.ChangeMode(c.before, "", "");
        camera.ChangeMode(c.mode, c.role, c.pet);
        EXPECT_EQ(camera.CameraMode, c.mode);
        EXPECT_FLOAT_EQ(camera.NowSetting.Length, c.length);
        EXPECT_EQ(camera.NowSetting.FOV, c.fov);
        EXPECT_FLOAT_EQ(mainCamera->fieldOfView, static_cast<float>(c.fov)) << "the field of view changes at once";
        EXPECT_TRUE(Same(camera.NowSetting.Quaternion, c.rotation));
        EXPECT_FALSE(camera.PerFrameUpdate) << "no model is shown: the camera stops following";
    }
}

TEST_F(LobbyCameraControlTest, ASpecialEntryWithoutRotationTakesItsOwnDistanceHeightAndSize) {
    Game::LobbyCameraControl& camera = Started();
    // EquipSetting has height 2 and gives no character size, so 9 and 2 can come from R1's entry
    // alone.
    camera.ChangeMode(Mode::Equip, "R1", "");
    EXPECT_FLOAT_EQ(camera.NowSetting.Height, 9);
    EXPECT_FLOAT_EQ(camera.NowSetting.CharacterSize, 2);
    // The asset's own record is never the camera's copy.
    camera.NowSetting.Length = 1;
    EXPECT_FLOAT_EQ(Game::CameraShowSettings::Held()->SpecialList[0].Setting.Length, 50);
}

TEST_F(LobbyCameraControlTest, TheCameraFramesTheTargetAndEasesToTheNewDirection) {
    Game::LobbyCameraControl& camera = Started();
    Lobby().Init();
    eng::GameObject* pet = eng::GameObject::Create("Pet");
    pet->transform().SetRotation(eng::Quaternion::Euler(0, 40, 0));
    // The target has to be set before ChangeMode, which turns PerFrameUpdate off when no model is
    // shown. The pet is turned by 40 degrees first so that the reset to identity can be seen.
    Lobby().LobbyPet3DModelControl->TargetPetModel.Reset(pet);
    camera.ChangeMode(Mode::Pet, "", "");
    EXPECT_TRUE(camera.PerFrameUpdate);
    EXPECT_FLOAT_EQ(pet->transform().localScale.x, 3) << "the model takes the framing's size";
    EXPECT_TRUE(pet->transform().rotation() == eng::Quaternion::identity);

    // Both ends of the turn are overwritten after ChangeMode, so the next frame eases between two
    // known directions.
    camera.NowQuaternion = kEquip;
    camera.NowSetting.Quaternion = kRoleSelect;
    const float dt = 1.0f / 60.0f;
    Step(1, dt);
    // One frame covers dt * 4 of the way, here 4 / 60 or about 0.067, measured from the current
    // direction and not from where the turn began.
    const eng::Quaternion expected = eng::Quaternion::Lerp(kEquip, kRoleSelect, dt * 4);
    EXPECT_TRUE(Same(camera.NowQuaternion, expected));
    const eng::Vector3 position = cameraObject->transform().position();
    // The camera looks at a point 1 above the target, which stands at the origin, and backs off 10
    // along its own view direction. These are the Height and Length of PetSetting. The direction
    // used is the eased one, not the final one.
    const eng::Vector3 wanted = eng::Vector3{0, 1, 0} - (expected * eng::Vector3::forward) * 10.0f;
    EXPECT_NEAR(position.x, wanted.x, 1e-3f);
    EXPECT_NEAR(position.y, wanted.y, 1e-3f);
    EXPECT_NEAR(position.z, wanted.z, 1e-3f);
    // 600 frames are ten seconds. About 0.933 of the gap remains after each frame, so what is left
    // by then is far below the tolerance of Same.
    Step(600, dt);
    EXPECT_TRUE(Same(camera.NowQuaternion, kRoleSelect)) << "it settles on the framing's direction";

    // Once such a value got into NowQuaternion, later interpolations from it would stay not a
    // number, so the camera falls back to identity.
    camera.NowSetting.Quaternion = {std::numeric_limits<float>::quiet_NaN(), 0, 0, 1};
    Step();
    EXPECT_TRUE(camera.NowQuaternion == eng::Quaternion::identity) << "a rotation that is not a number is dropped";

    pet->SetActive(false);
    Step();
    EXPECT_FALSE(camera.PerFrameUpdate) << "an inactive target is not followed";
    const eng::Vector3 stay = cameraObject->transform().position();
    // Showing the target again does not bring the following back by itself, because PerFrameUpdate
    // was cleared while the target was inactive.
    pet->SetActive(true);
    Step();
    EXPECT_EQ(cameraObject->transform().position(), stay) << "until the next ChangeMode re-arms it";
}

TEST_F(LobbyCameraControlTest, ArrowKeysTurnTheFramingOnlyInADevelopmentRun) {
    Game::LobbyCameraControl& camera = Started();
    const eng::Quaternion before = camera.NowSetting.Quaternion;
    // The key is pressed once and is still down in the second run of frames, so the development
    // switch is the one thing that differs between the two checks.
    eng::Input::Get().PressKey(eng::KeyCode::RightArrow);
    Step(3);
    EXPECT_TRUE(Same(camera.NowSetting.Quaternion, before));
    eng::DevelopmentRun::Scoped developer(true);
    Step(3);
    EXPECT_FALSE(Same(camera.NowSetting.Quaternion, before));
}

TEST_F(LobbyCameraControlTest, TheBattleWinAnimationIsTheRolesOwnElseTheDefault) {
    Started();
    const auto settings = Game::CameraShowSettings::Held();
    // R3 has an entry of its own. R1 has an entry for Equip but none for BattleWin, so it gets the
    // default. The document also holds a BattleWin entry with an empty role id, Camera/Blank,
    // which must not answer for an empty id.
    EXPECT_EQ(settings->BattleWinPrefabPath("R3"), "Camera/R3");
    EXPECT_EQ(settings->BattleWinPrefabPath("R1"), "Camera/Default");
    EXPECT_EQ(settings->BattleWinPrefabPath(""), "Camera/Default") << "an empty role id never matches";
}

TEST_F(LobbyCameraControlTest, AMissingAssetGivesTheDefaultFramingForTheRun) {
    // This document replaces the fixture's and holds none of the settings' fields, so the numbers
    // expected below are the defaults built into the settings.
    eng::Resources::AddDocument(Game::CameraShowSettings::Name, R"({"name": "NotSettings", "components": []})");
    Game::LobbyCameraControl& camera = Started();
    camera.ChangeMode(Mode::RoleSelect, "", "");
    EXPECT_FLOAT_EQ(camera.NowSetting.Length, 30);
    EXPECT_EQ(camera.NowSetting.FOV, 35);
    EXPECT_TRUE(Same(camera.NowSetting.Quaternion, {0, 0.8f, 0, 0.1f}));
    EXPECT_TRUE(Game::CameraShowSettings::Held()->SpecialList.empty());
}

TEST_F(LobbyCameraControlTest, TheShippedAssetHasTheFramingsTheSpecialsAndABattleWinTemplate) {
    // Removing the fixture's document first lets the load reach the shipped asset of the same
    // name.
    eng::Resources::RemoveMemoryAsset(Game::CameraShowSettings::Name);
    Started();
    const auto settings = Game::CameraShowSettings::Held();
    EXPECT_FLOAT_EQ(settings->StoreEquipSetting.CharacterSize, 3);
    EXPECT_NE(settings->FindSpecial(Mode::Equip, "1002", ""), nullptr);
    EXPECT_NE(settings->FindSpecial(Mode::Pet, "", "P2001"), nullptr);
    EXPECT_NE(Game::CameraShowSettings::GetBattleWinPrefab("1003"), nullptr);
}

} // namespace
