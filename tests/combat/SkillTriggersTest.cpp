/*
 * Fires skill trigger rows through a fighter's skill runner and checks the missiles, warning
 * positions, effects and camera shakes they produce. Missile templates are JSON documents held in
 * memory, which the trigger rows name. A template arrives only some frames after its trigger, so
 * tests step the engine before they count missiles in the scene. The usual order is to load rows
 * with Triggers, send one with Fire and collect the result with Missiles or MissilesOf. Tests
 * about chains, ground height or the camera call OpenBattle first, as these read the battle stage.
 */
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "FighterFixture.h"
#include "combat/MissileChain.h"
#include "combat/MissileControl.h"
#include "combat/UseSkillInfo.h"
#include "combat/data/SkillStaticData.h"
#include "combat/data/SkillTriggerStaticData.h"
#include "combat/data/StatusStaticData.h"
#include "core/ui/CanvasControl.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/physics/BoxCollider.h"
#include "presentation/AnimationEventUtility.h"
#include "presentation/CharacterSkillDuplicateControl.h"
#include "presentation/EffectControl.h"
#include "presentation/GameCameraControl.h"
#include "rooms/GNetCharacter.h"
#include "rooms/GNetSkillCharacter.h"
#include "stage/LevelDesignControl.h"

namespace {

using Game::CharacterSkillControl;
using Game::MissileControl;
using Game::SkillTriggerStaticData;

// A missile template document under "Missile/<name>" with the given MissileControl fields (JSON object text); it
// stays where it is made and lives long unless the fields say otherwise.
void TriggersAddMissile(const std::string& name, const std::string& fields) {
    // The given fields replace these defaults one by one. M_Split, for example, sets LiveTime to
    // 0.1 and keeps the MoveDelayTime of 100.
    auto settings = nlohmann::json::parse(R"({"MoveDelayTime": 100, "LiveTime": 100})");
    settings.update(nlohmann::json::parse(fields));
    const nlohmann::json missile = {{"name", name},
                                    {"components", {{{"type", "MissileControl"}, {"fields", settings}}}}};
    eng::Resources::AddDocument("Missile/" + name, missile.dump());
}

float TriggersYaw(const MissileControl* missile) {
    // Euler angles come back between 0 and 360, so a turn of -10 reads as 350 and is folded back.
    // Rounding to whole degrees lets the tests compare the floats exactly.
    const float yaw = missile->transform().eulerAngles().y;
    return std::round(yaw > 180 ? yaw - 360 : yaw);
}

// A fighter of character 9001 at the origin facing +z, with a main canvas for the template cache and skills whose
// triggers name in-memory missile templates: "FAN" (MISSILE_COUNT and ANGLE set per test), "BOSS" (IsOnlyBoss),
// "LOST" (a template that does not exist), "WARN" (warning markers), "DEAD"/"77" (death skill) and the chain
// skill "CHAIN" with its follow-up trigger 1.
class SkillTriggers : public combat_test::FighterTest {
protected:
    SkillTriggers() {
        canvas = eng::GameObject::Create("Canvas");
        canvas->AddComponent<Game::CanvasControl>();
        // By default a missile is raised by its fighter's radius and its shift grows with the
        // model's scale. Most templates switch off what their test is not about, so the expected
        // positions stay simple.
        TriggersAddMissile("M_Plain", R"({"IniRadiusHeight": false, "IsScaleByModelSize": false})");
        TriggersAddMissile("M_Shift", R"({"ShiftPosition": [0, 1, 2], "IniRadiusHeight": false})");
        TriggersAddMissile("M_Random",
                           R"({"ShiftPosition": [0, 0, 3], "RandomShiftRange": 2, "IniRadiusHeight": false})");
        TriggersAddMissile("M_Radius", R"({"IsScaleByModelSize": false})");
        TriggersAddMissile("M_AtTarget", R"({"IsAtTargetPosition": true, "ShiftPosition": [0, 0, 1]})");
        TriggersAddMissile("M_Chain", R"({"IsChainNearTarget": true, "IniRadiusHeight": false})");
        TriggersAddMissile("M_Dup", R"({"DuplicateType": "D", "TriggerSkillID_OnFinish": 3, "IsChainNearTarget": true,
                                         "IniRadiusHeight": false})");
        TriggersAddMissile("M_Shake", R"({"FireShakePeriod": 0.5})");
        TriggersAddMissile("M_Ground", R"({"IsTriggerMissileOnGround": true, "IniRadiusHeight": false})");
        Game::CharacterStaticData::InitStaticData(
            "ID,TYPE,MODEL_NAME,ATTRIBUTE_ID,PowerUpSkill\n9001,3,P9001,RUNNER,POWER\n", true);
        Game::StatusStaticData::InitStaticData("ID,STACK_TYPE\nST_POWER,POWER\n", true);
        Game::SkillStaticData::InitStaticData("ID,PROPERTY,ANIMATON_FIRE,USING_TIME,STATUS_IDs\n"
                                              "FAN,1,p1001_atk1,0.45,\n"
                                              "POWER,1,p1001_power,0.8,ST_POWER\n"
                                              "CHANGE,1,p1001_change,0.6,\n"
                                              "DELAYED,1,,0,\n"
                                              "77,1,p1001_atk1,0.45,\n"
                                              "CHAIN,1,p1001_atk1,0.45,\n",
                                              true);
        fighter = MakeFighter();
        auto data = Data("RUNNER", "9001");
        fighter->Init(data, Game::CampEnum::PLAYER_CAMP, true);
        Step();
        runner = fighter->CharacterSkillControl.Get();
    }
    ~SkillTriggers() override {
        // The engine goes first, and the missiles made from the templates with it; only then are
        // the template documents cleared.
        engine.reset();
        eng::Resources::ClearMemoryAssets();
    }

