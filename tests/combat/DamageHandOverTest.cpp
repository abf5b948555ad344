/*
 * Follows a hit through CharacterDamageControl to what it changes: HP, the combo counter, the
 * room's rules, the bone pop and HP bar, and the statuses of both sides. The fixture loads small
 * CSV tables, so a test can name a skill, status or bonus skill by ID and know its numbers. A hit
 * enters through OnMissileHit with a missile, through ProcessDamage or DirectDamage with a
 * hand-made record, or through OnStatusHit with a status. The outcome is read from the record and
 * from the fighters. Tests that need other rows load them before they make their fighters.
 */
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FighterFixture.h"
#include "character/data/AttributeStaticData.h"
#include "character/data/BonusSkillStaticData.h"
#include "character/data/CharacterStaticData.h"
#include "combat/CharacterDamageControl.h"
#include "combat/DamageInfo.h"
#include "combat/MissileControl.h"
#include "combat/data/HitCRTStaticData.h"
#include "combat/data/SkillStaticData.h"
#include "combat/data/SkillTriggerStaticData.h"
#include "combat/data/StatusData.h"
#include "combat/data/StatusStaticData.h"
#include "core/ui/CanvasControl.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Text.h"
#include "presentation/BattleDamageControl.h"
#include "presentation/BloodControl.h"
#include "presentation/ComboHitControl.h"
#include "rooms/GNetCharacter.h"
#include "rooms/GNetSkillCharacter.h"
#include "rooms/RoomBattlePolicy.h"
#include "stage/StageMissionControl.h"

namespace {

using Game::CampEnum;
using Game::CharacterControl;
using Game::DamageInfo;

// Counts what the room's rules are told.
class HandOverPolicy : public Game::RoomBattlePolicy {
public:
    int Damaged = 0;
    // Both arguments are ignored, since the test needs the number of calls and not their content.
    void OnDamaged(Game::GNetCharacter& /*inCharacter*/, const DamageInfo& /*inInfo*/) override { ++Damaged; }
};

// Fighters of 1000 HP; skill "HIT" trigger 0 deals 10, "SLOW" trigger 0 deals 10 with the missile template
// "Missile/M_Slow" (push time 2 s), "FLY" trigger 0 knocks up, "CURSE" trigger 0 gives "WEAK". Statuses "COMBO"
// (the combo row's), "BURN" (100 a tick), "GUARDUP" (a buff), "WEAK" and "RESIST" (immune to type 8); bonus skills
// "BS_LOW" (the carrier at 30 % HP or less: GUARDUP), "BS_FINISH" (its target at 30 % or less: WEAK) and "BS_FLY"
// (knocked up: GUARDUP), all certain.
class DamageHandOverTest : public combat_test::FighterTest {
protected:
    // Runs before each test body, so a test that loads rows of its own starts from these and not
    // from what an earlier test left in the static tables.
    DamageHandOverTest() {
        Game::PublicVariableStaticData::InitStaticData("VARIABLE,VALUE,SValue\nComboHitTime,2,\n", true);
        // A dash joins several bonus skills in one cell: LOW raises both BS_LOW and BS_FLY.
        Game::AttributeStaticData::InitStaticData("ID,MAX_HP,SPEED,Walk_Speed,BONUS_SKILL\n"
                                                  "PLAIN,1000,6,2,\n"
                                                  "LOW,1000,6,2,BS_LOW-BS_FLY\n"
                                                  "FINISHER,1000,6,2,BS_FINISH\n",
                                                  true);
        // All four skills are of type 8, so the status RESIST makes its carrier immune to each of
        // them.
        Game::SkillStaticData::InitStaticData("ID,TYPE\nHIT,8\nSLOW,8\nFLY,8\nCURSE,8\n", true);
        Game::SkillTriggerStaticData::InitStaticData("SKILL_ID,INDEX,DMG_CONSTANT,MISSILE_NAME,FLY_VALUE,STATUS_IDs\n"
                                                     "HIT,0,10,,,\nSLOW,0,10,M_Slow,,\nFLY,0,10,,50,\n"
                                                     "CURSE,0,10,,,WEAK\n",
                                                     true);
        Game::StatusStaticData::InitStaticData("ID,STACK_TYPE,PERIOD,DMG_CONSTANT,IsBuff,RESISTANCE_TYPE\n"
                                               "COMBO,C,10,,,\nBURN,B,10,100,,\nGUARDUP,G,10,,1,\nWEAK,W,10,,,\n"
                                               "RESIST,R,10,,1,8\n",
                                               true);
        Game::BonusSkillStaticData::InitStaticData("ID,CONDITION,PROBABILITY,STATUS\n"
                                                   "BS_LOW,9,1,GUARDUP\nBS_FINISH,13,1,WEAK\nBS_FLY,8,1,GUARDUP\n",
                                                   true);
        // The combo test expects a count of 2 to take the row of 3 and show HIT_GOOD, so a row
        // applies before its HitCount is reached.
        Game::HitCRTStaticData::InitStaticData("HitCount,Status_ID,HitText\n1,,\n3,COMBO,HIT_GOOD\n", true);
        stage = MakeStage();
    }
    ~DamageHandOverTest() override {
        // The engine is taken down here, while the memory assets still exist. Left to the base
        // class, it would go only after they had been cleared, because a derived destructor runs
        // first.
        engine.reset();
        eng::Resources::ClearMemoryAssets();
    }

