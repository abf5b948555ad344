/*
 * Tests the battle display's own logic on a stage built in code: pet and change cooldowns, king
 * mode's button groups, the boss icon, and requests made before there is a bar canvas. The
 * constructor fills small tables, gives the display its widgets and makes two fighters with pets.
 * Tests then call the display directly and read the widgets. ChangePlayer passes control between
 * the two fighters through the stage's MainPlayerControl, which Controlled reads. The single pet
 * widget serves whichever fighter is in control.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "combat/CharacterSkillControl.h"
#include "combat/DamageInfo.h"
#include "combat/FighterFixture.h"
#include "combat/data/SkillStaticData.h"
#include "combat/data/StatusStaticData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "items/data/ItemData.h"
#include "pets/data/PetClassRefrenceStaticData.h"
#include "pets/data/PetData.h"
#include "pets/data/PetLevelRefrenceStaticData.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/CharacterSkillButton.h"
#include "presentation/PetFollowControl.h"
#include "presentation/WarriorsStyleControl.h"

namespace {

using Game::CharacterControl;

// A display made in code on a battle stage that does not run its start: two fighters of the player's side (the
// first controlled, the second its partner), each with a pet whose level row names a skill ("P1": 20 s, "P2":
// 30 s), the change and pet cooldown widgets and both button groups.
class HudControlTest : public combat_test::FighterTest {
protected:
    HudControlTest() {
        // The tables refer to each other by ID: pet P1 names the status PETBUFF with 20 s, and P2
        // names PETGUARD with 30 s. The two lengths differ so that a test can tell whose pet the
        // widget shows.
        Game::StatusStaticData::InitStaticData("ID,STACK_TYPE,PERIOD\nPETBUFF,A,100\nPETGUARD,B,100\n", true);
        Game::PetLevelRefrenceStaticData::InitStaticData(
            "ID,Level,SkillStatus,SkillCD\nP1,1,PETBUFF,20\nP2,1,PETGUARD,30\n", true);
        Game::PetClassRefrenceStaticData::InitStaticData("ID,Class,MaxLv\nP1,1,10\nP2,1,10\n", true);
        stage = MakeStage();
        hud = eng::GameObject::Create("HUD")->AddComponent<Game::BattleHUDControl>();
        stage->BattleHUDControl.Reset(hud);
        hud->KingChangeCDTimeControl.Reset(Widget("ChangeCD"));
        hud->PetCDTimeControl.Reset(Widget("PetCD"));
        hud->PetCDObject.Reset(eng::GameObject::Create("PetButton", &hud->gameObject()));
        hud->PetSkillMaskObject.Reset(eng::GameObject::Create("PetMask", &hud->gameObject()));
        hud->WarriorsButtonStyle.Reset(Group("Normal"));
        hud->KingWarriorsButtonStyle.Reset(Group("King"));
        first = WithPet(MakeReadyFighter("First"), "PetA", "P1");
        second = WithPet(MakeReadyFighter("Second"), "PetB", "P2");
        stage->MainPlayerControl.Reset(first);
        // Each fighter is made the main one in turn, and the last call hands control back, so
        // every test starts with the first in control and the second as partner.
        stage->SetMainCharacterControl(first, true);
        stage->SetMainCharacterControl(second, false);
        stage->SetMainCharacterControl(first, false);
    }

    Game::CDTimeControl* Widget(const std::string& name) {
        return eng::GameObject::Create(name, &hud->gameObject())->AddComponent<Game::CDTimeControl>();
    }
    // The two buttons are bare objects, which is enough because the tests only read whether they
    // are active.
    Game::WarriorsStyleControl* Group(const std::string& name) {
        auto* group = eng::GameObject::Create(name, &hud->gameObject())->AddComponent<Game::WarriorsStyleControl>();
        group->ChangeButton.Reset(eng::GameObject::Create("Change", &group->gameObject()));
        group->ChargeButton.Reset(eng::GameObject::Create("Charge", &group->gameObject()));
        return group;
    }
    // Gives the fighter both halves of a pet: the item in his data and a follower object in the
    // scene with him as master. Class 1 matches the rows of the class table. Returning the fighter
    // lets the constructor wrap the call round his creation.
    static CharacterControl* WithPet(CharacterControl* fighter, const std::string& uid, const std::string& petId) {
        auto pet = std::make_shared<Game::ItemData>();
        pet->_id = uid;
        pet->PetData = std::make_shared<Game::PetData>();
        pet->PetData->PetID = petId;
        pet->PetData->Class = 1;
        fighter->CharacterData->EquipingPet = pet;
        eng::GameObject* follower = eng::GameObject::Create(fighter->gameObject().name() + "Pet");
        follower->AddComponent<Game::PetFollowControl>()->SetMaster(&fighter->gameObject());
        fighter->PetControlObject.Reset(follower);
        return fighter;
    }
    CharacterControl* Controlled() const { return stage->MainPlayerControl.Get(); }

    Game::BattleStageControl* stage = nullptr;
    Game::BattleHUDControl* hud = nullptr;
    CharacterControl* first = nullptr;
    CharacterControl* second = nullptr;
};

TEST_F(HudControlTest, APetsRemainingCooldownComesBackAfterTwoChanges) {
    hud->LoadPetCDUI();
    EXPECT_FALSE(hud->PetCDTimeControl->InCoolDown()) << "a pet not used yet is ready";
    EXPECT_FALSE(hud->PetSkillMaskObject->activeSelf());
    hud->OnPetSkill();
    ASSERT_TRUE(hud->PetCDTimeControl->InCoolDown());
    EXPECT_NEAR(hud->PetCDTimeControl->RemainingTime(), 20, 0.01f);

    Step(300, 1.0f / 60.0f); // 5 s
    hud->ChangePlayer();
    ASSERT_EQ(Controlled(), second);
    EXPECT_FALSE(hud->PetCDTimeControl->InCoolDown()) << "the partner's pet is ready";
    // The widget's length has to follow the fighter in control, from 20 s for the first pet to 30
    // s for the partner's.
    EXPECT_FLOAT_EQ(hud->PetCDTimeControl->CDTime, 30);

    Step(120, 1.0f / 60.0f); // 2 s
    // The first pet's cooldown went on while its fighter was out of control: 20 s less the 5 s
    // before the first change and the 2 s since leaves 13 s.
    hud->ChangePlayer();
    ASSERT_EQ(Controlled(), first);
    EXPECT_TRUE(hud->PetCDTimeControl->InCoolDown());
    EXPECT_NEAR(hud->PetCDTimeControl->RemainingTime(), 13, 0.05f) << "20 s less the 7 s that passed";

    // A press that started the cooldown again would bring the time back to 20 s.
    hud->OnPetSkill();
    EXPECT_NEAR(hud->PetCDTimeControl->RemainingTime(), 13, 0.05f) << "a press while cooling changes nothing";
}

TEST_F(HudControlTest, WithoutAPetTheMaskCoversTheButtonAndThePetCooldownIsOver) {
    first->CharacterData->EquipingPet = nullptr;
    // A cooldown is set running first, so that the check below shows it was ended and not merely
    // never begun.
    hud->PetCDTimeControl->CDTime = 5;
    hud->PetCDTimeControl->OnStartCoolDown();
    hud->LoadPetCDUI();
    EXPECT_FALSE(hud->PetCDObject->activeSelf());
    EXPECT_TRUE(hud->PetSkillMaskObject->activeSelf());
    EXPECT_FALSE(hud->PetCDTimeControl->InCoolDown());
}

TEST_F(HudControlTest, TheChangeCooldownStartsOnlyWhenTheChangeHappened) {
    Game::SkillStaticData::InitStaticData("ID,CD_TIME\nCHANGE,9\n", true);
    struct Case {
        const char* name;
        bool kingMode;
        bool partnerDead;
        bool changed;
    };
    const Case cases[] = {
        {"a living partner takes over", false, false, true},
        {"a dead partner: nothing", false, true, false},
        {"king mode without a change skill to start: nothing", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case leaves the partner in control, so each case puts the first fighter back.
        stage->SetMainCharacterControl(first, false);
        // HP is filled before the dead case empties it, so no case inherits a dead partner.
        second->CharacterData->ResetHP();
        if (c.partnerDead) second->CharacterData->DirectSetHP(0);
        // Must come before the cooldown values below, because switching the mode can load a length
        // of its own into the same widget.
        hud->SetIsMonsterKingMode(c.kingMode);
        // Clears a cooldown left by an earlier case; otherwise the case of the dead partner would
        // still find the first one's running.
        hud->KingChangeCDTimeControl->NextTime = 0;
        hud->KingChangeCDTimeControl->CDTime = 7;
        hud->ChangePlayer();
        // Control and cooldown are checked together: the cooldown runs exactly when the change
        // took place, so a failed press costs the player nothing.
        EXPECT_EQ(Controlled(), c.changed ? second : first);
        EXPECT_EQ(hud->KingChangeCDTimeControl->InCoolDown(), c.changed);
    }
}

TEST_F(HudControlTest, KingModeSwitchesGroupsAndShowsOnlyTheButtonsTheFighterCanUse) {
    Game::SkillStaticData::InitStaticData("ID,CD_TIME\nCHANGE,9\n", true);
    first->CharacterData->ChangeSkillID = "CHANGE";
    first->CharacterData->ChargeSkillID = "";
    hud->SetIsMonsterKingMode(true);
    EXPECT_FALSE(hud->WarriorsButtonStyle->gameObject().activeSelf());
    EXPECT_TRUE(hud->KingWarriorsButtonStyle->gameObject().activeSelf());
    EXPECT_TRUE(hud->KingWarriorsButtonStyle->ChangeButton->activeSelf());
    EXPECT_FLOAT_EQ(hud->KingChangeCDTimeControl->CDTime, 9) << "the change skill's cooldown";
    EXPECT_FALSE(hud->KingWarriorsButtonStyle->ChargeButton->activeSelf());

    first->CharacterData->ChangeSkillID = "NO SUCH SKILL";
    // The mode is already on. The repeated call makes the display look up the change skill again,
    // and as no row has this ID the button hides.
    hud->SetIsMonsterKingMode(true);
    EXPECT_FALSE(hud->KingWarriorsButtonStyle->ChangeButton->activeSelf());
    hud->SetIsMonsterKingMode(false);
    EXPECT_TRUE(hud->WarriorsButtonStyle->gameObject().activeSelf());
    EXPECT_FALSE(hud->KingWarriorsButtonStyle->gameObject().activeSelf());
}

TEST_F(HudControlTest, TheBossIconIsItsElementsSpriteOrTheLastOneOutsideTheList) {
    hud->ElementSpriteList = {"Light", "Dark", "Fire", "Water", "Thunder", "Wind", "Fallback"};
    hud->BossAttributeIcon.Reset(eng::GameObject::Create("Icon", &hud->gameObject())->AddComponent<eng::ui::Image>());
    Game::CharacterStaticData::InitStaticData("ID,MODEL_NAME,ATTRIBUTE_ID,Element\n"
                                              "L,P9001,STILL,9\nW,P9001,STILL,14\nN,P9001,STILL,0\nX,P9001,STILL,15\n",
                                              true);
    // Element 9 takes sprite 0 and 14 takes sprite 5, so the place in the list is the element less
    // 9. Element 0 would give -9 and falls back to the last sprite; 15 gives 6, which is that last
    // sprite itself.
    const std::pair<const char*, const char*> cases[] = {
        {"L", "Light"}, {"W", "Wind"}, {"N", "Fallback"}, {"X", "Fallback"}};
    for (const auto& [row, sprite] : cases) {
        SCOPED_TRACE(row);
        CharacterControl* boss = MakeFighter(std::string("Boss") + row);
        // The row chosen here carries the element, so a new fighter is made for each case.
        boss->Init(Data("STILL", row), Game::CampEnum::ENEMY_CAMP, true);
        hud->SetBoss(boss);
        EXPECT_EQ(hud->BossAttributeIcon->sprite, sprite);
    }
}

TEST_F(HudControlTest, BarAndNumberRequestsBeforeTheCanvasAreDropped) {
    // The constructor attaches no canvas; this check keeps the test meaningful should that change.
    ASSERT_EQ(hud->BattleHPBarCanvas.Get(), nullptr);
    EXPECT_EQ(hud->CreateBloodUI(first, 2.0f), nullptr);
    // A null target is accepted here as well.
    EXPECT_EQ(hud->CreateBreakBloodUI(nullptr, 2.0f), nullptr);
    Game::DamageInfo hit;
    hit.Damage = 10;
    // These three calls return nothing to check; the test passes as long as they come back without
    // touching a canvas.
    hud->OnShowHitValue(hit, first);
    hud->OnShowHitText("MISS", first);
    hud->OnCharacterDestory(first);
    // The list of numbers is empty instead of failing, so a caller must check it before taking an
    // item.
    EXPECT_TRUE(hud->GetHitValueList(first, true).empty());
}

} // namespace