    static void Triggers(const std::string& rows) {
        // A row reads skill, index, template, count, angle, warning effect, delay, boss only.
        // "FAN,0,M_Plain,3,10,,0,0" fires three missiles spread by 10 degrees, with no warning
        // marker, at once and for any fighter.
        SkillTriggerStaticData::InitStaticData("SKILL_ID,INDEX,MISSILE_NAME,MISSILE_COUNT,ANGLE,WARNINGEFFECT,"
                                               "DELAY_MSTIME,IsOnlyBoss\n" +
                                                   rows,
                                               true);
    }
    // A battle stage inside its battle window, with enemies registered at the positions.
    Game::BattleStageControl* OpenBattle(const std::vector<eng::Vector3>& at = {}) {
        Game::BattleStageControl* stage = MakeStage();
        auto* design = eng::GameObject::Create("LevelDesign")->AddComponent<Game::LevelDesignControl>();
        // The stage only needs a level design to refer to, so the component is switched off and
        // drives no level.
        design->SetEnabled(false);
        stage->LevelDesignControl = design;
        stage->IsGameStart = true;
        // Makes the fixture's fighter the main one, whose height ground-bound follow-ups take.
        stage->MainPlayerControl = fighter;
        stage->CharacterMap.Add(*fighter);
        for (std::size_t i = 0; i < at.size(); ++i) {
            Game::CharacterControl* enemy = MakeFighter("Enemy" + std::to_string(i));
            enemy->Init(Data("STILL"), Game::CampEnum::ENEMY_CAMP, true);
            enemy->transform().SetPosition(at[i]);
            stage->CharacterMap.Add(*enemy);
            // Kept in the order of the positions, so enemies[i] is the fighter placed at at[i].
            enemies.push_back(enemy);
        }
        Step();
        return stage;
    }
    // The missiles of the trigger row's index.
    std::vector<MissileControl*> MissilesOf(int index) {
        std::vector<MissileControl*> out;
        // Missiles without a trigger row are passed over, as they have no index to compare.
        for (MissileControl* missile : Missiles())
            if (missile->SkillTriggerStaticData && missile->SkillTriggerStaticData->INDEX == index)
                out.push_back(missile);
        return out;
    }
    std::vector<MissileControl*> Missiles() { return engine->FindObjectsOfType<MissileControl>(); }
    // Fires the trigger row and steps until its template has arrived.
    void Fire(const std::string& skill, int index) {
        // The row must be in the table already, so Triggers has to be called before. The three
        // frames cover the loading of the template; right after the call there is no missile yet.
        runner->OnSkillTrigger(SkillTriggerStaticData::GetStaticData(skill, index));
        Step(3);
    }

    eng::GameObject* canvas = nullptr;
    std::vector<Game::CharacterControl*> enemies;
    Game::CharacterControl* fighter = nullptr;
    CharacterSkillControl* runner = nullptr;
};

