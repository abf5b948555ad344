/*
 * Exercises the lobby's role viewer, which loads a role's model, caches it by model name and shows
 * one at a time. A request goes through ChangeCharacter with a static row, a camera mode and a
 * skin id. It either shows a cached model in the same call or starts a load that ends some frames
 * later, so tests wait with ShownAfterLoad. The mode also sets pose, body, floor and camera. A
 * second fixture adds equipment tables and follows the set effects attached to the shown role.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "character/data/CharacterData.h"
#include "character/data/CharacterStaticData.h"
#include "character/data/RoleData.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterSkillControl.h"
#include "combat/data/SkillStaticData.h"
#include "core/widgets/LobbyFloorControl.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/DevelopmentRun.h"
#include "engine/base/FileUtil.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "equipment/data/EquipClassStaticData.h"
#include "equipment/data/EquipData.h"
#include "equipment/data/EquipStaticData.h"
#include "equipment/data/EquipsetStaticData.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "lobby/LobbySceneTest.h"
#include "presentation/CharacterAnimatorControl.h"
#include "presentation/EffectControl.h"
#include "presentation/LobbyCharacterControl.h"

namespace {

using Mode = Game::LobbyCameraMode;
using Floor = Game::LobbyFloorControl::FloorType;

// The demo roles 1001 (P1001, skin 501 = P1001_S1) and 1002 (P1002), a floor with its two objects, and role 1009
// whose model "PMissing" has no template until a test adds one.
class LobbyRoleViewerTest : public lobby_test::LobbySceneTest {
protected:
    LobbyRoleViewerTest() {
        // Role 1009 is appended to the shipped table so that the demo roles stay available beside
        // it.
        std::string characters = Text("resources/StaticData/Character.txt");
        // Without a line break at the end, the added row would run into the table's last row. The
        // test for empty comes first because back() on an empty string is undefined.
        if (!characters.empty() && characters.back() != '\n') characters += '\n';
        Game::CharacterStaticData::InitStaticData(characters + "1009,,,,,PMissing\n", true);
        eng::GameObject* floorObject = eng::GameObject::Create("Floor");
        floor = floorObject->AddComponent<Game::LobbyFloorControl>();
        transparent = eng::GameObject::Create("Transparent", floorObject);
        grid = eng::GameObject::Create("Grid", floorObject);
        floor->Floor_Transparent.Reset(transparent);
        floor->Floor_Grid.Reset(grid);
        viewer = Lobby().LobbyCharacterControl();
        // The camera is created here so that its own start, which selects Equip, is over before a
        // test asks for another mode. Otherwise that start could overwrite the tested mode.
        Camera();
        Step(); // the camera's start (mode Equip) has run
    }
    // The cached model of that name, or none.
    Game::CharacterControl* Model(const std::string& name) {
        // Uses find and not the index operator, which would insert an empty entry and upset the
        // tests that count CharacterMap.
        auto it = viewer->CharacterMap.find(name);
        return it == viewer->CharacterMap.end() ? nullptr : it->second.Get();
    }
    static std::string Text(const char* path) {
        // A file that can't be read gives an empty text.
        return eng::FileUtil::ReadAllText((gc_test::SourceDir() / path).string()).value_or("");
    }
    static std::shared_ptr<Game::CharacterStaticData> Row(const char* id) {
        return Game::CharacterStaticData::GetStaticData(id);
    }
    // Null while nothing is shown: before the first load ends and after HideCharacter.
    Game::CharacterControl* Shown() const { return viewer->TargetCharacter.Get(); }
    // An entry whose reference is empty does not count as cached.
    bool Cached(const std::string& model) const {
        auto it = viewer->CharacterMap.find(model);
        return it != viewer->CharacterMap.end() && it->second;
    }
    // Compares the role's id and not its model. A role already shown in another skin passes at
    // once, so a change of skin has to wait for the model itself.
    bool ShownAfterLoad(const char* id) {
        return Within([&] { return Shown() && Shown()->CharacterStaticID == id; });
    }
    // Counts the instances in the scene, which reveals a model loaded twice. CharacterMap can't
    // show that, since it holds one entry per name.
    int ModelsUnderParent() const { return static_cast<int>(viewer->CharacterParent->ChildCount()); }

    Game::LobbyCharacterControl* viewer = nullptr;
    Game::LobbyFloorControl* floor = nullptr;
    eng::GameObject* transparent = nullptr;
    eng::GameObject* grid = nullptr;
    // As a member it starts to record before the constructor's body runs, so errors from building
    // the scene are caught too.
    eng::log::Capture log;
};

TEST_F(LobbyRoleViewerTest, ANewerRequestReplacesThePendingLoadAndTheOverlayComesDown) {
    // No frame runs between the two requests, so the first load is still pending when the second
    // one arrives.
    viewer->ChangeCharacter(Row("1001"), Mode::Equip, "");
    viewer->ChangeCharacter(Row("1002"), Mode::Equip, "");
    ASSERT_TRUE(ShownAfterLoad("1002"));
    EXPECT_EQ(Shown(), Model("P1002"));
    // Extra frames give a load that was not really stopped the time to finish and take over.
    Step(5);
    EXPECT_EQ(Shown()->CharacterStaticID, "1002") << "the older request never takes over";
    EXPECT_FALSE(Cached("P1001")) << "its load was stopped";
    EXPECT_TRUE(Flags().empty());

    viewer->ChangeCharacter(Row("1001"), Mode::Equip, "");
    ASSERT_TRUE(ShownAfterLoad("1001")) << "asking again loads it";
    EXPECT_TRUE(Cached("P1002"));
    EXPECT_FALSE(viewer->CharacterMap["P1002"]->gameObject().activeSelf()) << "the other model stays cached, hidden";
    EXPECT_TRUE(Flags().empty());
    EXPECT_FALSE(log.HasError());
}

TEST_F(LobbyRoleViewerTest, AskingTwiceForALoadingRoleLoadsItOnce) {
    viewer->ChangeCharacter(Row("1001"), Mode::Equip, "");
    viewer->ChangeCharacter(Row("1001"), Mode::Equip, "");
    // The overlay's flag is there once although two requests were made, so a single removal clears
    // it.
    EXPECT_EQ(Flags(), std::vector<std::string>{Game::LobbyCharacterControl::LoadFlag});
    ASSERT_TRUE(ShownAfterLoad("1001"));
    Step(3);
    EXPECT_EQ(viewer->CharacterMap.size(), 1u);
    EXPECT_EQ(ModelsUnderParent(), 1);
    EXPECT_TRUE(Flags().empty());
}

TEST_F(LobbyRoleViewerTest, ASkinShowsItsOwnModelAndAnotherRolesSkinChangesNothing) {
    // Skin 501 belongs to role 1001. Asked for with 1002, the request is dropped before anything
    // is marked as loading, which is why no overlay or model follows.
    viewer->ChangeCharacter(Row("1002"), Mode::Equip, "501");
    EXPECT_EQ(viewer->NowLoadingStaticData, nullptr);
    Step(3);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_TRUE(viewer->CharacterMap.empty());

    viewer->ChangeCharacter(Row("1001"), Mode::Equip, "501");
    ASSERT_TRUE(ShownAfterLoad("1001"));
    EXPECT_EQ(Shown(), Model("P1001_S1"));
    viewer->ChangeCharacter(Row("1001"), Mode::Equip, "");
    // Waits for the model by name, because ShownAfterLoad would accept the skin's model that is
    // still shown for the same role.
    ASSERT_TRUE(Within([&] { return Shown() && Shown() == Model("P1001"); })) << "the base model is a model of its own";
    EXPECT_EQ(viewer->CharacterMap.size(), 2u);
}

TEST_F(LobbyRoleViewerTest, AMissingTemplateIsLoggedClearsThePendingRequestAndALaterRequestRetries) {
    viewer->ChangeCharacter(Row("1009"), Mode::Equip, "");
    // The failed load has to clear the pending request. While it stood, asking for the same role
    // again would count as already loading and start nothing.
    ASSERT_TRUE(Within([&] { return viewer->NowLoadingStaticData == nullptr; }));
    EXPECT_TRUE(log.HasError("Player/PMissing not found! Create player failed."));
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_TRUE(Flags().empty());

    std::string fighter = Text("resources/Player/P1002.json");
    // Makes a template for the missing model from P1002's file by renaming it. The 7 is the length
    // of "P1002" with its two quotes. If the name is not found, replace throws and the test ends
    // here.
    fighter.replace(fighter.find("\"P1002\""), 7, "\"PMissing\"");
    eng::Resources::AddDocument("Player/PMissing", fighter);
    viewer->ChangeCharacter(Row("1009"), Mode::Equip, "");
    EXPECT_TRUE(ShownAfterLoad("1009"));
    EXPECT_TRUE(Flags().empty());
}

TEST_F(LobbyRoleViewerTest, TheModeSetsPoseBodyFloorAndCameraAndNoneLeavesThemAlone) {
    struct Case {
        Mode mode;
        bool stand;
        bool body;
        Floor floor;
    };
    // Skill, for example, means no standing pose, an enabled body and the grid floor. The expected
    // values are those seen one frame after the change.
    const Case cases[] = {
        {Mode::RoleSelect, true, false, Floor::None}, {Mode::RoleSelectSkillPreview, false, false, Floor::Transparent},
        {Mode::Equip, true, false, Floor::None},      {Mode::Skill, false, true, Floor::Grid},
        {Mode::Pet, true, false, Floor::None},        {Mode::StoreEquip, true, false, Floor::None},
    };
    // The model is loaded once here. The changes in the loop find it in the cache, so a single
    // step is enough for each of them.
    viewer->ChangeCharacter(Row("1001"), Mode::Equip, "");
    ASSERT_TRUE(ShownAfterLoad("1001"));
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        viewer->ChangeCharacter(Row("1001"), c.mode, "");
        Step();
        EXPECT_EQ(viewer->IsStand, c.stand);
        EXPECT_EQ(Shown()->IsBodyEnable(), c.body);
        EXPECT_EQ(transparent->activeSelf(), c.floor == Floor::Transparent);
        EXPECT_EQ(grid->activeSelf(), c.floor == Floor::Grid);
        EXPECT_EQ(Camera().CameraMode, c.mode);
        EXPECT_EQ(Shown()->CharacterAnimatorControl()->Animator()->GetBool("Stand"), c.stand)
            << "handed on every frame";
    }
    // Skill leaves the role not standing and the grid shown. None follows without a frame between
    // and must keep both, together with the camera's mode.
    viewer->ChangeCharacter(Row("1001"), Mode::Skill, "");
    viewer->ChangeCharacter(Row("1001"), Mode::None, "");
    EXPECT_FALSE(viewer->IsStand);
    EXPECT_TRUE(grid->activeSelf());
    EXPECT_EQ(Camera().CameraMode, Mode::Skill);
}

TEST_F(LobbyRoleViewerTest, AHiddenRoleComesBackWithoutLoading) {
    viewer->ChangeCharacter(Row("1001"), Mode::Skill, "");
    ASSERT_TRUE(ShownAfterLoad("1001"));
    // The camera is moved away from the origin so that the reset done by HideCharacter can be
    // seen.
    cameraObject->transform().localPosition = {4, 5, 6};
    viewer->HideCharacter();
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_FALSE(viewer->CharacterParent->activeSelf());
    EXPECT_FALSE(grid->activeSelf());
    EXPECT_EQ(cameraObject->transform().localPosition, eng::Vector3{});

    // The parent is turned while hidden, as a player's drag could have left it. Showing the role
    // again must bring it back to identity.
    viewer->CharacterParent->transform().SetEulerAngles({0, 70, 0});
    Game::CharacterControl* model = Model("P1001");
    model->PetControlObject.Reset(eng::GameObject::Create("Companion"));
    // This reference turns false once the object is destroyed, so it can still be tested after the
    // model has let go of its companion.
    const eng::Ref<eng::GameObject> companion = model->PetControlObject;
    viewer->ChangeCharacter(Row("1001"), Mode::Equip, "");
    ASSERT_NE(Shown(), nullptr) << "shown in the same call";
    // Destroyed objects are gone after a frame, so the companion and the audio sources are checked
    // after this step.
    Step();
    EXPECT_FALSE(companion) << "a lobby role has no pet companion";
    EXPECT_TRUE(model->gameObject().GetComponentsInChildren<eng::AudioSource>(true).empty()) << "nor sound of its own";
    EXPECT_TRUE(viewer->CharacterParent->activeSelf());
    EXPECT_TRUE(viewer->CharacterParent->transform().localRotation == eng::Quaternion::identity);
    EXPECT_TRUE(Flags().empty());
}

TEST_F(LobbyRoleViewerTest, AnOwnedRoleWearingASkinIsShownInTheSkinsModelWithItsOwnBattleData) {
    auto account = std::make_shared<Game::AccountData>();
    account->Info = std::make_shared<Game::AccountInfo>();
    auto role = std::make_shared<Game::RoleData>(Row("1001"));
    // The request below names no skin, so the one worn by the account's role decides and P1001_S1
    // is shown instead of the base model.
    role->SkinID = "501";
    account->RoleMap["1001"] = role;
    client->AccountManager->AccountData = account;
    viewer->ChangeCharacter(Row("1001"), Mode::Equip, "");
    ASSERT_TRUE(ShownAfterLoad("1001"));
    EXPECT_EQ(Shown(), Model("P1001_S1"));
    EXPECT_NE(Shown()->CharacterData, nullptr);
    EXPECT_TRUE(Flags().empty());
}

TEST_F(LobbyRoleViewerTest, ASkillPreviewIgnoresCooldownsAndTheButtonKeysCastOnlyInADevelopmentRun) {
    viewer->ChangeCharacter(Row("1001"), Mode::Skill, "");
    ASSERT_TRUE(ShownAfterLoad("1001"));
    Game::CharacterSkillControl* skills = Shown()->CharacterSkillControl.Get();
    ASSERT_NE(skills, nullptr);
    Shown()->CharacterData->SetSkillHotKeyList({"SK1001_A"});
    // Ends a running skill and puts SK1001_A on a cool-down far longer than the test runs. A cast
    // seen afterwards therefore ignored the cool-down instead of waiting it out.
    const auto cooling = [&] {
        skills->StopUsingSkill();
        skills->SkillCoolDownList = {{Game::CharacterSkillControl::CooldownTimeType::Skill, "SK1001_A", 1e9f}};
    };
    cooling();
    eng::Input::Get().TapKey(eng::KeyCode::U);
    Step(3);
    EXPECT_EQ(skills->NowSkillStaticData, nullptr) << "the keys do nothing outside a development run";

    // The switch holds until the end of the test, so both key presses below are made in a
    // development run.
    eng::DevelopmentRun::Scoped developer(true);
    eng::Input::Get().TapKey(eng::KeyCode::U);
    ASSERT_TRUE(Within([&] { return skills->NowSkillStaticData != nullptr; }));
    EXPECT_EQ(skills->NowSkillStaticData->ID, "SK1001_A") << "cast despite its cool-down";
    cooling();
    eng::Input::Get().TapKey(eng::KeyCode::I);
    Step(3);
    EXPECT_EQ(skills->NowSkillStaticData, nullptr) << "I names the second button skill, which this role lacks";
}

// ---- equipment-set effects ----

class LobbySetEffectTest : public LobbyRoleViewerTest {
protected:
    LobbySetEffectTest() {
        // The four tables have to agree. Items G1 to G4 fill equipment parts 1 to 4, E1 links them
        // to SET, their class rows tie them to role 1001, and SET names one effect for gold and
        // one for purple.
        Game::ItemStaticData::InitStaticData("ID,TYPE,Color,EQUIP_PART\nG1,2,4,1\nG2,2,4,2\nG3,2,4,3\nG4,2,4,4\n",
                                             true);
        Game::EquipStaticData::InitStaticData("ID,SetID\nE1,SET\n", true);
        Game::EquipClassStaticData::InitStaticData("ID,ExclusiveRole\nG1,1001\nG2,1001\nG3,1001\nG4,1001\n", true);
        Game::EquipsetStaticData::InitStaticData(
            "SetID,LobbyGoldEffect,LobbyPurpleEffect\nSET,Fx_Set_Gold,Fx_Set_Purple\n", true);
    }
    // A gold piece of the set for equipment slot 1 to 4.
    static std::shared_ptr<Game::ItemData> Piece(int slot) {
        // Slot 3 gives item G3, which the item table places in part 3, with E1 as its equipment id
        // and so SET as its set. Other slot numbers have no row in the tables.
        const std::string id = "G" + std::to_string(slot);
        auto item = std::make_shared<Game::ItemData>();
        item->_StaticID = id;
        item->EquipData = std::make_shared<Game::EquipData>();
        item->EquipData->ItemID = id;
        item->EquipData->EquipID = "E1";
        return item;
    }
    std::vector<std::string> Effects() const { return viewer->_NowEquipSetEffects; }
    // Counts effect objects that exist and are active in the scene; a destroyed one adds 0.
    // Compared with Effects, which lists names, this shows an object left behind after its name
    // was dropped.
    std::size_t LiveEffects() const {
        std::size_t live = 0;
        for (const auto& [id, list] : viewer->_CharacterEffectList)
            for (const auto& effect : list)
                live += effect && effect->gameObject().activeInHierarchy();
        return live;
    }
};

TEST_F(LobbySetEffectTest, AFullGoldSetShowsItsLobbyEffectAndOnePieceLessRemovesIt) {
    viewer->ChangeCharacter(Row("1001"), Mode::Equip, "");
    ASSERT_TRUE(ShownAfterLoad("1001"));
    // Kept in a variable because the same piece is taken off and put on again below.
    const auto piece = Piece(4);
    // Writing the list directly does not tell the viewer, so RefreshEquipEffect has to follow.
    Shown()->CharacterData->EquipItems = {Piece(1), Piece(2), Piece(3), piece};
    viewer->RefreshEquipEffect();
    ASSERT_TRUE(Within([&] { return Effects().size() == 1; }));
    EXPECT_EQ(Effects(), std::vector<std::string>{"Fx_Set_Gold"});
    EXPECT_EQ(LiveEffects(), 1u);

    viewer->OnEquipChange(piece, false);
    Step();
    EXPECT_TRUE(Effects().empty()) << "three pieces are no set";
    EXPECT_EQ(Shown()->CharacterData->EquipItems.size(), 3u);
    // Slots 1 to 3 are still worn. A second piece for slot 1 takes the place of the first, so the
    // count stays at 3 and the set stays incomplete.
    viewer->OnEquipChange(Piece(1), true);
    EXPECT_EQ(Shown()->CharacterData->EquipItems.size(), 3u) << "an item of a worn slot replaces the worn one";
    viewer->OnEquipChange(piece, true);
    ASSERT_TRUE(Within([&] { return Effects().size() == 1; })) << "equipped again, it shows again";

    struct Case {
        Mode mode;
        bool shown;
    };
    // The order alternates between modes without and with the effect, starting from Equip where it
    // is shown. Each case therefore has to remove it or build it again.
    for (const Case& c :
         {Case{Mode::None, false}, Case{Mode::Skill, true}, Case{Mode::Pet, false}, Case{Mode::RoleSelect, true}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        viewer->ChangeCharacter(Row("1001"), c.mode, "");
        // Thirty frames leave time for an effect to load and for a removed one to be destroyed.
        Step(30);
        EXPECT_EQ(Effects().size(), c.shown ? 1u : 0u);
        EXPECT_EQ(LiveEffects(), c.shown ? 1u : 0u) << "no effect is left behind";
    }
}

} // namespace
