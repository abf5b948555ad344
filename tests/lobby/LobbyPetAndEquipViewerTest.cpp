/*
 * Drives the lobby's pet and weapon viewers through a lobby scene: a test asks a viewer for a
 * model, steps the scene until the load has settled, then reads which object is active, which one
 * the camera targets and what was logged. The fixture initialises the lobby, then the camera, and
 * steps once, so both viewers exist before a test body starts. Loads end on the viewers' own
 * markers, NowLoadingPetID turning empty or NowLoadingStaticData turning null, and the tests wait
 * on these or on the shown model instead of a fixed time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "character/data/CharacterStaticData.h"
#include "engine/core/Transform.h"
#include "lobby/LobbySceneTest.h"
#include "lobby/ui/LobbyEquip3DModelControl.h"
#include "presentation/LobbyPet3DModelControl.h"

namespace {

using Mode = Game::LobbyCameraMode;

// The demo pets P2003 (model PetBird_Awake) and P2002 (PetDog_Awake, no template: the default model), and the
// weapon of role 1001 (Player/P1001_wp; role 1002 has none).
class LobbyViewerTest : public lobby_test::LobbySceneTest {
protected:
    // The order matters: Init adds the two viewers, so their pointers can be read only after it.
    // They are borrowed from the scene and never deleted here.
    LobbyViewerTest() {
        Lobby().Init();
        Camera();
        Step(); // the camera's start (mode Equip) has run
        pets = Lobby().LobbyPet3DModelControl.Get();
        weapons = Lobby().LobbyEquip3DModelControl.Get();
    }
    // Objects under the parent whose name begins with the template's name.
    static int Children(eng::GameObject* parent, const std::string& name) {
        // With start position 0, rfind can match only at the beginning, which makes it a prefix
        // test: an instance may carry a suffix after its template's name and still count. The
        // comparison adds 1 or 0.
        int count = 0;
        for (eng::GameObject* child : parent->Children())
            count += child->name().rfind(name, 0) == 0;
        return count;
    }
    static bool Named(eng::GameObject* object, const std::string& name) {
        return object && object->name().rfind(name, 0) == 0;
    }
    eng::GameObject* PetModel(const std::string& id) const {
        // Looks up with find, because operator[] would add an empty entry for an id that was never
        // cached.
        auto it = pets->_Pet3DModelMap.find(id);
        return it == pets->_Pet3DModelMap.end() ? nullptr : it->second.Get();
    }

    Game::LobbyPet3DModelControl* pets = nullptr;
    Game::LobbyEquip3DModelControl* weapons = nullptr;
    eng::log::Capture log;
};

TEST_F(LobbyViewerTest, InitAddsTheViewersHiddenOnceAndAgainAddsNothing) {
    ASSERT_NE(pets, nullptr);
    ASSERT_NE(weapons, nullptr);
    EXPECT_NE(Lobby().LobbyPetPuppetControl.Get(), nullptr);
    EXPECT_FALSE(pets->ModelParent->activeSelf());
    EXPECT_FALSE(weapons->ModelParent->activeSelf());
    EXPECT_FALSE(weapons->EffectParent->activeSelf());
    Lobby().Init();
    EXPECT_EQ(cameraObject->GetComponents<Game::LobbyPet3DModelControl>().size(), 1u);
    // The effect is loaded rather than present after Init, hence the wait; exactly one child also
    // shows that the second Init added no second backdrop.
    ASSERT_TRUE(Within([&] { return weapons->EffectParent->ChildCount() == 1; })) << "the backdrop effect";
    EXPECT_EQ(weapons->EffectParent->Child(0)->name().rfind("FX_UI_WP", 0), 0u);
}

TEST_F(LobbyViewerTest, APetAskedForTwiceAroundAnotherIsLoadedOnceAndTheLastAskedShows) {
    // The three requests follow each other without a step, so P2003 is asked for again before the
    // scene has advanced. The last request has to win, whatever order the models arrive in.
    pets->ChangePet("P2003", Mode::Pet);
    pets->ChangePet("P2002", Mode::Pet);
    pets->ChangePet("P2003", Mode::Pet);
    ASSERT_TRUE(Within([&] { return PetModel("P2003") && PetModel("P2002") && pets->NowLoadingPetID.empty(); }));
    // A few more frames give a second P2003 instance time to turn up before the children are
    // counted.
    Step(3);
    EXPECT_EQ(Children(pets->ModelParent.Get(), "PetBird_Awake"), 1);
    EXPECT_EQ(pets->TargetPetModel.Get(), PetModel("P2003"));
    EXPECT_TRUE(PetModel("P2003")->activeSelf());
    EXPECT_FALSE(PetModel("P2002")->activeSelf()) << "B arrived last but was asked for before A";
    EXPECT_EQ(Lobby().GetNowTarget(), PetModel("P2003")) << "the camera frames the pet in mode Pet";
    EXPECT_TRUE(Flags().empty());
    EXPECT_TRUE(Named(PetModel("P2003")->Child(0)->Child(0), "Fx_PetLobby")) << "its lobby effect on the first child";
}

TEST_F(LobbyViewerTest, APetWithoutItsModelIsShownAndCachedInTheDefaultModel) {
    pets->ChangePet("P2002", Mode::Pet);
    ASSERT_TRUE(Within([&] { return pets->TargetPetModel && pets->NowLoadingPetID.empty(); }));
    EXPECT_TRUE(Named(PetModel("P2002"), "E000_001"));

    // Hiding the parent, turning it by 45 degrees and dropping the target undo what the first
    // request set, so the checks below can pass only if ChangePet restores all three.
    pets->HidePet();
    EXPECT_FALSE(pets->ModelParent->activeSelf());
    pets->ModelParent->transform().SetEulerAngles({0, 45, 0});
    pets->TargetPetModel.Reset();
    pets->ChangePet("P2002", Mode::Pet);
    EXPECT_EQ(pets->TargetPetModel.Get(), PetModel("P2002")) << "shown at once, without loading";
    EXPECT_TRUE(pets->ModelParent->activeSelf());
    EXPECT_TRUE(pets->ModelParent->transform().localRotation == eng::Quaternion::identity) << "facing front";
    EXPECT_TRUE(Flags().empty());
}

TEST_F(LobbyViewerTest, APetWithoutAShowRowIsNotShownAndCanBeAskedForAgain) {
    pets->ChangePet("NOPET", Mode::Pet);
    // The loading marker is emptied on failure too; otherwise this wait would run out and the id
    // would still count as being loaded.
    ASSERT_TRUE(Within([&] { return pets->NowLoadingPetID.empty(); }));
    EXPECT_EQ(PetModel("NOPET"), nullptr);
    EXPECT_TRUE(Flags().empty());
    EXPECT_TRUE(log.HasError("NOPET"));
}

TEST_F(LobbyViewerTest, TheWeaponViewerShowsTheCharactersWeaponModelAndLogsAMissingOne) {
    weapons->ChangeEquip(Game::CharacterStaticData::GetStaticData("1001"), Mode::StoreEquip);
    ASSERT_TRUE(Within([&] { return weapons->TargetModel.Get() != nullptr; }));
    EXPECT_TRUE(Named(weapons->TargetModel.Get(), "P1001_wp"));
    EXPECT_TRUE(weapons->ModelParent->activeSelf());
    EXPECT_TRUE(weapons->EffectParent->activeSelf());
    EXPECT_EQ(Lobby().GetNowTarget(), weapons->TargetModel.Get());
    EXPECT_EQ(weapons->NowLoadingStaticData, nullptr);

    weapons->ChangeEquip(Game::CharacterStaticData::GetStaticData("1002"), Mode::StoreEquip);
    // Waits on the marker and not on TargetModel, since a failed load leaves the earlier weapon as
    // the target and that pointer would prove nothing.
    ASSERT_TRUE(Within([&] { return weapons->NowLoadingStaticData == nullptr; }));
    EXPECT_TRUE(log.HasError("Player/P1002_wp not found! Create 3D weapon failed."));
    EXPECT_TRUE(Named(weapons->TargetModel.Get(), "P1001_wp")) << "nothing else is shown";
    EXPECT_TRUE(Flags().empty());
}

} // namespace