// With an angle of 10 the first missile flies straight, the next pair turns by 10 to each side and
// the pair after it by 30, not 20. An even count leaves the last pair with its positive side only.
TEST_F(SkillTriggers, AFanTurnsOneMissilePerOddMultipleOfTheAngleAlternatingSides) {
    struct Case {
        int count;
        int angle;
        // A count of 0 still makes one missile, the same as a count of 1.
        std::vector<float> yaws;
    };
    for (const Case& c : std::vector<Case>{
             {4, 10, {0, 10, -10, 30}}, {5, 10, {0, 10, -10, 30, -30}}, {2, 15, {0, 15}}, {1, 30, {0}}, {0, 30, {0}}}) {
        Triggers("FAN,0,M_Plain," + std::to_string(c.count) + "," + std::to_string(c.angle) + ",,0,0\n");
        // Removes the last case's missiles at once; they live for 100 s and would be counted
        // again.
        for (MissileControl* old : Missiles())
            engine->DestroyImmediate(&old->gameObject());
        Fire("FAN", 0);
        std::vector<float> yaws;
        for (MissileControl* missile : Missiles())
            yaws.push_back(TriggersYaw(missile));
        // The order in which the scene lists missiles is not part of the rule, so both sides are
        // sorted.
        std::sort(yaws.begin(), yaws.end());
        auto expected = c.yaws;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(yaws, expected) << c.count << " missiles at " << c.angle;
    }
}

TEST_F(SkillTriggers, PlacementFollowsTheTemplatesShiftScaleRadiusAndTarget) {
    runner->TargetScale = {2, 2, 2};
    fighter->transform().SetPosition({1, 0, 1});
    // Facing +x turns a forward shift along z into one along x, so a shift that ignored the
    // rotation would show.
    fighter->Rotation(eng::Quaternion::LookRotation({1, 0, 0}), true);
    Game::CharacterControl* target = MakeReadyFighter("Target");
    target->transform().SetPosition({5, 0, 7});
    // Set directly and not through UseSkill, which gives the missiles a target without starting a
    // skill.
    runner->NowUseSkillInfo = std::make_shared<Game::UseSkillInfo>("FAN", eng::Vector3{1, 0, 0}, target);
    const float radius = fighter->Radius();
    // With a radius of 0 the M_Radius case could not be told from M_Plain.
    ASSERT_GT(radius, 0);
    struct Case {
        std::string missile;
        // For M_Shift the shift (0, 1, 2) has its horizontal part doubled to 4 and turned to +x,
        // which gives (4, 1, 0), and (5, 1, 1) from the fighter at (1, 0, 1). M_AtTarget starts
        // from the target at (5, 0, 7) instead, still turns its shift with the fighter, and is not
        // raised by the radius.
        eng::Vector3 at;
    };
    // The shift turns with the fighter (now facing +x); scaled by model size its horizontal part doubles.
    for (const Case& c : std::vector<Case>{{"M_Plain", {1, 0, 1}},
                                           {"M_Shift", {5, 1, 1}},
                                           {"M_Radius", {1, radius, 1}},
                                           {"M_AtTarget", {5 + 2, 0, 7}}}) {
        Triggers("FAN,0," + c.missile + ",1,0,,0,0\n");
        for (MissileControl* old : Missiles())
            engine->DestroyImmediate(&old->gameObject());
        Fire("FAN", 0);
        const auto missiles = Missiles();
        ASSERT_EQ(missiles.size(), 1u) << c.missile;
        const eng::Vector3 p = missiles[0]->transform().position();
        EXPECT_NEAR(p.x, c.at.x, 1e-4) << c.missile;
        EXPECT_NEAR(p.y, c.at.y, 1e-4) << c.missile;
        EXPECT_NEAR(p.z, c.at.z, 1e-4) << c.missile;
        EXPECT_EQ(missiles[0]->m_SourceCharacter.Get(), fighter) << c.missile;
        EXPECT_EQ(missiles[0]->m_TargetCharacter.Get(), target) << c.missile;
    }
}

TEST_F(SkillTriggers, ARandomShiftStaysInItsSquareAndNeverChangesTheHeight) {
    Triggers("FAN,0,M_Random,9,0,,0,0\n");
    // M_Random scales with the model, so a scale of 1 keeps the square at its written size.
    runner->TargetScale = {1, 1, 1};
    bool spreadX = false;
    for (int round = 0; round < 5; ++round)
        Fire("FAN", 0);
    const auto missiles = Missiles();
    // Five rounds of nine missiles; each stays for 100 s, so all are still there.
    ASSERT_EQ(missiles.size(), 45u);
    for (MissileControl* missile : missiles) {
        const eng::Vector3 p = missile->transform().position();
        // The range of 2 is the full width of the square, so an offset reaches 1 to either side of
        // the shifted centre at z = 3.
        EXPECT_LE(std::abs(p.x), 1.0f);
        EXPECT_LE(std::abs(p.z - 3), 1.0f);
        EXPECT_EQ(p.y, 0.0f);
        // Offsets that are all zero would pass the limits above; this asks for at least one
        // visible deviation.
        spreadX = spreadX || std::abs(p.x) > 0.05f;
    }
    EXPECT_TRUE(spreadX) << "the offsets should vary";
}

