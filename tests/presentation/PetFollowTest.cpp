/*
 * Runs a pet that follows a fighter: its timed bites, the missile that comes after each, its
 * changing offset, its skill and the effect of a room. The fixture fills the tables and then
 * builds a floor, a stage, a camera and two fighters; GivePet() equips a pet item and creates the
 * follower for it. A target reaches the pet through the camera's focus, through OnFocusChange() or
 * straight through PetNormalAttack(). Bites are counted by the stage's mission control and
 * missiles as living objects, so a bite that fires nothing can be told apart.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "combat/FighterFixture.h"
#include "combat/MissileControl.h"
#include "combat/data/SkillStaticData.h"
#include "combat/data/SkillTriggerStaticData.h"
#include "combat/data/StatusData.h"
#include "combat/data/StatusStaticData.h"
#include "core/ui/CanvasControl.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "items/data/ItemData.h"
#include "pets/data/PetData.h"
#include "pets/data/PetFateData.h"
#include "pets/data/PetFateStaticData.h"
#include "pets/data/PetLevelRefrenceStaticData.h"
#include "presentation/GameCameraControl.h"
#include "presentation/HelpersControl.h"
#include "presentation/PetCutInUIControl.h"
#include "presentation/PetFollowControl.h"
#include "rooms/GNetCharacter.h"
#include "rooms/GNetSkillCharacter.h"
#include "rooms/RoomNetworkManager.h"
#include "stage/StageMissionControl.h"
#include "support/client/NetRole.h"

namespace {

using Game::CampEnum;
using Game::CharacterControl;
using Game::PetFollowControl;

// Twenty frames make a second, so the step counts below divided by 20 give the times in their
// comments.
constexpr float kFrame = 0.05f;

// A battle stage on a floor with a main player at the origin, the battle camera 10 m behind it on -z at its height, and
// an enemy 5 m ahead. Pets are of "P1" (level row: normal attack "PET_BITE", skill status "PET_SK" with a 20 s
// cooldown); "PetAttackTime" is 3 and "OpenLevel_PetFight" 2. The bite's missile "Missile/M_PetBite" lives 30 s.
class PetFollowTest : public combat_test::FighterTest {
protected:
    // The tables and the missile document come first, so they are in place before a fighter or a
    // pet can look anything up.
    PetFollowTest() {
        Game::PublicVariableStaticData::InitStaticData(
            "VARIABLE,VALUE,SValue\nRecoverStandBy,0.1,\nPetAttackTime,3,\nOpenLevel_PetFight,2,\n", true);
        Game::SkillStaticData::InitStaticData("ID,TYPE\nPET_BITE,8\n", true);
        Game::SkillTriggerStaticData::InitStaticData(
            "SKILL_ID,INDEX,MISSILE_NAME,DMG_CONSTANT\nPET_BITE,0,M_PetBite,1\n", true);
        Game::PetLevelRefrenceStaticData::InitStaticData(
            "ID,Level,NormalSkillID,SkillStatus,SkillCD\nP1,1,PET_BITE,PET_SK,20\n", true);
        Game::StatusStaticData::InitStaticData("ID,STACK_TYPE,PERIOD\nPET_SK,PS,100\nFATE_A,FA,100\nFATE_B,FB,100\n",
                                               true);
        // F2 has no status and stands between two fates that have one, so passing over it must not
        // end the walk through the list.
        Game::PetFateStaticData::InitStaticData("FateID,PetID,SkillStatus\nF1,P1,FATE_A\nF2,P1,\nF3,P1,FATE_B\n", true);
        // With speed 0 and 30 s to live a missile outlasts each test's stepping, so the count of
        // living missiles equals the number fired.
        eng::Resources::AddDocument("Missile/M_PetBite", R"({"name": "M_PetBite", "components": [
            {"type": "MissileControl", "fields": {"Speed": 0, "LiveTime": 30}}]})");
        // A static flag that outlives a test, hence reset here and again in the destructor.
        Game::PetCutInUIControl::IsShow = false;
        eng::GameObject::Create("Canvas")->AddComponent<Game::CanvasControl>();
        auto* floor = eng::GameObject::Create("Floor")->AddComponent<eng::BoxCollider>();
        // The box is 1 high and centred at -0.5, so its top lies at height 0, where the fighters
        // stand.
        floor->SetSize({100, 1, 100});
        floor->transform().SetPosition({0, -0.5f, 0});
        stage = MakeStage();
        eng::GameObject* view = eng::GameObject::Create("Main Camera");
        view->SetTag("MainCamera");
        view->AddComponent<eng::Camera>();
        camera = view->AddComponent<Game::GameCameraControl>();
        stage->GameCameraControl.Reset(camera);
        main = Fighter("Main", CampEnum::PLAYER_CAMP, {0, 0, 0});
        stage->MainPlayerControl.Reset(main);
        enemy = Fighter("Enemy", CampEnum::ENEMY_CAMP, {0, 0, 5});
        // Lets the new objects, the camera among them, run once before the camera control is
        // switched off.
        Step();
        // The camera stays where it is put.
        camera->SetEnabled(false);
        view->transform().SetPosition({0, 0, -10});
    }
    ~PetFollowTest() override {
        // The engine goes first, so its objects are gone before the documents are cleared and
        // nothing they do on the way out can change the flag after its reset.
        engine.reset();
        Game::PetCutInUIControl::IsShow = false;
        eng::Resources::ClearMemoryAssets();
    }

    // Makes a fighter, initialises it, places it and enters it in the stage's map. The position is
    // set after Init, so it is the one that holds.
    CharacterControl* Fighter(const std::string& name, CampEnum camp, eng::Vector3 at) {
        CharacterControl* fighter = MakeFighter(name);
        fighter->Init(Data("STILL"), camp, true);
        fighter->transform().SetPosition(at);
        stage->AddCharacter(fighter);
        return fighter;
    }
    // Equips a "P1" pet of the class and gives the fighter its follower, as the fighter does when it is set up.
    static PetFollowControl* GivePet(CharacterControl* master, int petClass = 2) {
        // The default class 2 equals "OpenLevel_PetFight", so a pet made without a class is just
        // high enough to attack.
        auto item = std::make_shared<Game::ItemData>();
        item->PetData = std::make_shared<Game::PetData>();
        item->PetData->PetID = "P1";
        item->PetData->Class = petClass;
        master->CharacterData->EquipingPet = item;
        eng::GameObject* pet = eng::GameObject::Create(master->gameObject().name() + "Pet");
        auto* follower = pet->AddComponent<PetFollowControl>();
        // The master is set straight after the component is added, before any step can run the
        // follower without one.
        follower->SetMaster(&master->gameObject());
        master->PetControlObject.Reset(pet);
        return follower;
    }
    // Counts all living missiles, also those left by an earlier case of the same test.
    std::size_t Missiles() const { return engine->FindObjectsOfType<Game::MissileControl>().size(); }
    int Attacks() const { return stage->StageMissionControl->PetNormalAttackTimes; }
    // The source of the status of that stack type on the fighter, or none.
    static CharacterControl* SourceOf(CharacterControl* fighter, const std::string& stackType) {
        // The map is keyed by stack type, so each status in the table has its own type; two of the
        // same type would share one entry. A missing entry and an empty one both give null.
        const auto& statuses = fighter->CharacterData->StatusMap;
        const auto it = statuses.find(stackType);
        return it == statuses.end() || !it->second ? nullptr : it->second->SourceCharacter.Get();
    }

    Game::BattleStageControl* stage = nullptr;
    Game::GameCameraControl* camera = nullptr;
    CharacterControl* main = nullptr;
    CharacterControl* enemy = nullptr;
};

TEST_F(PetFollowTest, TheMainPlayersPetBitesTheFocusedEnemyEveryThreeSecondsWithTheMissileLater) {
    PetFollowControl* pet = GivePet(main);
    Step();
    // The focus is passed on within this call, so the pet's state can be checked without a step.
    camera->SetFocusTarget(enemy);
    EXPECT_EQ(pet->_MotionState, PetFollowControl::MotionState::Attacking) << "the camera's focus reaches the pet";

    // The first bite comes a whole period after the focus and not at once: 58 frames stay below 3
    // s, and the next 4 pass it.
    Step(58, kFrame); // 2.9 s
    EXPECT_EQ(Attacks(), 0);
    Step(4, kFrame); // 3.1 s
    EXPECT_EQ(Attacks(), 1);
    EXPECT_EQ(Missiles(), 0u) << "the missile follows 0.4 s after the bite";
    // The bite at 3 s plus the delay of 0.4 s puts the missile at about 3.4 s.
    Step(14, kFrame); // 3.8 s
    EXPECT_EQ(Missiles(), 1u);
    // Bites fall at about 3, 6 and 9 s, and the third missile at about 9.4 s, so both counts are 3
    // by 9.8 s.
    Step(120, kFrame); // 9.8 s
    EXPECT_EQ(Attacks(), 3);
    EXPECT_EQ(Missiles(), 3u);

    camera->SetFocusTarget(nullptr);
    EXPECT_EQ(pet->_MotionState, PetFollowControl::MotionState::Idle);
    // 4 s is longer than a period: a timer still running would have bitten again at about 12 s.
    Step(80, kFrame);
    EXPECT_EQ(Attacks(), 3) << "without a focus the pet stops attacking";
}

TEST_F(PetFollowTest, OnlyTheMainPlayersPetOfAHighEnoughClassAttacksOnItsOwn) {
    struct Case {
        const char* name;
        bool mainPlayers;
        int petClass;
        int attacks;
    };
    const Case cases[] = {
        {"the main player's pet", true, 2, 1},
        {"a class below OpenLevel_PetFight", true, 1, 0},
        {"another fighter's pet", false, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stage is shared by the cases, so its counter starts again for each.
        stage->StageMissionControl->PetNormalAttackTimes = 0;
        CharacterControl* master = c.mainPlayers ? main : Fighter("Ally", CampEnum::PLAYER_CAMP, {2, 0, 0});
        PetFollowControl* pet = GivePet(master, c.petClass);
        Step();
        // Called directly, so the pet of another fighter gets a target too and its missing attack
        // is due to its master alone.
        pet->OnFocusChange(enemy);
        Step(64, kFrame); // 3.2 s
        EXPECT_EQ(Attacks(), c.attacks);
        // It follows and faces the enemy all the same.
        Step(12, kFrame);
        const eng::Vector3 ahead = pet->transform().rotation() * eng::Vector3::forward;
        const eng::Vector3 toEnemy = enemy->transform().position() - pet->transform().position();
        // A product above 0.95 of two unit vectors means the pet faces within about 18 degrees of
        // the enemy.
        EXPECT_GT(eng::Vector3::Dot(ahead, toEnemy.Normalized()), 0.95f);
        EXPECT_LT(eng::Vector3::Distance(pet->transform().position(), master->transform().position()), 4.0f);
        // The old pet has to be gone before the next case, or two followers would serve the same
        // master.
        eng::Destroy(&pet->gameObject());
        Step();
    }
}

TEST_F(PetFollowTest, ABiteWhoseTargetDiesWithinTheDelayCountsButFiresNoMissile) {
    // The living target comes first and leaves its missile flying into the second case, which is
    // why the count is taken before each bite.
    for (const bool dies : {false, true}) {
        SCOPED_TRACE(dies ? "the target dies" : "the target lives");
        stage->StageMissionControl->PetNormalAttackTimes = 0;
        // The missile of the earlier case may have taken HP, and the bite needs a living target.
        enemy->CharacterData->ResetHP();
        PetFollowControl* pet = GivePet(main);
        Step();
        const std::size_t before = Missiles();
        // Bites at once, without waiting for the period, and also makes the enemy the pet's focus.
        pet->PetNormalAttack(enemy);
        EXPECT_EQ(pet->_FocusTarget.Get(), &enemy->gameObject());
        // 0.2 s is half of the 0.4 s delay, so HP drops between bite and missile. The 12 frames
        // after it bring the total to 0.8 s, past the delay but well short of a bite of the pet's
        // own at 3 s.
        Step(4, kFrame);
        if (dies) enemy->CharacterData->HP = 0;
        Step(12, kFrame);
        EXPECT_EQ(Attacks(), 1);
        EXPECT_EQ(Missiles(), before + (dies ? 0u : 1u));
        eng::Destroy(&pet->gameObject());
        Step();
    }
}

TEST_F(PetFollowTest, TheRandomOffsetKeepsClearOfTheMasterAndOnTheFarSideFromTheCamera) {
    PetFollowControl* pet = GivePet(main);
    // A draw every 0.1 s, about every second frame, gives enough offsets within the 200 frames.
    pet->PosRandomPeriod = 0.1f;
    Step();
    std::vector<eng::Vector3> offsets;
    for (int i = 0; i < 200 && offsets.size() < 60; ++i) {
        Step(1, kFrame);
        // The offset holds for several frames; only a change is recorded, so one draw is not
        // counted twice.
        if (offsets.empty() || !(offsets.back() == pet->LocalRandPos)) offsets.push_back(pet->LocalRandPos);
    }
    ASSERT_GE(offsets.size(), 40u);
    bool left = false, right = false;
    for (const eng::Vector3& offset : offsets) {
        if (offset == eng::Vector3{}) continue; // before the first draw
        EXPECT_GE(std::fabs(offset.x), 0.5f);
        EXPECT_LE(std::fabs(offset.x), 2.0f);
        EXPECT_GE(offset.y, 0.3f);
        EXPECT_LE(offset.y, 1.2f);
        // The camera is behind the master on -z: a pet on that side is mirrored ahead.
        EXPECT_GE(offset.z, 0.5f);
        EXPECT_LE(offset.z, 2.0f);
        left = left || offset.x < 0;
        right = right || offset.x > 0;
    }
    // The sides are left to chance, unlike z, so a good number of draws is needed to see both.
    EXPECT_TRUE(left && right);
}

TEST_F(PetFollowTest, APetSkillGivesTheMasterItsAndItsFatesStatusesFromTheMasterAndThenCoolsDown) {
    // The master is deliberately not the main player: only then can a status from the master be
    // told from one credited to the main player.
    CharacterControl* ally = Fighter("Ally", CampEnum::PLAYER_CAMP, {2, 0, 0});
    PetFollowControl* pet = GivePet(ally);
    ally->CharacterData->PetFateData = std::make_shared<Game::PetFateData>();
    // Maps the pet's ID to its fates; F1 and F3 add a status each, F2 adds none.
    ally->CharacterData->PetFateData->PetFateMap["P1"] = {"F1", "F2", "F3"};
    Step();

    ASSERT_TRUE(pet->OnPetSkill());
    for (const char* stack : {"PS", "FA", "FB"}) {
        SCOPED_TRACE(stack);
        EXPECT_EQ(SourceOf(ally, stack), ally) << "the master's own values, not the main player's";
    }
    EXPECT_TRUE(main->CharacterData->StatusMap.empty());
    EXPECT_FALSE(Game::PetCutInUIControl::IsShow) << "only the main player's pet shows its cut-in";
    EXPECT_EQ(stage->StageMissionControl->PetSkillTimes(), 1);

    // No time has passed and the level row sets 20 s, so the second call is refused. A refused
    // call must not raise the count.
    EXPECT_FALSE(pet->OnPetSkill()) << "the cooldown runs";
    EXPECT_EQ(stage->StageMissionControl->PetSkillTimes(), 1);
}

TEST_F(PetFollowTest, AHelpersPetHidesWhenShownButARoomFightersStays) {
    CharacterControl* helper = Fighter("Helper", CampEnum::PLAYER_CAMP, {2, 0, 0});
    auto* helpers = stage->gameObject().AddComponent<Game::HelpersControl>();
    helpers->Helpers.emplace_back(helper);
    stage->HelpersControl.Reset(helpers);
    PetFollowControl* pet = GivePet(helper);
    // The rule is applied on being shown, so the pet is hidden and shown once more. It switches
    // itself off within that same call, hence the check without a step.
    pet->gameObject().SetActive(false);
    pet->gameObject().SetActive(true);
    EXPECT_FALSE(pet->gameObject().activeSelf());

    // The helper stays in the list of helpers; the room link alone now keeps its pet visible. The
    // pet is inactive at this point, so the next call is a real showing.
    helper->GNetCharacter.Reset(helper->gameObject().AddComponent<Game::GNetCharacter>());
    pet->gameObject().SetActive(true);
    EXPECT_TRUE(pet->gameObject().activeSelf());
}

TEST_F(PetFollowTest, ARoomMastersBiteGoesToTheRoomOnlyWhenThisClientDrivesIt) {
    struct Case {
        const char* name;
        bool inRoom;
        Game::ENetCharacterType type;
        std::size_t sent;
    };
    // The last case has the role of a local player but no room, which shows that the role alone
    // does not send anything.
    const Case cases[] = {
        {"a player of this client", true, Game::ENetCharacterType::LocalPlayer, 1},
        {"another client's player", true, Game::ENetCharacterType::RemotePlayer, 0},
        {"outside a room", false, Game::ENetCharacterType::LocalPlayer, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::GameObject* room = c.inRoom ? eng::GameObject::Create("Room") : nullptr;
        // The presence of this manager is what puts the case inside a room.
        if (room) room->AddComponent<Game::RoomNetworkManager>();
        auto* link = main->gameObject().AddComponent<Game::GNetCharacter>();
        gc_test::SetNetRole(*link, c.type);
        auto* skills = main->gameObject().AddComponent<Game::GNetSkillCharacter>();
        // Linked before the pet is made, so the pet meets a master whose role is already settled.
        main->GNetCharacter.Reset(link);
        PetFollowControl* pet = GivePet(main);
        Step();
        pet->PetNormalAttack(enemy);
        EXPECT_EQ(skills->SentSkillUses.size(), c.sent);
        if (c.sent) {
            EXPECT_EQ(skills->SentSkillUses.front(), "PET_BITE");
        }
        // The link and the skill sender are destroyed as components, since the main player itself
        // is needed by the next case; the pet and the room go as whole objects. The room is null
        // in the last case.
        for (eng::Object* made : std::vector<eng::Object*>{link, skills, &pet->gameObject(), room})
            if (made) eng::Destroy(made);
        // The link is dropped and a step taken, so the next case adds its components to a fighter
        // without any from this one.
        main->GNetCharacter.Reset();
        Step();
    }
}

} // namespace
