/*
 * Play tests that run the main character's death through a real battle stage and follow what comes
 * next, the revive panel or the failed stage. Each sets how many revives are already spent, kills
 * the character, then ticks until the panel or the failure appears; the two that open the panel
 * log in to the server first. The pet cases below share the same fixture: they equip a pet, have
 * the fighter create it again and check which object comes to follow it.
 */
#include <gtest/gtest.h>

#include <string>

#include "character/data/CharacterData.h"
#include "combat/CharacterControl.h"
#include "content/PublicVariableStaticData.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/assets/Resources.h"
#include "engine/base/FileUtil.h"
#include "engine/ui/Button.h"
#include "items/data/ItemData.h"
#include "pets/data/PetData.h"
#include "pets/data/PetShowStaticData.h"
#include "presentation/PetFollowControl.h"
#include "progression/ui/EndGameFailUIControl.h"
#include "progression/ui/ReviveUIControl.h"
#include "stage/BattleStageControl.h"
#include "stage/StageMissionControl.h"
#include "support/SourceDir.h"
#include "support/client/BattlePlayTest.h"
#include "support/client/KnownAccountPlayTest.h"

namespace {

using Game::ReviveUIControl;
using gc_test::BattlePlayTest;

// The demo stage "2" allows two revives at 50 gems each; its main character dies with no partner left.
template <class Base> class RevivingTest : public Base {
protected:
    // The documents a pet case adds are not tied to a stage, so they are cleared here. Left in
    // place, the PetCat models would still exist for the case that needs them missing.
    ~RevivingTest() override { eng::Resources::ClearMemoryAssets(); }

    // Enters the stage, spends `usedRevives` and kills the main character (and its partner, if any).
    bool KillMainCharacter(int usedRevives) {
        // Callers wrap this in ASSERT_TRUE, since after a false return nobody has been killed. The
        // this-> and Base:: prefixes are required because Base is a template parameter, whose
        // members plain names do not find.
        if (!this->EnterStage("2") || !this->TapPastStartPrompt()) return false;
        // Revive counts the revives spent, not those left: of the two allowed, 1 leaves one and 2
        // leaves none. It is set before the death, so the decision that follows already sees it.
        Base::Stage()->StageMissionControl->Revive = usedRevives;
        if (Game::CharacterControl* partner = Base::Stage()->HelperControl.Get())
            partner->CharacterData->DirectSetHP(0);
        Game::CharacterControl* main = Base::MainPlayer();
        main->CharacterData->DirectSetHP(0);
        main->StartDeadProcess();
        return true;
    }
    // Gives null when there is no such panel. The tests dereference the result unchecked, so they
    // first wait for IsShow().
    static ReviveUIControl* Panel() {
        return dynamic_cast<ReviveUIControl*>(Game::CanvasControl::Instance()->FindPanel(ReviveUIControl::Name));
    }
};

class RevivePlayTest : public RevivingTest<BattlePlayTest> {};
// Logged in to the development server, which sells the revives (the known account holds 300 gems).
class PaidRevivePlayTest : public RevivingTest<gc_test::KnownAccountPlayTest> {};

TEST_F(PaidRevivePlayTest, WithRevivesLeftThePanelHoldsTheDeathAndRevivingBringsTheTeamBack) {
    ASSERT_TRUE(loggedIn);
    ASSERT_TRUE(KillMainCharacter(1));
    // Bounds the wait from both sides: after 80 ticks the panel must still be closed, then it must
    // open within the limit of 60.
    Tick(80);
    EXPECT_FALSE(ReviveUIControl::IsShow()) << "the panel waits for DeadTime";
    ASSERT_TRUE(TickUntil([] { return ReviveUIControl::IsShow(); }, 60));
    EXPECT_FALSE(Stage()->IsEndGame) << "a held death is not the player's failure";
    EXPECT_EQ(Panel()->CanReviveCount->text, "Revives left: 1");

    // The purchase is answered by the server, hence the wait in real time below. The same
    // character object must come back to life, with full HP, and the count goes from 1 to 2, the
    // last revive allowed.
    ASSERT_TRUE(Panel()->ReviveButton->Press());
    Game::CharacterControl* main = MainPlayer();
    ASSERT_TRUE(StepUntilReal([main] { return !main->IsDead(); }, 30));
    Tick(30);
    EXPECT_FALSE(ReviveUIControl::IsShow());
    EXPECT_EQ(Stage()->StageMissionControl->Revive, 2);
    EXPECT_EQ(main->CharacterData->HP, main->CharacterData->MaxHP());
    EXPECT_FALSE(Stage()->IsEndGame);
}

TEST_F(PaidRevivePlayTest, DecliningTheReviveGivesTheDeathBackToTheStage) {
    ASSERT_TRUE(loggedIn);
    ASSERT_TRUE(KillMainCharacter(0));
    // The limit of 150 covers the 80 + 60 = 140 that the test above gives the panel.
    ASSERT_TRUE(TickUntil([] { return ReviveUIControl::IsShow(); }, 150));
    ASSERT_TRUE(Panel()->CloseButton->Press());
    // Giving up is asked first; Yes gives the death back.
    auto* box = eng::Engine::Current().FindObjectOfType<Game::MessageBoxControl>();
    ASSERT_NE(box, nullptr);
    // Closing has decided nothing yet: the panel stays up until the message box is answered.
    EXPECT_TRUE(ReviveUIControl::IsShow());
    box->OnOKButtonClick();
    EXPECT_FALSE(ReviveUIControl::IsShow());
    EXPECT_TRUE(Stage()->IsEndGame);
    EXPECT_TRUE(TickUntil([] { return Game::EndGameFailUIControl::IsShow(); }, 60));
    // Declining spends nothing, so the count is still the 0 it was set to.
    EXPECT_EQ(Stage()->StageMissionControl->Revive, 0);
}

TEST_F(RevivePlayTest, WithNoReviveLeftTheStageFailsAfterDeadTimeWithoutThePanel) {
    ASSERT_TRUE(KillMainCharacter(2));
    Tick(80);
    EXPECT_FALSE(Stage()->IsEndGame) << "nothing is decided before DeadTime";
    // The failure comes in the same window as the panel does above, so having no revive left does
    // not shorten the wait.
    ASSERT_TRUE(TickUntil([] { return Stage()->IsEndGame; }, 60));
    EXPECT_FALSE(ReviveUIControl::IsShow());
}

// ---- the battle pet ----

struct PetModelCase {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    int classBelowAwakening; // the pet's class relative to "OpenLevel_Pet3D"
    bool petModelsExist;
    const char* model;
};

// The pet show table of the built-in resources (the play tests' table load leaves it empty).
class PetModelPlayTest : public RevivePlayTest, public ::testing::WithParamInterface<PetModelCase> {
protected:
    PetModelPlayTest() {
        const auto file = gc_test::SourceDir() / "resources/StaticData/PetShow.txt";
        Game::PetShowStaticData::InitStaticData(eng::FileUtil::ReadAllText(file.string()).value_or(""), true);
    }
};

TEST_P(PetModelPlayTest, ThePetFollowsItsFighterInTheModelOfItsClassOrTheFallback) {
    const PetModelCase& c = GetParam();
    if (c.petModelsExist) {
        eng::Resources::AddDocument("Pet/PetCat", R"({"name": "PetCat"})");
        eng::Resources::AddDocument("Pet/PetCat_Awake", R"({"name": "PetCat_Awake"})");
    }
    ASSERT_TRUE(EnterStage("2"));
    ASSERT_TRUE(TapPastStartPrompt());
    Game::CharacterControl* main = MainPlayer();
    auto item = std::make_shared<Game::ItemData>();
    item->PetData = std::make_shared<Game::PetData>();
    item->PetData->PetID = "P2001";
    // The offset is taken from the configured level, so the cases hold whatever that level is: -1
    // is one class short of it, and 0 is the level itself, which already counts as awakened.
    item->PetData->Class = Game::PublicVariableStaticData::OpenLevel_Pet3D() + c.classBelowAwakening;
    main->CharacterData->EquipingPet = item;
    // Emptied so that the wait below can only end with the pet made by this CoCreatePet() call,
    // not with one the stage made earlier.
    main->PetControlObject.Reset();

    main->CoCreatePet();
    ASSERT_TRUE(TickUntil([main] { return main->PetControlObject != nullptr; }, 60));

    eng::GameObject* pet = main->PetControlObject.Get();
    EXPECT_EQ(pet->name().rfind(c.model, 0), 0u) << pet->name();
    auto* follower = pet->GetComponent<Game::PetFollowControl>();
    ASSERT_NE(follower, nullptr);
    EXPECT_EQ(follower->MasterObject.Get(), &main->gameObject());
    // The pet is a sibling of its fighter, not a child; MasterObject is what ties the two
    // together.
    EXPECT_EQ(pet->parent(), main->gameObject().parent());
    EXPECT_TRUE(pet->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Models, PetModelPlayTest,
                         ::testing::Values(PetModelCase{"BelowTheAwakeningClass", -1, true, "PetCat"},
                                           PetModelCase{"AtTheAwakeningClass", 0, true, "PetCat_Awake"},
                                           PetModelCase{"MissingModelFallsBack", 0, false, "E000_000"}),
                         [](const auto& p) { return std::string(p.param.name); });

} // namespace
