/*
 * Exercises the exchange of the controlled fighter between two partners, and the starting of a
 * wave by name. A swap moves several things together: the main and helper references, the input's
 * target, the position and the visibility. The tests therefore start from a known main character
 * and compare both fighters after the change. The stage is assembled by hand, without entering a
 * scene.
 */
#include <gtest/gtest.h>

#include "combat/FighterFixture.h"
#include "engine/core/Transform.h"
#include "presentation/UserControl.h"
#include "stage/LevelDesignControl.h"
#include "stage/WaveControl.h"

namespace {

using Game::CharacterControl;

// Two fighters of the player's side on a battle stage with its input, the first one controlled.
class SwapTest : public combat_test::FighterTest {
protected:
    SwapTest() {
        stage = MakeStage();
        input = stage->gameObject().AddComponent<Game::UserControl>();
        first = MakeReadyFighter("First");
        second = MakeReadyFighter("Second");
        // The two places differ, so a swap that failed to hand over the position would show.
        first->transform().SetPosition({3, 0, 1});
        second->transform().SetPosition({-5, 0, 0});
        stage->MainPlayerControl.Reset(first);
        stage->SetMainCharacterControl(first, true);
    }
    Game::BattleStageControl* stage = nullptr;
    Game::UserControl* input = nullptr;
    CharacterControl* first = nullptr;
    CharacterControl* second = nullptr;
};

TEST_F(SwapTest, TheNewMainCharacterTakesThePlaceAndTheInputAndTheOldOneStandsByHidden) {
    stage->SetMainCharacterControl(second, false);

    EXPECT_EQ(stage->MainPlayerControl.Get(), second);
    EXPECT_EQ(stage->HelperControl.Get(), first);
    EXPECT_EQ(input->CharacterControl.Get(), second);
    EXPECT_EQ(second->transform().position(), (eng::Vector3{3, 0, 1}));
    EXPECT_TRUE(second->Visible());
    EXPECT_FALSE(first->Visible());
    EXPECT_FALSE(first->IsColliderVisible);
    // A hidden partner is not the player the battle shows.
    EXPECT_EQ(stage->NowPlayerControl(), second);
    // The main character comes first, and the hidden partner is still listed.
    EXPECT_EQ(stage->GetPlayerCharacterControls(), (std::vector<CharacterControl*>{second, first}));
}

TEST_F(SwapTest, TheSwapChangesBackOnlyToALivingPartner) {
    stage->SetMainCharacterControl(second, false);
    int callbacks = 0;
    // The first argument is the fighter stepping back, the second the one taking over. The counter
    // shows that a refused swap does not report itself.
    stage->ChangeCharacterCallback = [&](CharacterControl* partner, CharacterControl* main) {
        EXPECT_EQ(partner, second);
        EXPECT_EQ(main, first);
        ++callbacks;
    };
    stage->ChangeControlPlayer();
    EXPECT_EQ(stage->MainPlayerControl.Get(), first);
    EXPECT_EQ(callbacks, 1);

    // The partner now standing by has no health left, so the next change must leave the main
    // character and the callback count as they are. The players count as all dead only once the
    // main character's health is 0 too.
    second->CharacterData->DirectSetHP(0);
    stage->ChangeControlPlayer();
    EXPECT_EQ(stage->MainPlayerControl.Get(), first);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(stage->IsAllPlayerDead());
    first->CharacterData->DirectSetHP(0);
    EXPECT_TRUE(stage->IsAllPlayerDead());
}

TEST_F(SwapTest, CallWaveStartsAStoppedWaveByNameAndIgnoresUnknownNames) {
    auto* design = eng::GameObject::Create("LevelDesign")->AddComponent<Game::LevelDesignControl>();
    stage->LevelDesignControl.Reset(design);
    auto* wave = eng::GameObject::Create("Ambush", &design->gameObject())->AddComponent<Game::WaveControl>();
    // The level design's Init is not run here, so the wave's link to its design and its entry in
    // the map are made by hand. The entry is found under the object's name, "Ambush".
    wave->LevelDesign.Reset(design);
    design->WaveMap.Add(*wave);

    stage->CallWave("NoSuchWave");
    EXPECT_FALSE(wave->WaveEnable);
    EXPECT_TRUE(wave->IsDestoryWave);

    // Starting the wave flips both flags checked above and makes the stage's own object the
    // reference for its born position.
    stage->CallWave("Ambush");
    EXPECT_TRUE(wave->WaveEnable);
    EXPECT_FALSE(wave->IsDestoryWave);
    EXPECT_EQ(wave->BornPositionReference.Get(), &stage->gameObject());
}

} // namespace