TEST_F(SkillTriggers, AMissingTemplateIsLoggedAndCreatesNothing) {
    eng::log::Capture log;
    Triggers("LOST,0,M_None,3,10,,0,0\n");
    // The template is looked up only while Fire steps, so the capture has to be open by now.
    Fire("LOST", 0);
    EXPECT_TRUE(log.HasError("Missile not found! M_None"));
    EXPECT_TRUE(Missiles().empty());
}

TEST_F(SkillTriggers, ABossOnlyTriggerFiresOnlyForABoss) {
    Triggers("BOSS,0,M_Plain,1,0,,0,1\n");
    Fire("BOSS", 0);
    EXPECT_TRUE(Missiles().empty());
    // The flag is read when the trigger fires, so the same row works from here on.
    fighter->IsBoss = true;
    Fire("BOSS", 0);
    EXPECT_EQ(Missiles().size(), 1u);
}

TEST_F(SkillTriggers, NothingFiresOutsideTheBattleWindow) {
    Triggers("FAN,0,M_Plain,1,0,,0,0\n");
    // A stage that exists but has not started holds all missiles back. Without a stage, as in the
    // tests above, triggers fire freely.
    Game::BattleStageControl* stage = MakeStage();
    Fire("FAN", 0);
    EXPECT_TRUE(Missiles().empty()) << "the battle has not started";
    auto* design = eng::GameObject::Create("LevelDesign")->AddComponent<Game::LevelDesignControl>();
    design->SetEnabled(false);
    stage->LevelDesignControl = design;
    // Both the start flag and a level design are set before the same row is fired again.
    stage->IsGameStart = true;
    Fire("FAN", 0);
    EXPECT_EQ(Missiles().size(), 1u);
}

TEST_F(SkillTriggers, ATemplateArrivingAfterItsFighterWasDestroyedCreatesNothing) {
    Triggers("FAN,0,M_Plain,3,10,,0,0\n");
    // Called directly because Fire would step until the missiles exist, and the fighter has to
    // vanish between the request and the template's arrival.
    runner->OnSkillTrigger(SkillTriggerStaticData::GetStaticData("FAN", 0));
    eng::Destroy(&fighter->gameObject());
    Step(5);
    EXPECT_TRUE(Missiles().empty());
}

TEST_F(SkillTriggers, AnAnimationEventFiresTheRunningSkillsTriggerOfItsIndex) {
    Triggers("FAN,0,M_Plain,1,0,,0,0\nFAN,2,M_Shift,1,0,,0,0\n");
    auto* events = fighter->gameObject().FindChild("Model")->AddComponent<Game::AnimationEventUtility>();
    // Sent by method name to the model object, where a clip's events arrive. The number is the
    // trigger's index; which skill it belongs to comes from the running one.
    events->gameObject().SendMessage("OnFireMissile", 2);
    Step(3);
    EXPECT_TRUE(Missiles().empty()) << "no skill runs";
    ASSERT_TRUE(runner->UseSkill(std::make_shared<Game::UseSkillInfo>("FAN")));
    events->gameObject().SendMessage("OnFireMissile", 2);
    Step(3);
    const auto missiles = Missiles();
    ASSERT_EQ(missiles.size(), 1u);
    EXPECT_EQ(missiles[0]->SkillTriggerStaticData->INDEX, 2);

    // This event carries a template name instead of an index. Among the running skill's rows
    // M_Plain belongs to index 0, which has not fired so far.
    events->gameObject().SendMessage("OnFireMissileLink", std::string("M_Plain"));
    Step(3);
    EXPECT_EQ(MissilesOf(0).size(), 1u) << "the linked template's trigger fires";
}

TEST_F(SkillTriggers, ADelayedTriggerFiresItsMissileAfterItsDelay) {
    Triggers("DELAYED,0,M_Plain,2,20,,0.4,0\n");
    ASSERT_TRUE(runner->UseSkill(std::make_shared<Game::UseSkillInfo>("DELAYED")));
    // 0.35 s, just short of the delay of 0.4 s. The ten frames after it reach 0.85 s and leave
    // time for the template to load.
    Step(7, 0.05f);
    EXPECT_TRUE(Missiles().empty());
    Step(10, 0.05f);
    EXPECT_EQ(Missiles().size(), 2u);
}

TEST_F(SkillTriggers, ADeathSkillFiresItsFirstTriggerAndDeactivatesTheFighter) {
    Triggers("77,0,M_Plain,1,0,,0,0\n");
    // The number stands for the skill id "77". The fighter is inactive as soon as the call
    // returns, yet the missile still appears later: unlike a destroyed fighter, an inactive one
    // does not cancel a template on its way.
    runner->DeadSkillTriggerEvent(77);
    EXPECT_FALSE(fighter->gameObject().activeSelf());
    EXPECT_EQ(runner->NowSkillStaticData, nullptr);
    Step(3);
    EXPECT_EQ(Missiles().size(), 1u);
}