    // Makes and initialises a fighter in one go. A test that has to add a component or pick a
    // character row before Init calls MakeFighter itself.
    CharacterControl* Ready(const std::string& name, CampEnum camp = CampEnum::ENEMY_CAMP,
                            const std::string& attribute = "PLAIN") {
        CharacterControl* fighter = MakeFighter(name);
        fighter->Init(Data(attribute), camp, true);
        return fighter;
    }
    // Gives a missile that stands still at (0, 1, -2) and carries trigger 0 of the skill. It need
    // not fly into anything: the tests pass it to OnMissileHit themselves, so the moment of the
    // hit is theirs to choose.
    Game::MissileControl* Missile(CharacterControl* from, const std::string& skill = "HIT") {
        auto* holder = eng::GameObject::Create("HandOverHolder");
        // The template sits under an inactive parent, so it is not active in the scene itself and
        // only the missile created from it takes part.
        holder->SetActive(false);
        auto* prefab = eng::GameObject::Create("Shot", holder)->AddComponent<Game::MissileControl>();
        prefab->Speed = 0;
        Game::MissileControl* missile = Game::MissileControl::CreateMissileControl(prefab, {0, 1, -2}, {}, {1, 1, 1});
        missile->Init(from, nullptr, Game::SkillTriggerStaticData::GetStaticData(skill, 0));
        return missile;
    }
    // A record with no missile, attacker or status behind it. A test adds the source it needs, and
    // the skill ID with trigger index 0 picks the trigger row.
    static std::shared_ptr<DamageInfo> Record(std::int64_t damage, const std::string& skill = {}) {
        auto record = std::make_shared<DamageInfo>();
        record->Damage = damage;
        record->SourceSkillID = skill;
        record->TriggerIndex = 0;
        return record;
    }
    // The two sides of the element tests: an attacker of element 3 raising "BS_A3", a target of element 4 raising
    // "BS_T4" and "BS_T3"; the skill "HIT" of type 8, "OWN" taking its fighter's element. The bonus rows are the
    // test's.
    static void LoadElementSidesTables() {
        // HIT is the ID of an attribute row here and of a skill below; they live in separate
        // tables and have nothing to do with each other. The fighters get these rows through the
        // character rows C3 and C4.
        Game::AttributeStaticData::InitStaticData("ID,MAX_HP,SPEED,Walk_Speed,BONUS_SKILL\n"
                                                  "HITTER,1000,6,2,BS_A3\nHIT,1000,6,2,BS_T4-BS_T3\n",
                                                  true);
        Game::CharacterStaticData::InitStaticData("ID,MODEL_NAME,ATTRIBUTE_ID,Element\n"
                                                  "C3,P9001,HITTER,3\nC4,P9001,HIT,4\n",
                                                  true);
        // The last column separates the two skills: HIT keeps its type 8 on both sides, while OWN
        // counts as 3 for the attacker and as 4 for the target.
        Game::SkillStaticData::InitStaticData("ID,TYPE,IsOverwriteByCharacter\nHIT,8,0\nOWN,8,1\n", true);
        Game::SkillTriggerStaticData::InitStaticData("SKILL_ID,INDEX,DMG_CONSTANT\nHIT,0,10\nOWN,0,10\n", true);
    }
    // StatusMap is keyed by the stack type and not by the status ID, so GUARDUP is looked up as
    // "G" and WEAK as "W".
    static bool Carries(CharacterControl* fighter, const std::string& stackType) {
        return fighter->CharacterData->StatusMap.count(stackType) > 0;
    }