TEST_F(SkillTriggers, WarningPositionsAreStoredPerIndexAtTheSkillStart) {
    Triggers("FAN,0,M_Shift,1,0,FX_Warn,0,0\nFAN,1,M_AtTarget,1,0,FX_Warn,0,0\nFAN,2,M_Plain,1,0,,0,0\n");
    Game::CharacterControl* target = MakeReadyFighter("Target");
    target->transform().SetPosition({4, 0, 4});
    runner->TargetScale = {1, 1, 1};
    ASSERT_TRUE(runner->UseSkill(std::make_shared<Game::UseSkillInfo>("FAN", eng::Vector3{0, 0, 1}, target)));
    Step(3);
    const float radius = fighter->Radius();
    // Only the rows with a warning effect store a position. Index 2 has none and reads as the zero
    // vector below.
    ASSERT_EQ(runner->MissilePosMap.size(), 2u);
    // A marker is raised by the fighter's radius even though M_Shift switches that off for its
    // missile: the shift (0, 1, 2) gives a height of 1 + radius.
    EXPECT_TRUE(eng::Vector3::Distance(runner->GetMissilePos(0), {0, 1 + radius, 2}) < 1e-4f);
    // The target at (4, 0, 4) plus the forward shift of 1, again raised by the radius.
    EXPECT_TRUE(eng::Vector3::Distance(runner->GetMissilePos(1), {4, radius, 5}) < 1e-4f);
    EXPECT_EQ(runner->GetMissilePos(2), eng::Vector3{});
}

TEST_F(SkillTriggers, APowerUpSkillEmptiesThePowerValueOnlyWhenItStarts) {
    fighter->CharacterData->_NowPowerSkillValue = 50;
    const float before = fighter->CharacterData->NowPowerSkillValue();
    fighter->CharacterData->DirectSetHP(0);
    // The refusal has to come before the power value is spent, or a failed attempt would cost the
    // player the whole charge.
    EXPECT_FALSE(runner->StartPowerUpSkill()) << "a fighter without HP cannot use skills";
    EXPECT_EQ(fighter->CharacterData->NowPowerSkillValue(), before);
    fighter->CharacterData->ResetHP();
    EXPECT_TRUE(runner->StartPowerUpSkill());
    EXPECT_EQ(fighter->CharacterData->NowPowerSkillValue(), 0);
    EXPECT_EQ(runner->NowSkillStaticData->ID, "POWER");
}

TEST_F(SkillTriggers, TheChangeSkillIsTheFighterDatasSwitchInSkill) {
    // With no switch-in skill in the fighter's data there is nothing to start, and the call
    // reports false.
    EXPECT_FALSE(runner->StartChangeSkill());
    fighter->CharacterData->ChangeSkillID = "CHANGE";
    EXPECT_TRUE(runner->StartChangeSkill());
    EXPECT_EQ(runner->NowSkillStaticData->ID, "CHANGE");
}

TEST_F(SkillTriggers, TheHPItemHealsAtOnceOutsideRoomsAndOnTheRoomsAnswerInside) {
    const auto full = fighter->CharacterData->NowHP();
    fighter->CharacterData->DirectSetHP(10);
    runner->OnUseHPItem();
    EXPECT_EQ(fighter->CharacterData->NowHP(), full);

    auto* net = fighter->gameObject().AddComponent<Game::GNetCharacter>();
    auto* replica = fighter->gameObject().AddComponent<Game::GNetSkillCharacter>();
    net->NetSkillCharacter = replica;
    // From here on the fighter has a room link, and the same call sends a request instead of
    // healing.
    fighter->GNetCharacter = net;
    fighter->CharacterData->DirectSetHP(10);
    runner->OnUseHPItem();
    EXPECT_EQ(fighter->CharacterData->NowHP(), 10) << "nothing changes until the room answers";
    ASSERT_EQ(replica->SentPackages.size(), 1u);
    EXPECT_EQ(replica->SentPackages[0], (std::pair<std::string, int>{"HPIt", 1}));
    // Plays the room's answer by hand; the healing happens only in this step.
    replica->OnUseHPItemAnswer();
    EXPECT_EQ(fighter->CharacterData->NowHP(), full);
}