    Game::BattleStageControl* stage = nullptr;
};

TEST_F(DamageHandOverTest, TheComboCountsTheMainCharactersHitsAndClosesAfterAPause) {
    CharacterControl* main = Ready("Main", CampEnum::PLAYER_CAMP);
    CharacterControl* monster = Ready("Monster");
    // Ties the counter to this fighter: the two hits it deals are counted below, the one it takes
    // is not.
    stage->MainPlayerControl = main;
    auto* counter = eng::GameObject::Create("Combo")->AddComponent<Game::ComboHitControl>();
    // The display is a child of the counter's object, so hiding it leaves the counter itself
    // active and able to show it again.
    auto* shown = eng::GameObject::Create("Shown", &counter->gameObject());
    counter->ComboObject = shown;
    counter->ComboValue = eng::GameObject::Create("Value", shown)->AddComponent<eng::ui::Text>();
    counter->ComboHitCriInfo = eng::GameObject::Create("Info", shown)->AddComponent<eng::ui::Text>();
    Step();
    EXPECT_FALSE(shown->activeSelf());

    // No frame passes between these hits, so the count has to rise within OnMissileHit, and each
    // record carries the count that includes its own hit.
    auto first = monster->CharacterDamageControl->OnMissileHit(Missile(main), nullptr);
    EXPECT_EQ(first->HitCount, 1);
    auto second = monster->CharacterDamageControl->OnMissileHit(Missile(main), nullptr);
    EXPECT_EQ(second->HitCount, 2);
    main->CharacterDamageControl->OnMissileHit(Missile(monster), nullptr);
    EXPECT_EQ(counter->NowHitCount(), 2) << "the monster's hit on the main character does not count";
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_EQ(counter->ComboValue->text, "2");
    EXPECT_EQ(counter->ComboHitCriInfo->text, "HIT_GOOD");
    EXPECT_TRUE(Carries(main, "C")) << "the combo row's status";
    // The mission control holds the best combo so far, which is why it is still 2 after the
    // counter has closed and begun again at 1.
    EXPECT_EQ(stage->StageMissionControl->Hit, 2);

    Step(30, 0.05f);
    EXPECT_EQ(counter->NowHitCount(), 2) << "1.5 s after the last hit";
    // 12 more frames bring the pause to 2.1 s, just over the ComboHitTime of 2 s.
    Step(12, 0.05f);
    EXPECT_EQ(counter->NowHitCount(), 0);
    EXPECT_FALSE(shown->activeSelf());
    monster->CharacterDamageControl->OnMissileHit(Missile(main), nullptr);
    EXPECT_EQ(counter->ComboValue->text, "1");
    EXPECT_EQ(stage->StageMissionControl->Hit, 2) << "the best combo stays";
}

// Three hits reach the remote fighter: a missile hit, a status tick of 30 and a direct hit of 40.
// The first and the last go to the room, while the policy hears of all three.
TEST_F(DamageHandOverTest, ANetworkedFightersHitsGoToTheRoomExceptStatusTicks) {
    CharacterControl* attacker = Ready("Attacker", CampEnum::PLAYER_CAMP);
    CharacterControl* remote = Ready("Remote");
    auto* net = remote->gameObject().AddComponent<Game::GNetCharacter>();
    auto* skills = remote->gameObject().AddComponent<Game::GNetSkillCharacter>();
    auto policy = std::make_shared<HandOverPolicy>();
    net->BattlePolicy = policy;
    // The fighter has to be told of its network component. Until then the hits below would find it
    // null.
    remote->GNetCharacter = net;

    remote->CharacterDamageControl->OnMissileHit(Missile(attacker), nullptr);
    ASSERT_EQ(skills->SentDamages.size(), 1u);
    const auto sent = nlohmann::json::parse(skills->SentDamages[0]);
    EXPECT_EQ(sent.value("SourceSkillID", std::string()), "HIT");

    auto tick = Record(30);
    // The source status is what makes this record a tick; the record of 40 below has none and is
    // therefore sent.
    tick->SetSourceStatus(std::make_shared<Game::StatusData>(attacker, "BURN", ""));
    remote->CharacterDamageControl->DirectDamage(tick, true);
    remote->CharacterDamageControl->DirectDamage(Record(40), true);
    EXPECT_EQ(skills->SentDamages.size(), 2u) << "a status tick is not sent";
    EXPECT_EQ(policy->Damaged, 3) << "the rules hear of every hit";
    // Only the two DirectDamage calls show in the HP. The 10 of the missile hit is not taken off
    // here, only sent.
    EXPECT_EQ(remote->CharacterData->NowHP(), 1000 - 30 - 40);
}

TEST_F(DamageHandOverTest, ARecordWithoutMissileWaitsForItsTemplateAndTakesItsSettings) {
    eng::GameObject::Create("Canvas")->AddComponent<Game::CanvasControl>();
    // Stands in memory for the template that the SLOW row names in its MISSILE_NAME column, under
    // the path "Missile/" plus that name.
    eng::Resources::AddDocument(
        "Missile/M_Slow",
        R"({"name": "M_Slow", "components": [{"type": "MissileControl", "fields": {"RepulseTime": 2}}]})");
    CharacterControl* target = Ready("Target");
    auto record = Record(10, "SLOW");
    // A push is needed for an entry in HitForceDataList, whose rate is checked below.
    record->HitForce = {3, 0, 0};
    // Returns before the damage is applied, because the template is not loaded yet. The record is
    // shared and kept alive while it waits, and the template's missile is then filled in on it.
    target->CharacterDamageControl->ProcessDamage(record, true);
    EXPECT_EQ(target->CharacterData->NowHP(), 1000) << "waiting for the template";
    Step(3);
    EXPECT_EQ(target->CharacterData->NowHP(), 990);
    ASSERT_NE(record->SourceMissile(), nullptr);
    ASSERT_EQ(target->CharacterDamageControl->HitForceDataList.size(), 1u);
    EXPECT_FLOAT_EQ(target->CharacterDamageControl->HitForceDataList[0].RepulseTimeRate, 0.5f) << "1 / RepulseTime 2";

    auto cached = Record(10, "SLOW");
    // No Step follows, so the second 10 has to come off within the call: 990 - 10 = 980.
    target->CharacterDamageControl->ProcessDamage(cached, true);
    EXPECT_EQ(target->CharacterData->NowHP(), 980) << "a cached template does not wait";
}

TEST_F(DamageHandOverTest, AHitPopsTheBonesAndShowsTheBarForAWhile) {
    CharacterControl* attacker = Ready("Attacker", CampEnum::PLAYER_CAMP);
    CharacterControl* target = MakeFighter("Target");
    // Added between MakeFighter and Init, with its bone names already set, which is why this test
    // does not use Ready for the target.
    auto* swell = target->gameObject().AddComponent<Battle::DamageControl>();
    swell->BoneNames = {"Model"};
    target->Init(Data("PLAIN"), CampEnum::ENEMY_CAMP, true);
    auto* bar = eng::GameObject::Create("Bar")->AddComponent<Game::BloodControl>();
    // The bar starts hidden, so finding it active after the hit shows that the hit switched it on.
    bar->gameObject().SetActive(false);
    target->BloodUI = bar;
    Step();
    eng::Transform& bone = target->gameObject().FindDescendant("Model")->transform();

    EXPECT_FLOAT_EQ(bone.localScale.x, 0.0f) << "popping bones rest at scale 0";

    target->CharacterDamageControl->OnMissileHit(Missile(attacker), nullptr);
    EXPECT_FLOAT_EQ(swell->ScalValue, 1.5f);
    EXPECT_TRUE(bar->gameObject().activeSelf());
    Step(1, 0.05f);
    // One frame of 0.05 s at a speed of 0.5 takes 2.5 % off: 1.5 * 0.975 = 1.4625.
    EXPECT_NEAR(bone.localScale.x, 1.5f * (1 - 0.05f * 0.5f), 1e-4f) << "popped, shrinking at Speed";
    // These 2 s are long enough for the scale to fall from 1.4625 below 0.8, where it drops to 0
    // instead of shrinking on.
    Step(40, 0.05f);
    EXPECT_FLOAT_EQ(bone.localScale.x, 0.0f) << "vanished once below 0.8";
    Step(120, 0.05f); // past HitShowHPBarTime (6 s)
    EXPECT_FALSE(bar->gameObject().activeSelf());

    // Each case fails one of two conditions for showing the bar: the damage must be more than 1
    // and the record must ask for its number. The bar is hidden when the loop begins, so it has to
    // stay so.
    struct Case {
        const char* name;
        std::int64_t damage;
        bool showHitValue;
    };
    for (const Case& c : {Case{"a hit of 1 shows no number", 1, true}, Case{"a hit without a number", 50, false}}) {
        SCOPED_TRACE(c.name);
        auto record = Record(c.damage);
        record->ShowHitValue = c.showHitValue;
        target->CharacterDamageControl->ProcessDamage(record, true);
        EXPECT_FALSE(bar->gameObject().activeSelf());
    }
}

// Both bonus skills look at the target's HP, and both statuses land on the target: BS_LOW is its
// own, BS_FINISH belongs to the giver. A tick to 150 of 1000 HP leaves 15 % and sets off both; a
// tick to 800 leaves 80 % and sets off neither.
TEST_F(DamageHandOverTest, StatusTicksRollBothSidesBonusSkillsOnTheHPBandAfterTheTick) {
    struct Case {
        const char* name;
        std::int64_t hpBefore;
        bool lowBand; // 30 % or less after the tick of 100
    };
    const Case cases[] = {{"250 falls to 150", 250, true}, {"900 falls to 800", 900, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CharacterControl* giver = Ready("Giver", CampEnum::PLAYER_CAMP, "FINISHER");
        CharacterControl* target = Ready("Target", CampEnum::ENEMY_CAMP, "LOW");
        target->CharacterData->DirectSetHP(c.hpBefore);
        // Delivers the tick directly, so the test does not depend on the period of BURN.
        target->CharacterDamageControl->OnStatusHit(std::make_shared<Game::StatusData>(giver, "BURN", ""));
        EXPECT_EQ(target->CharacterData->NowHP(), c.hpBefore - 100);
        EXPECT_EQ(Carries(target, "G"), c.lowBand) << "its own bonus skill";
        EXPECT_EQ(Carries(target, "W"), c.lowBand) << "the giver's bonus skill";
        EXPECT_FALSE(Carries(giver, "G"));
        // Each case makes its own pair of fighters, so this one is removed first and the frame
        // lets the removal take effect.
        eng::Destroy(&giver->gameObject());
        eng::Destroy(&target->gameObject());
        Step();
    }
}

// The target raises BS_LOW as well, but with 990 of 1000 HP after the first hit it is far from 30
// %, so only the knock-up can add GUARDUP.
TEST_F(DamageHandOverTest, AKnockUpRollsTheTargetsKnockUpBonusSkills) {
    CharacterControl* attacker = Ready("Attacker", CampEnum::PLAYER_CAMP);
    CharacterControl* target = Ready("Target", CampEnum::ENEMY_CAMP, "LOW");
    Step();
    auto record = Record(10, "HIT");
    record->SetSourceCharacter(attacker);
    target->CharacterDamageControl->ProcessDamage(record, true);
    EXPECT_TRUE(record->TAddTStatusIDList.empty()) << "no knock-up, no roll";

    auto fly = Record(10, "FLY");
    fly->SetSourceCharacter(attacker);
    target->CharacterDamageControl->ProcessDamage(fly, true);
    // The power is the FLY_VALUE of the trigger row, found through the record's skill ID and
    // index; the record itself sets none.
    EXPECT_FLOAT_EQ(target->CharacterAnimatorControl()->LastHitFlyPower, 50);
    EXPECT_EQ(fly->TAddTStatusIDList, std::vector<std::string>{"GUARDUP"});
}

// Both sides of a missile hit roll their bonus skills against the hit's skill: its own types, or for a skill that
// takes the type of its fighter's element, each side's own element. Attacker (element 3): "BS_A3" on its hit, of
// type 3 or 8. Target (element 4): "BS_T4" when hit, of type 4 or 8 (its own buff), and "BS_T3" when hit, of type 3
// (a debuff for the attacker).
TEST_F(DamageHandOverTest, BothSidesOfAMissileHitRollAgainstTheSkillEachWithItsOwnElementWhereTheSkillTakesIt) {
    LoadElementSidesTables();
    // A TYPE cell may list several types with a dash; one match is enough. HIT, of type 8, matches
    // BS_A3 and BS_T4 through their 8 but not BS_T3, which lists only 3.
    Game::BonusSkillStaticData::InitStaticData("ID,CONDITION,TYPE,PROBABILITY,STATUS\n"
                                               "BS_A3,0,3-8,1,GUARDUP\nBS_T4,1,4-8,1,GUARDUP\nBS_T3,1,3,1,WEAK\n",
                                               true);
    struct Case {
        const char* skill;
        // What the attacker gives itself, what the target gives itself and what the target gives
        // the attacker, compared below with SAddS, TAddT and TAddS in that order.
        std::vector<std::string> attackerOwn, targetOwn, attackerGets;
    };
    // With OWN the target rolls as 4, so BS_T4 matches and BS_T3 does not. Had the attacker's 3
    // been used for both sides, the target would lose its GUARDUP and the attacker would get WEAK.
    const Case cases[] = {
        {"HIT", {"GUARDUP"}, {"GUARDUP"}, {}},
        {"OWN", {"GUARDUP"}, {"GUARDUP"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        // A new pair for each case: a row that has given a status cools down for at least 1 s, so
        // fighters used again at once would give nothing in the second case.
        CharacterControl* attacker = MakeFighter("Attacker");
        attacker->Init(Data("HITTER", "C3"), CampEnum::PLAYER_CAMP, true);
        CharacterControl* target = MakeFighter("Target");
        target->Init(Data("HIT", "C4"), CampEnum::ENEMY_CAMP, true);
        Step();
        const auto record = target->CharacterDamageControl->OnMissileHit(Missile(attacker, c.skill), nullptr);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->SAddSStatusIDList, c.attackerOwn);
        EXPECT_EQ(record->TAddTStatusIDList, c.targetOwn);
        EXPECT_EQ(record->TAddSStatusIDList, c.attackerGets);
    }
}

// A side rolls only while one of its raised bonus skills is off cooldown; the other side rolls all the same, with
// its own element where the skill takes it. The same fighters as above, the attacker's row cooling down 5 s after it
// gave a status, the target's rows 1 s (the least a row has).
TEST_F(DamageHandOverTest, ASideWhoseBonusSkillsCoolDownDoesNotRollAndTheOtherSideStillDoes) {
    LoadElementSidesTables();
    // A TriggerCDTime of 0 still means a pause of 1 s, so the target's rows are blocked for a
    // second hit in the same frame.
    Game::BonusSkillStaticData::InitStaticData("ID,CONDITION,TYPE,PROBABILITY,STATUS,TriggerCDTime\n"
                                               "BS_A3,0,3-8,1,GUARDUP,5\nBS_T4,1,4-8,1,GUARDUP,0\n"
                                               "BS_T3,1,3,1,WEAK,0\n",
                                               true);
    CharacterControl* attacker = MakeFighter("Attacker");
    attacker->Init(Data("HITTER", "C3"), CampEnum::PLAYER_CAMP, true);
    CharacterControl* target = MakeFighter("Target");
    target->Init(Data("HIT", "C4"), CampEnum::ENEMY_CAMP, true);
    Step();
    using List = std::vector<std::string>;
    struct Hit {
        const char* name;
        int framesBefore; // of 0.05 s
        const char* skill;
        List attackerOwn, targetOwn, attackerGets;
    };
    // The rows build on one another and must stay in this order. The hits fall at 0, 0, 1.5, 1.5,
    // 3 and 6 s. The target gives at 0, 1.5, 3 and 6 s, each time more than 1 s after its last;
    // the attacker gives at 0 and only again at 6 s, once its 5 s are over.
    const Hit hits[] = {
        {"both sides ready", 0, "OWN", {"GUARDUP"}, {"GUARDUP"}, {}},
        {"both cooling down", 0, "OWN", {}, {}, {}},
        {"the target's rows ready again, its own element", 30, "OWN", {}, {"GUARDUP"}, {}},
        {"the target cooling down again", 0, "HIT", {}, {}, {}},
        {"the target alone, the skill's own types", 30, "HIT", {}, {"GUARDUP"}, {}},
        {"both ready after 5 s", 60, "OWN", {"GUARDUP"}, {"GUARDUP"}, {}},
    };
    for (const Hit& hit : hits) {
        SCOPED_TRACE(hit.name);
        // Without frames before it, a hit falls at the same time as the previous one and meets the
        // cooldowns that one has just started.
        if (hit.framesBefore > 0) Step(hit.framesBefore, 0.05f);
        const auto record = target->CharacterDamageControl->OnMissileHit(Missile(attacker, hit.skill), nullptr);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->SAddSStatusIDList, hit.attackerOwn);
        EXPECT_EQ(record->TAddTStatusIDList, hit.targetOwn);
        EXPECT_EQ(record->TAddSStatusIDList, hit.attackerGets);
    }
}

TEST_F(DamageHandOverTest, ALongBattleKeepsOnlyTheLatestMissileHits) {
    CharacterControl* attacker = Ready("Attacker", CampEnum::PLAYER_CAMP);
    CharacterControl* target = Ready("Target");
    Game::MissileControl* last = nullptr;
    // Six hits more than the list may hold, each with a missile of its own, so the last one can be
    // told from the rest.
    for (std::size_t i = 0; i < Game::CharacterDamageControl::MaxMissileHits + 6; ++i) {
        last = Missile(attacker);
        target->CharacterDamageControl->OnMissileHit(last, nullptr);
    }
    const auto& hits = target->CharacterDamageControl->MissileHits;
    // The size must be exactly the limit, and the newest hit stands at the back, so the surplus
    // has to be dropped from the older entries.
    ASSERT_EQ(hits.size(), Game::CharacterDamageControl::MaxMissileHits);
    EXPECT_EQ(hits.back().Missile.Get(), last);
}

TEST_F(DamageHandOverTest, AnImmuneTargetStillRollsTheTriggersStatusesButAnInvincibleOneDoesNot) {
    CharacterControl* attacker = Ready("Attacker", CampEnum::PLAYER_CAMP);
    CharacterControl* target = Ready("Target");
    // Made from the table row alone and added without a giver, since only its resistance matters
    // here.
    auto resist = std::make_shared<Game::StatusData>(Game::StatusStaticData::GetStaticData("RESIST"));
    target->CharacterData->AddStatus(resist, nullptr);
    auto immune = target->CharacterDamageControl->OnMissileHit(Missile(attacker, "CURSE"), nullptr);
    ASSERT_TRUE(immune);
    EXPECT_TRUE(immune->IsMiss);
    EXPECT_EQ(immune->Damage, 0);
    // The miss takes away the damage but not the roll: WEAK is still listed as given by the
    // attacker to the target.
    EXPECT_EQ(immune->SAddTStatusIDList, std::vector<std::string>{"WEAK"});

    // The end of the invincibility is a moment on the game clock, and 100 s is far beyond the
    // short time this test plays.
    target->CharacterAnimatorControl()->InvincibilityTime = 100;
    auto invincible = target->CharacterDamageControl->OnMissileHit(Missile(attacker, "CURSE"), nullptr);
    ASSERT_TRUE(invincible);
    EXPECT_TRUE(invincible->IsMiss);
    // RESIST is still in place, so this hit would miss either way; the empty list is what tells an
    // invincible target from an immune one.
    EXPECT_TRUE(invincible->SAddTStatusIDList.empty());
}

} // namespace