TEST_F(SkillTriggers, AChainPassesToTheNearestEnemyNotYetVisited) {
    OpenBattle({{0, 0, 3}, {0, 0, 10}, {6, 0, 0}});
    Triggers("CHAIN,0,M_Chain,1,0,,0,0\nCHAIN,1,M_Chain,1,0,,0,0\n");
    Fire("CHAIN", 0);
    ASSERT_EQ(MissilesOf(0).size(), 1u);
    MissileControl* first = MissilesOf(0)[0];
    // Moves the missile to the enemy it is meant to have hit, since the search for the next one
    // measures from there.
    first->transform().SetPosition({0, 0, 3});

    runner->OnSkillTrigger(first, 1, nullptr);
    Step(3);
    EXPECT_TRUE(MissilesOf(1).empty()) << "a chain goes on only from a fighter it hit";

    runner->OnSkillTrigger(first, 1, enemies[0]);
    Step(3);
    ASSERT_EQ(MissilesOf(1).size(), 1u);
    MissileControl* second = MissilesOf(1)[0];
    // The distances from (0, 0, 3) are about 6.7 and 7, so the choice would differ if it were
    // measured in another way, such as by the order of registration.
    EXPECT_EQ(second->m_TargetCharacter.Get(), enemies[2]) << "(6, 0, 0) is nearer to (0, 0, 3) than (0, 0, 10)";
    // The fighter that was hit is handed on to the next missile, so the chain does not turn back
    // to it.
    EXPECT_TRUE(second->ChainPlayers.contains(enemies[0]));
    // The direction from (0, 0, 3) to (6, 0, 0) is (6, 0, -3), a yaw of about 116.6 degrees.
    EXPECT_NEAR(TriggersYaw(second), 117, 1) << "turned toward the next enemy";

    // Marks the other two enemies as visited as well. The count below stays at the one missile
    // from before.
    second->ChainPlayers.insert(enemies[1]);
    second->ChainPlayers.insert(enemies[2]);
    runner->OnSkillTrigger(second, 1, enemies[2]);
    Step(3);
    EXPECT_EQ(MissilesOf(1).size(), 1u) << "every enemy has been visited";
}

TEST_F(SkillTriggers, AFollowUpOnTheGroundTakesTheMainFightersHeightAndOnlyTheTriggeringMissilesTurn) {
    OpenBattle();
    Triggers("FAN,0,M_Ground,1,0,,0,0\nFAN,1,M_Plain,3,20,,0,0\n");
    auto* ground = eng::GameObject::Create("Ground");
    // The box is 1 high and centred at 0, so its top lies at 0.5, where the fighter is placed.
    ground->AddComponent<eng::BoxCollider>()->SetSize({20, 1, 20});
    ground->transform().SetPosition({0, 0, 0});
    fighter->transform().SetPosition({0, 0.5f, 0});
    Step(10);
    // Read after ten frames, so that it is the height at which the fighter has come to rest.
    const float height = fighter->transform().position().y;
    Fire("FAN", 0);
    ASSERT_EQ(MissilesOf(0).size(), 1u);
    MissileControl* triggering = MissilesOf(0)[0];
    triggering->transform().SetPosition({2, 4, 2});
    // A pitch of 30 and a yaw of 90: the follow-ups should take over the yaw only.
    triggering->transform().SetRotation(eng::Quaternion::Euler(30, 90, 0));

    runner->OnSkillTrigger(triggering, 1, nullptr);
    Step(3);
    const auto missiles = MissilesOf(1);
    ASSERT_EQ(missiles.size(), 3u);
    std::vector<float> yaws;
    for (MissileControl* missile : missiles) {
        // The height drops from 4 to the fighter's, while x stays at the triggering missile's 2.
        EXPECT_NEAR(missile->transform().position().y, height, 1e-3);
        EXPECT_NEAR(missile->transform().position().x, 2, 1e-4);
        yaws.push_back(TriggersYaw(missile));
    }
    std::sort(yaws.begin(), yaws.end());
    // The fan of 0, 20 and -20 degrees is laid around the triggering missile's yaw of 90.
    EXPECT_EQ(yaws, (std::vector<float>{70, 90, 110}));
    EXPECT_NEAR(missiles[0]->transform().eulerAngles().x, 0, 1e-3) << "no pitch is kept";
}

TEST_F(SkillTriggers, AFinishFiresTheFinishTriggerWithTheHitFighterButAReplacedDuplicateFiresNone) {
    OpenBattle({{0, 0, 2}, {0, 0, 6}});
    Triggers("DUP,0,M_Dup,1,0,,0,0\nDUP,3,M_Plain,1,0,,0,0\n");
    auto use = [&](std::int64_t ticks) {
        runner->NowUseSkillInfo = std::make_shared<Game::UseSkillInfo>("DUP");
        // The tick value tells one use of the skill from another. Missiles with the same value
        // count as one volley, and one with a newer value replaces those of the older.
        runner->NowUseSkillInfo->Ticks = ticks;
        Fire("DUP", 0);
    };
    use(1);
    use(1);
    ASSERT_EQ(MissilesOf(0).size(), 2u) << "missiles of one use stay together";
    use(2);
    const auto live = MissilesOf(0);
    ASSERT_EQ(live.size(), 1u) << "a newer use finishes the older use's missiles";
    Step(3);
    EXPECT_TRUE(MissilesOf(3).empty()) << "a replaced missile fires no follow-up";

    MissileControl* last = live[0];
    last->transform().SetPosition({0, 0, 2});
    // M_Dup's finish trigger is 3, which makes an M_Plain. That template has no chain setting, so
    // it is the finishing missile's own setting that picks the next enemy.
    last->Finish(enemies[0], true);
    Step(3);
    const auto followUps = MissilesOf(3);
    ASSERT_EQ(followUps.size(), 1u);
    EXPECT_EQ(followUps[0]->m_TargetCharacter.Get(), enemies[1]) << "the chain skips the fighter it hit";
    EXPECT_TRUE(followUps[0]->ChainPlayers.contains(enemies[0]));
}

TEST_F(SkillTriggers, AFinishThatRefiresItsOwnTriggerIsBoundedOnlyWhenTheChainMultiplies) {
    struct Case {
        const char* name;
        int count; // missiles the finish trigger makes
        bool dies; // the chain ends by itself
        std::size_t warnings;
    };
    OpenBattle();
    // Each missile lives 0.1 s and fires trigger 1 when it finishes, which makes more of the same
    // kind, so the chain feeds itself.
    TriggersAddMissile("M_Split", R"({"LiveTime": 0.1, "TriggerSkillID_OnFinish": 1, "IniRadiusHeight": false})");
    // Three missiles per finish grow as 1, 3, 9, 27 until the limit on live missiles refuses more.
    // One per finish keeps exactly one alive and is never refused.
    for (const Case c : {Case{"SPLIT", 3, true, 1}, Case{"LINE", 1, false, 0}}) {
        SCOPED_TRACE(c.name);
        const std::string skill = c.name;
        Triggers(skill + ",0,M_Split,1,0,,0,0\n" + skill + ",1,M_Split," + std::to_string(c.count) + ",20,,0,0\n");
        eng::log::Capture log;
        Fire(skill, 0);
        std::size_t most = 0;
        for (int frame = 0; frame < 600 && most < 1000; ++frame) { // ten seconds, or until it has clearly run away
            Step();
            most = std::max(most, Missiles().size());
        }
        EXPECT_LE(most, static_cast<std::size_t>(Game::MissileChain::kMaxLiveMissiles));
        const auto live = Missiles();
        std::size_t warnings = 0;
        // Counts only warnings that name both the skill and the template, so others cannot change
        // the number. A chain that is cut off warns once, not once per refused missile.
        for (const auto& entry : log.Entries())
            if (entry.level == eng::log::Level::Warning && entry.message.find("skill " + skill) != std::string::npos &&
                entry.message.find("M_Split") != std::string::npos)
                ++warnings;
        EXPECT_EQ(warnings, c.warnings);
        if (c.dies) {
            EXPECT_GT(most, 9u) << "the chain grew for some generations first";
            EXPECT_TRUE(live.empty()) << "refused follow-ups let the chain die out";
        } else {
            ASSERT_EQ(live.size(), 1u) << "a chain of one missile per finish goes on";
            EXPECT_GT(live[0]->ChainGeneration, 40) << "each follow-up is one generation on";
            // The chain's count covers the missiles alive now, not all it has made so far.
            EXPECT_EQ(live[0]->Chain->Live(), 1);
        }
        for (MissileControl* missile : live)
            missile->Finish(nullptr, false);
    }
}

TEST_F(SkillTriggers, AMissilePutAwayIsForgottenByItsFightersKeeper) {
    OpenBattle({{0, 0, 20}});
    Triggers("DUP,0,M_Dup,1,0,,0,0\n");
    runner->NowUseSkillInfo = std::make_shared<Game::UseSkillInfo>("DUP");
    runner->NowUseSkillInfo->Ticks = 1;
    Fire("DUP", 0);
    // Same tick value as the shot before, so the second missile joins the first and does not
    // replace it.
    Fire("DUP", 0);
    auto& keeper = Game::CharacterSkillDuplicateControl::Of(*fighter);
    // The keeper groups missiles by the DuplicateType of their template, "D" for M_Dup.
    ASSERT_EQ(keeper.DuplicateMap["D"].Missiles.size(), 2u);
    MissileControl* parked = MissilesOf(0).at(0);
    parked->Finish(nullptr, false);
    Step(3);
    // If the finished missile stayed listed, the next newer use would finish it again, although it
    // may have been taken from the pool for another shot by then.
    const auto& kept = keeper.DuplicateMap["D"].Missiles;
    ASSERT_EQ(kept.size(), 1u) << "a missile back in its pool is no longer this fighter's";
    EXPECT_NE(kept[0].Get(), parked);
}

TEST_F(SkillTriggers, FiringShakesTheCameraWhenTheTemplateHasAFireShake) {
    Game::BattleStageControl* stage = OpenBattle();
    auto* camera = eng::GameObject::Create("Camera")->AddComponent<Game::GameCameraControl>();
    camera->SetEnabled(false);
    // The shake reaches the camera through the stage, so the reference has to be set before
    // anything is fired.
    stage->GameCameraControl = camera;
    Triggers("FAN,0,M_Plain,3,10,,0,0\nFAN,1,M_Shake,3,10,,0,0\n");
    // Three missiles from a template without a FireShakePeriod leave the camera still, so firing
    // alone is not enough.
    Fire("FAN", 0);
    EXPECT_FALSE(camera->IsShaking());
    Fire("FAN", 1);
    EXPECT_TRUE(camera->IsShaking());
}

TEST_F(SkillTriggers, EffectEventsPlayOnTheFighterAttachedOnlyWhenBound) {
    eng::Resources::AddDocument("Effect/FX_Skill",
                                R"({"name": "FX_Skill", "components": [{"type": "EffectControl"}]})");
    Game::SkillEffectTriggerStaticData::InitStaticData("SkillID,Index,Effect\nFAN,0,FX_Skill\n", true);
    fighter->transform().SetPosition({3, 0, 4});
    auto effects = [&] { return engine->FindObjectsOfType<Game::EffectControl>(); };

    // The row is looked up by the running skill's id and the index, so without a skill there is
    // nothing to look for.
    runner->EffectTriggerEvent(0, true);
    Step(3);
    EXPECT_TRUE(effects().empty()) << "the numbered effect needs a running skill";

    ASSERT_TRUE(runner->UseSkill(std::make_shared<Game::UseSkillInfo>("FAN")));
    runner->EffectTriggerEvent(0, true);
    runner->EffectTriggerEvent(1, true);
    Step(3);
    ASSERT_EQ(effects().size(), 1u) << "index 1 has no row";
    EXPECT_EQ(effects()[0]->transform().parent(), &fighter->transform());

    // The overload with a name needs no table row. Passing false leaves the effect in the scene at
    // the fighter's position without making it a child.
    runner->EffectTriggerEvent(std::string("FX_Skill"), false);
    Step(3);
    ASSERT_EQ(effects().size(), 2u);
    int attached = 0;
    // The order of the two effects is not fixed, so the attached ones are counted and not looked
    // up by position in the list.
    for (Game::EffectControl* effect : effects())
        attached += effect->transform().parent() == &fighter->transform() ? 1 : 0;
    EXPECT_EQ(attached, 1) << "the named effect was not bound";
    for (Game::EffectControl* effect : effects())
        EXPECT_LT(eng::Vector3::Distance(effect->transform().position(), fighter->transform().position()), 1e-4f);
}

TEST_F(SkillTriggers, APositionIsGroundedOnlyAboveTheGroundLayerWithinTenUnits) {
    auto* ground = eng::GameObject::Create("Ground");
    ground->AddComponent<eng::BoxCollider>()->SetSize({20, 1, 20});
    // The box is 1 high with its centre at -0.5, so its top is at height 0 and a point's y is its
    // distance to the ground.
    ground->transform().SetPosition({0, -0.5f, 0});
    const eng::Vector3 fallback{9, 9, 9};
    struct Case {
        int layer;
        eng::Vector3 from;
        bool grounded;
    };
    // From y = 5 the ground is within reach and from y = 12 it is not. At x = 30 the point lies
    // beside the box, which ends at 10, and on layer 0 the same box does not count as ground.
    for (const Case& c : std::vector<Case>{
             {18, {1, 5, 1}, true}, {18, {1, 12, 1}, false}, {18, {30, 5, 1}, false}, {0, {1, 5, 1}, false}}) {
        ground->SetLayer(c.layer);
        Step();
        const eng::Vector3 got = runner->CheckPositionGrounded(fallback, c.from);
        // The checked point comes back unchanged when it is grounded; it is not moved down to the
        // surface. Otherwise the first argument is returned.
        EXPECT_EQ(got, c.grounded ? c.from : fallback) << "layer " << c.layer << " from y " << c.from.y;
    }
}

} // namespace
