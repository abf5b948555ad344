/*
 * Runs a fighter's status control on a small stage and checks how it accepts, stacks, ticks, ends
 * and shows statuses. The fixture loads the static tables, then makes the stage and the fighter;
 * tests hand over a status as a record or as a table row, move time on with Step, mostly in frames
 * of 0.25 seconds, and read back what is held. Held records sit in the fighter's StatusMap under
 * their stack type, not their id, so two rows with one stack type compete for one slot. HP,
 * mission counts, hit texts, animator flags and effect maps show the outward results. A test that
 * needs other rows has to load them before it gives a status from them.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FighterFixture.h"
#include "character/data/BonusSkillStaticData.h"
#include "combat/CharacterDamageControl.h"
#include "combat/FlashControl.h"
#include "combat/data/StatusData.h"
#include "combat/data/StatusStaticData.h"
#include "core/CustomSetting.h"
#include "core/ui/CanvasControl.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/CharacterAnimatorControl.h"
#include "presentation/EffectControl.h"
#include "rooms/GNetCharacter.h"
#include "rooms/GNetStatusCharacter.h"
#include "stage/StageMissionControl.h"
#include "support/client/BattleBars.h"

namespace {

using Game::CampEnum;
using Game::CharacterControl;
using Game::StatusData;

// The rows every status test reads. S3 stacks to three and chains MARK (a buff that stacks far) at each end;
// TICK*/ONCE/SHORT deal 10 a tick; HP100 and HIT2 are shells; AURA spreads AURA_UP to its camp and AURA_DOWN to
// the others within 5; FX shows "Glow" on the fighter and "Sparkle" on its pet.
constexpr const char* StatusRowsText =
    "ID,STACK_TYPE,STACK_LEVEL,STACK_COUNT,TYPE,OnEndStatus,PERIOD,TRIGGER_TIME,DelayTrigger,DMG_CONSTANT,HPShell,"
    "HitCountShell,LIMIT_TYPE,IsBuff,IsAura,AuraWorkStatus,AuraWorkRange,IsRemoveOnSkill,FX_STATUS,FairyEffect,"
    "RESISTANCE_TYPE,ChangeCharacterID,SpecialFunction,SpecialFunctionValue,AnimationLimitType\n"
    "S3,STACKS,1,3,,MARK,5,,,,,,,,,,,,,,,\n"
    "HIGH,STACKS,2,1,,MARK,5,,,,,,,,,,,,,,,\n"
    "LOW,STACKS,0,3,,MARK,5,,,,,,,,,,,,,,,\n"
    "ONE,SINGLE,1,1,,MARK,5,,,,,,,,,,,,,,,\n"
    "ONE_B,SINGLE,1,1,,MARK,5,,,,,,,,,,,,,,,\n"
    "MARK,MARKS,1,99,,,100,,,,,,,1,,,,,,,,\n"
    "TICK1,TICKS,1,1,,,10,1,,10,,,,,,,,,,,,\n"
    "DELAY,TICKS,1,1,,,10,1,0.5,10,,,,,,,,,,,,\n"
    "ONCE,TICKS,1,1,,,3,0,,10,,,,,,,,,,,,\n"
    "SHORT,TICKS,1,1,,,2,1,,10,,,,,,,,,,,,\n"
    "HP100,SHELL,1,1,,,10,,,,100,,,,,,,,,,,\n"
    "HIT2,SHELL,1,1,,,10,,,,,2,,,,,,,,,,\n"
    "PUSH,PUSHES,1,1,,,10,0.25,,,,,,,,,,,,,,,1,6\n"
    "PUSH_BAD,PUSHES,1,1,,,10,0.25,,,,,,,,,,,,,,,1,far\n"
    "DAZE,DAZES,1,1,,,1,,,,,,3,,,,,,,,,,,,1\n"
    "ICE,TINTS,1,1,,,10,,,,,,,,,,,,,,,,,,2\n"
    "IRON,TINTS,1,1,,,10,,,,,,,1,,,,,,,,,,,4\n"
    "BAD,BADS,1,2,,,10,,,,,,,,,,,,,,,\n"
    "BAD8,BADS,1,2,8,,10,,,,,,,,,,,,,,,\n"
    "GOOD,GOODS,1,1,,,10,,,,,,,1,,,,,,,,\n"
    "WARD,WARD,1,1,,,10,,,,,,,1,,,,,,,8\n"
    "ROOTED,ROOT,1,1,,,10,,,,,,3,,,,,1,,,,\n"
    "NOSKILL3,NOSKILLS,1,3,,,10,,,,,,2,,,,,,,,,\n"
    "AURA,AURAS,1,1,,,10,1,,,,,,1,1,AURA_UP-AURA_DOWN,5,,,,,\n"
    "AURA_UP,UP,1,1,,,10,,,,,,,1,,,,,,,,\n"
    "AURA_DOWN,DOWN,1,1,,,10,,,,,,,,,,,,,,,\n"
    "FX,FXS,1,1,,,10,,,,,,,1,,,,,Glow,Sparkle,,\n"
    "GLOW3,GLOWS,1,3,,,10,,,,,,,1,,,,,Glow,,,\n"
    "SPARK3,GLOWS,1,3,,,10,,,,,,,1,,,,,Sparkle,,,\n"
    "SWAP,FORM,1,1,,,1,,,,,,,1,,,,,,,,9002\n";

// Common ground for the suites below: one stage, one ready fighter named Hero with 1000 HP, and
// helpers that give statuses and read them back.
class StatusControlTest : public combat_test::FighterTest {
protected:
    // The tables come first, because the fighter and the statuses look up their rows by id. Rows
    // 9001 and 9002 differ in id and model name alone, which lets the model swap test tell them
    // apart.
    StatusControlTest() {
        Game::CharacterStaticData::InitStaticData(
            "ID,MODEL_NAME,ATTRIBUTE_ID,TYPE\n9001,P9001,STILL,3\n9002,P9002,STILL,3\n", true);
        Game::StatusStaticData::InitStaticData(StatusRowsText, true);
        stage = MakeStage();
        hero = MakeReadyFighter("Hero", "STILL");
    }
    ~StatusControlTest() override {
        // The setting is not part of the fixture, so a test that switched effects off would
        // otherwise leave them off for the tests after it.
        Game::CustomSetting().SetIsShowEffect(true);
        // The engine goes here and not in the base class's destructor, which runs later: its
        // objects are gone before the in-memory documents are cleared.
        engine.reset();
        eng::Resources::ClearMemoryAssets();
    }

    // Builds a record from the id and offers it without telling the room. The result says whether
    // the status was accepted, which is not the same as held: without a stage it is accepted and
    // still not applied.
    static bool Give(CharacterControl* to, const std::string& id, CharacterControl* source = nullptr) {
        return to->CharacterStatusControl->AddStatusNoNetSync(std::make_shared<StatusData>(source, id, ""));
    }
    // Looks up by stack type, so "STACKS" finds S3, HIGH or LOW, whichever holds the slot. The
    // returned pointer shares ownership, which lets a test go on reading a record after it has
    // left the map. Null means the slot is empty.
    static std::shared_ptr<StatusData> Held(CharacterControl* fighter, const std::string& stackType) {
        const auto& map = fighter->CharacterData->StatusMap;
        const auto it = map.find(stackType);
        return it == map.end() ? nullptr : it->second;
    }
    // An empty slot reads as 0 stacks, so an ended status and one that was not given look the same
    // here.
    static int Stacks(CharacterControl* fighter, const std::string& stackType) {
        const auto status = Held(fighter, stackType);
        return status ? status->StackCount : 0;
    }
    // A fighter with the same attributes as the hero but in the other camp, which is what auras
    // and the mission's debuff counts go by.
    CharacterControl* MakeEnemy(const std::string& name) {
        CharacterControl* enemy = MakeFighter(name);
        enemy->Init(Data("STILL"), CampEnum::ENEMY_CAMP, true);
        return enemy;
    }
    // A display under the stage with its bar canvas, so that hit texts have somewhere to go.
    Game::BattleHUDControl* AddDisplay() {
        auto* hud = eng::GameObject::Create("HUD")->AddComponent<Game::BattleHUDControl>();
        // The stage has to point at the display before the canvas is added or a hit text is shown.
        stage->BattleHUDControl.Reset(hud);
        gc_test::AddBarCanvas(*stage, *hud);
        return hud;
    }
    static std::vector<std::string> HitTexts(Game::BattleHUDControl* hud) {
        return gc_test::ShownHitTexts(*hud->BattleHPBarCanvas);
    }

    // Plain pointers to objects the engine owns. They do not notice when their object is
    // destroyed, so a test that ends the stage or swaps the hero's model must not use them
    // afterwards.
    Game::BattleStageControl* stage = nullptr;
    CharacterControl* hero = nullptr;
};

// ---- stacking ----

struct StackCase {
    // Becomes the last part of the test's name, so it may hold letters, digits and underscores and
    // has to be unique within its suite.
    const char* name;
    // Given in this order with no frame between them, so no status can run out along the way.
    std::vector<const char*> gives;
    const char* stackType;
    const char* heldId;
    int stacks;
    // Stacks of MARK expected at the end. S3, HIGH, LOW, ONE and ONE_B name MARK as their end
    // status, so this counts how often an end chain ran.
    int chains;
};

class StackingTest : public StatusControlTest, public ::testing::WithParamInterface<StackCase> {};

TEST_P(StackingTest, StacksReplacesOrRefusesByLevelAndCount) {
    const StackCase& c = GetParam();
    // The results of the gives are not checked, since a refusal is one of the cases; what holds
    // the slot afterwards tells the outcome.
    for (const char* id : c.gives)
        Give(hero, id);
    const auto held = Held(hero, c.stackType);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->StatusStaticID, c.heldId);
    EXPECT_EQ(held->StackCount, c.stacks);
    EXPECT_EQ(Stacks(hero, "MARKS"), c.chains) << "end chains run";
}

// S3 has level 1 and room for three stacks. HIGH, level 2, pushes out two stacks of S3, which
// leaves two MARKs; LOW, level 0, is turned away and leaves the slot and the chain alone. ONE and
// ONE_B share a level but have room for one stack, so the later one replaces the earlier and one
// MARK follows.
INSTANTIATE_TEST_SUITE_P(
    Slots, StackingTest,
    ::testing::Values(StackCase{"FourGivenStackToThree", {"S3", "S3", "S3", "S3"}, "STACKS", "S3", 3, 0},
                      StackCase{
                          "HigherLevelReplacesAndRunsTheChainPerStack", {"S3", "S3", "HIGH"}, "STACKS", "HIGH", 1, 2},
                      StackCase{"LowerLevelIsRefused", {"S3", "LOW"}, "STACKS", "S3", 1, 0},
                      StackCase{"SameLevelThatDoesNotStackReplaces", {"ONE", "ONE_B"}, "SINGLE", "ONE_B", 1, 1}),
    [](const auto& p) { return std::string(p.param.name); });

// A status given as a row of the status table (as hits give them) takes its slot as the same status given as a
// record does, also when it only gains the held record a stack (and no record of its own is made): the held id,
// stacks, end time, element rate and giver, the end chains and the stage's counts come out alike.
TEST_F(StatusControlTest, GivenAsARowOrAsARecordAStatusTakesItsSlotAlike) {
    // The mission counts compared at the end need both a main player and a mission control on the
    // stage.
    stage->MainPlayerControl.Reset(hero);
    stage->StageMissionControl = std::make_shared<Game::StageMissionControl>();
    struct Case {
        std::vector<const char*> gives;
        const char* stackType;
    };
    // Together these cover a stack beyond the limit, a replacement by level, a refusal between two
    // accepted gives, replacements at the same level, and a row that adds its stack to another
    // row's record.
    const std::vector<Case> cases{
        {{"S3", "S3", "S3", "S3"}, "STACKS"},  {{"S3", "S3", "HIGH"}, "STACKS"}, {{"S3", "LOW", "S3"}, "STACKS"},
        {{"ONE", "ONE_B", "ONE_B"}, "SINGLE"}, {{"BAD", "BAD8", "BAD"}, "BADS"},
    };
    // Accepted gives for each id, counted on the record side. The row side must agree give by
    // give, so one count stands for both.
    std::map<std::string, int> accepted;
    int round = 0;
    for (const auto& c : cases) {
        // The round number keeps the names of the fighters apart, as the stage finds fighters by
        // name.
        CharacterControl* byRecord = MakeEnemy("ByRecord" + std::to_string(round));
        CharacterControl* byRow = MakeEnemy("ByRow" + std::to_string(round));
        ++round;
        for (const char* id : c.gives) {
            const bool took = Give(byRecord, id, hero);
            // Both sides take the status within the same frame. With a step between them the end
            // times compared below would differ for that reason alone.
            EXPECT_EQ(byRow->CharacterStatusControl->AddStatusNoNetSync(Game::StatusStaticData::GetStaticData(id), hero,
                                                                        nullptr),
                      took)
                << id;
            if (took) ++accepted[id];
            // Time passes between gives, so the end time of the last accepted give differs from
            // that of the first and the comparison can tell which one was kept.
            Step(1, 0.25f);
        }
        const auto a = Held(byRecord, c.stackType);
        const auto b = Held(byRow, c.stackType);
        // The test has to stop here if a slot is empty, because the lines below read through both
        // pointers.
        ASSERT_TRUE(a && b) << c.gives.back();
        EXPECT_EQ(b->StatusStaticID, a->StatusStaticID);
        EXPECT_EQ(b->StackCount, a->StackCount) << a->StatusStaticID;
        EXPECT_EQ(b->EndTime, a->EndTime) << a->StatusStaticID;
        EXPECT_EQ(b->DamageRate, a->DamageRate) << a->StatusStaticID;
        EXPECT_EQ(b->NowTriggerTime, a->NowTriggerTime) << a->StatusStaticID;
        EXPECT_EQ(b->SourceCharacter.Get(), hero);
        EXPECT_EQ(Stacks(byRow, "MARKS"), Stacks(byRecord, "MARKS")) << a->StatusStaticID;
    }
    // Four gives of S3 in the first case and two each in the second and third make 8. The fourth
    // give of the first case counts as accepted although the slot is already at three stacks.
    EXPECT_EQ(accepted["S3"], 8);
    // Two fighters took each accepted give, so S3 must show 2 * 8 = 16. Refused ids such as LOW
    // are not in the map and are not compared.
    for (const auto& [id, count] : accepted)
        EXPECT_EQ(stage->StageMissionControl->DebuffOnEnemyMap[id], 2 * count) << id;
}

// The pass keeps what it found of the held records (here no shell among them) only while the map's entries are
// those it was found with: a shell given later still ends once used up.
TEST_F(StatusControlTest, AShellGivenAfterTheOthersWereCountedEndsOnceUsedUp) {
    ASSERT_TRUE(Give(hero, "S3"));
    // These frames run while S3 is the sole status, so the pass has looked at the held records and
    // found no shell before one is given.
    Step(2, 0.25f);
    ASSERT_TRUE(Give(hero, "HP100"));
    Step(1, 0.25f);
    ASSERT_TRUE(Held(hero, "SHELL"));
    // 150 is more than the shell's 100, so it is spent at once; it leaves the map in the next
    // frame's pass.
    hero->CharacterData->AddHP(-150, 0);
    Step(1, 0.25f);
    EXPECT_FALSE(Held(hero, "SHELL")) << "used up, long before its end time";
    // S3 lasts 5 seconds and about one has gone by, so losing it here would mean that the wrong
    // record was ended.
    EXPECT_TRUE(Held(hero, "STACKS"));
}

TEST_F(StatusControlTest, AStackTakesTheNewEndTimeAndExpiresOneStackAFrameWithItsChain) {
    // Four gives one second apart: three fill the stacks, the fourth adds none but still moves the
    // end time on.
    for (int i = 0; i < 4; ++i) {
        Give(hero, "S3");
        Step(4, 0.25f);
    }
    const auto held = Held(hero, "STACKS");
    ASSERT_TRUE(held);
    EXPECT_EQ(held->StackCount, 3);
    // The fourth was given one second ago and lasts five.
    EXPECT_NEAR(held->EndTime, eng::Time::time() - 1.0 + 5.0, 1e-4);

    // Stops in the frame that takes the first stack. The limit of 40 frames, 10 seconds, is well
    // past the 5 second period and keeps a status that does not end from looping forever.
    for (int frame = 0; frame < 40 && Stacks(hero, "STACKS") == 3; ++frame)
        Step(1, 0.25f);
    ASSERT_LT(Stacks(hero, "STACKS"), 3);
    EXPECT_GE(eng::Time::time(), held->EndTime);
    // Both lists start with the frame in which the loop stopped; the two frames after it fill the
    // other entries. MARK has room for 99 stacks and lasts 100 seconds, so neither limit touches
    // the count.
    const std::vector<int> chains{Stacks(hero, "MARKS")};
    std::vector<int> seen = chains;
    std::vector<int> stacks{Stacks(hero, "STACKS")};
    for (int frame = 0; frame < 2; ++frame) {
        Step(1, 0.25f);
        seen.push_back(Stacks(hero, "MARKS"));
        stacks.push_back(Stacks(hero, "STACKS"));
    }
    EXPECT_EQ(stacks, (std::vector<int>{2, 1, 0}));
    // Three lost stacks leave four MARKs, because the first frame adds two of them.
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 4})) << "the chain runs two times, then once, then once";
}

TEST_F(StatusControlTest, RemovingBadStatusesTakesOneStackAndKeepsBuffs) {
    Give(hero, "BAD");
    Give(hero, "BAD");
    Give(hero, "GOOD");
    ASSERT_EQ(Stacks(hero, "BADS"), 2);
    // One call takes a single stack, 2 to 1, and passes over GOOD because its row is marked as a
    // buff.
    hero->CharacterStatusControl->RemoveAllBadStatus();
    EXPECT_EQ(Stacks(hero, "BADS"), 1);
    EXPECT_EQ(Stacks(hero, "GOODS"), 1);
    // This call makes no difference between buffs and the rest: the last stack of each goes.
    hero->CharacterStatusControl->RemoveAllStatus();
    EXPECT_EQ(Stacks(hero, "BADS"), 0);
    EXPECT_EQ(Stacks(hero, "GOODS"), 0);
}

TEST_F(StatusControlTest, RemovalByIdAndBySkillUse) {
    // ROOTED has limit type 3, which bans both moving and skills, and its row says that using a
    // skill removes it.
    Give(hero, "ROOTED");
    Give(hero, "GOOD");
    EXPECT_FALSE(hero->CharacterStatusControl->CanMove());
    EXPECT_FALSE(hero->CharacterStatusControl->CanUseSkill());
    // Neither an unknown id nor a stack type may remove anything; GOOD still being held shows that
    // removal compares ids.
    hero->CharacterStatusControl->RemoveStatus(std::string("NOPE"));
    hero->CharacterStatusControl->RemoveStatus(std::string("GOODS")) /* a stack type is no id */;
    EXPECT_TRUE(hero->CharacterStatusControl->ContainStatusID("GOOD"));
    // GOOD is not marked for removal on skill use. It stays until it is removed by its id below.
    hero->CharacterStatusControl->OnSkill();
    EXPECT_FALSE(hero->CharacterStatusControl->ContainStatus("ROOT"));
    EXPECT_TRUE(hero->CharacterStatusControl->CanMove());
    EXPECT_TRUE(hero->CharacterStatusControl->CanUseSkill());
    hero->CharacterStatusControl->RemoveStatus(std::string("GOOD"));
    EXPECT_FALSE(hero->CharacterStatusControl->ContainStatusID("GOOD"));
}

// The exemption covers skills alone: the same ROOTED status still stops the fighter from moving.
TEST_F(StatusControlTest, AFighterThatAlwaysMayUseSkillsKeepsThem) {
    hero->AlwaysCanUseSkill = true;
    Give(hero, "ROOTED");
    EXPECT_FALSE(hero->CharacterStatusControl->CanMove());
    EXPECT_TRUE(hero->CharacterStatusControl->CanUseSkill());
}

// The flags are kept with what the held statuses were when they were read: a stack more changes no entry of the
// map, yet the fighter's exemption changed between two stacks is followed, and so are an added and a removed status.
TEST_F(StatusControlTest, TheFlagsFollowTheExemptionBetweenStacksAndEachAddedOrRemovedStatus) {
    Game::CharacterStatusControl& control = *hero->CharacterStatusControl;
    // NOSKILL3 has limit type 2, which bans skills and leaves moving alone, and room for three
    // stacks, so the next two gives only raise the count of the record already held.
    ASSERT_TRUE(Give(hero, "NOSKILL3"));
    EXPECT_FALSE(control.CanUseSkill());
    hero->AlwaysCanUseSkill = true;
    ASSERT_TRUE(Give(hero, "NOSKILL3"));
    ASSERT_EQ(Stacks(hero, "NOSKILLS"), 2);
    EXPECT_TRUE(control.CanUseSkill()) << "exempt from the second stack on";
    hero->AlwaysCanUseSkill = false;
    // The third stack comes as a table row, so the flags must be brought up to date on that path
    // too, not only when a record is given.
    ASSERT_TRUE(control.AddStatusNoNetSync(Game::StatusStaticData::GetStaticData("NOSKILL3"), nullptr, nullptr));
    ASSERT_EQ(Stacks(hero, "NOSKILLS"), 3);
    EXPECT_FALSE(control.CanUseSkill()) << "banned again from the third";
    EXPECT_TRUE(control.CanMove());
    ASSERT_TRUE(Give(hero, "ROOTED"));
    EXPECT_FALSE(control.CanMove());
    control.RemoveStatusByStackType("ROOT");
    EXPECT_TRUE(control.CanMove());
    EXPECT_FALSE(control.CanUseSkill());
    // Three stacks need three calls, as each call takes one stack off a status.
    control.RemoveAllStatus();
    control.RemoveAllStatus();
    control.RemoveAllStatus();
    ASSERT_FALSE(Held(hero, "NOSKILLS"));
    EXPECT_TRUE(control.CanUseSkill());
}

// ---- ticks on the manual clock (0.25 s frames) ----

struct TickCase {
    const char* name;
    const char* id;
    // Frames of 0.25 seconds run after the give, so 4 frames are one second.
    int frames;
    int ticks;
};

class TickTest : public StatusControlTest, public ::testing::WithParamInterface<TickCase> {};

TEST_P(TickTest, TicksAtOnceOrAfterTheDelayThenEachPeriod) {
    // The source belongs to the other camp, like a real giver of harmful ticks.
    CharacterControl* source = MakeEnemy("Source");
    ASSERT_TRUE(Give(hero, GetParam().id, source));
    Step(GetParam().frames, 0.25f);
    // A tick takes 10 of the 1000 HP, so 980 HP means two ticks.
    EXPECT_EQ((1000 - hero->CharacterData->HP) / 10, GetParam().ticks);
}

INSTANTIATE_TEST_SUITE_P(Clock, TickTest,
                         ::testing::Values(TickCase{"EverySecondTicksOnItsFirstFrame", "TICK1", 1, 1},
                                           TickCase{"EverySecondNotAgainWithinTheSecond", "TICK1", 4, 1},
                                           TickCase{"EverySecondAgainAfterOneSecond", "TICK1", 5, 2},
                                           TickCase{"EverySecondOverTwoSeconds", "TICK1", 9, 3},
                                           TickCase{"DelayedNotBeforeHalfASecond", "DELAY", 1, 0},
                                           TickCase{"DelayedAfterHalfASecond", "DELAY", 2, 1},
                                           TickCase{"DelayedThenEverySecond", "DELAY", 6, 2},
                                           TickCase{"NoIntervalTicksOnce", "ONCE", 20, 1},
                                           TickCase{"NoTickAfterTheEndTime", "SHORT", 20, 2}),
                         [](const auto& p) { return std::string(p.param.name); });

class ManyStatusesTest : public StatusControlTest, public ::testing::WithParamInterface<int> {};

// However many statuses a fighter holds, each ticks and ends in the frame it is due, in the order they came.
TEST_P(ManyStatusesTest, EveryHeldStatusTicksAndEnds) {
    const int count = GetParam();
    std::string rows = StatusRowsText;
    // A stack type of its own for each row gives each status its own slot; with a shared one they
    // would replace each other. The rows are added to the common ones, so both are in the table.
    for (int i = 0; i < count; ++i)
        rows += "T" + std::to_string(i) + ",TS" + std::to_string(i) + ",1,1,,,2,1,,10,,,,,,,,,,,,\n";
    Game::StatusStaticData::InitStaticData(rows, true);
    CharacterControl* source = MakeEnemy("Source");
    for (int i = 0; i < count; ++i)
        ASSERT_TRUE(Give(hero, "T" + std::to_string(i), source));
    Step(1, 0.25f);
    // Even 12 statuses with two ticks take 240 HP, so the fighter stays alive. That matters, since
    // nothing ticks or ends on a dead one.
    EXPECT_EQ(1000 - hero->CharacterData->HP, 10 * count) << "one tick each on the first frame";
    // With the first frame this makes 20 frames, 5 seconds, far beyond the 2 second period. A
    // third tick would show as 30 HP for each status.
    Step(19, 0.25f);
    EXPECT_EQ(1000 - hero->CharacterData->HP, 20 * count) << "a second tick each, then the end";
    for (int i = 0; i < count; ++i)
        EXPECT_FALSE(Held(hero, "TS" + std::to_string(i))) << i;
}

// One status, then counts around and above eight, to show that the outcome does not depend on how
// many are held.
INSTANTIATE_TEST_SUITE_P(Counts, ManyStatusesTest, ::testing::Values(1, 8, 9, 12));

// In a frame where one status ends, the statuses before it count down once, and its chain's replacement of a later
// status leaves both the replaced record and the new one uncounted until the next frame.
TEST_F(StatusControlTest, AnEndingStatusBetweenOthersCountsEachStillHeldStatusDownOnce) {
    // SOON lasts 0.2 seconds, less than one frame, and chains LATE_B. LATE_B has the stack type of
    // LATE_A and a higher level, so it takes that slot in the middle of the pass.
    Game::StatusStaticData::InitStaticData(std::string(StatusRowsText) + "LONG,LONGS,1,1,,,100,10,5,,,,,,,,,,,,\n"
                                                                         "SOON,SOONS,1,1,,LATE_B,0.2,,5,,,,,,,,,,,,\n"
                                                                         "LATE_A,LATES,1,1,,,100,10,5,,,,,,,,,,,,\n"
                                                                         "LATE_B,LATES,2,1,,,100,10,3,,,,,,,,,,,,\n",
                                           true);
    for (const char* id : {"LONG", "SOON", "LATE_A"})
        ASSERT_TRUE(Give(hero, id));
    // Held here because the map drops this record during the next step, and its countdown is read
    // after that.
    const auto lateA = Held(hero, "LATES");
    Step(1, 0.25f);
    ASSERT_FALSE(Held(hero, "SOONS"));
    // The countdown starts at the row's delay: 5 - 0.25 = 4.75. Had the pass begun again after
    // SOON ended, LONG would stand at 4.5. Quarters are exact in a float, so exact comparison
    // works.
    EXPECT_EQ(Held(hero, "LONGS")->NowTriggerTime, 4.75f);
    EXPECT_EQ(lateA->NowTriggerTime, 5.0f) << "replaced before its turn";
    const auto lateB = Held(hero, "LATES");
    ASSERT_NE(lateB, lateA);
    EXPECT_EQ(lateB->StatusStaticID, "LATE_B");
    EXPECT_EQ(lateB->NowTriggerTime, 3.0f) << "given during the frame";
    // Three more frames take 0.75 off both: LONG goes from 4.75 to 4, LATE_B from 3 to 2.25.
    Step(3, 0.25f);
    EXPECT_EQ(Held(hero, "LONGS")->NowTriggerTime, 4.0f);
    EXPECT_EQ(lateB->NowTriggerTime, 2.25f);
    EXPECT_EQ(hero->CharacterData->HP, 1000) << "nothing ticked";
}

TEST_F(StatusControlTest, NothingTicksOrEndsWhileDead) {
    CharacterControl* source = MakeEnemy("Source");
    ASSERT_TRUE(Give(hero, "SHORT", source));
    hero->CharacterData->DirectSetHP(0);
    // 20 frames are 5 seconds, more than twice the period of SHORT, so its end time has long
    // passed when the fighter is looked at.
    Step(20, 0.25f);
    const auto held = Held(hero, "TICKS");
    ASSERT_TRUE(held) << "stacks left at death stay";
    EXPECT_FLOAT_EQ(held->NowTriggerTime, -9999.0f);
    // Being alive again is enough for the pass to resume, and the first frame finds the end time
    // gone by.
    hero->CharacterData->DirectSetHP(500);
    Step(1, 0.25f);
    EXPECT_FALSE(Held(hero, "TICKS")) << "ended once alive again";
}

// ---- shells ----

struct ShellCase {
    const char* name;
    const char* id;
    // Damage as positive numbers; the test turns each into a loss. They land one after another
    // with no frame between them.
    std::vector<std::int64_t> hits;
    std::int64_t hp;
    // Whether the shell is still in the map after one frame. A spent shell ends in the pass of a
    // frame, not at the moment of the hit.
    bool heldAfterAFrame;
};

class FighterShellTest : public StatusControlTest, public ::testing::WithParamInterface<ShellCase> {};

TEST_P(FighterShellTest, AbsorbsHitsAndEndsOnceUsedUp) {
    const ShellCase& c = GetParam();
    ASSERT_TRUE(Give(hero, c.id));
    for (const auto hit : c.hits)
        hero->CharacterData->AddHP(-hit, 0);
    // Read before the step, so it shows what the shell let through and nothing else.
    EXPECT_EQ(hero->CharacterData->HP, c.hp);
    Step(1, 0.25f);
    EXPECT_EQ(Held(hero, "SHELL") != nullptr, c.heldAfterAFrame) << "long before its end time";
}

// A hit of 150 on a shell of 100 lets 50 through, 1000 to 950; a hit of 60 leaves 40 in the shell.
// HIT2 counts hits whatever their size: two of 500 cost nothing, and the third, 300, goes through
// in full and leaves 700.
INSTANTIATE_TEST_SUITE_P(Shells, FighterShellTest,
                         ::testing::Values(ShellCase{"HpShellHitFor150PassesFifty", "HP100", {150}, 950, false},
                                           ShellCase{"HpShellPartlyUsedStays", "HP100", {60}, 1000, true},
                                           ShellCase{"HitShellAbsorbsTwoHits", "HIT2", {500, 500}, 1000, false},
                                           ShellCase{
                                               "HitShellLetsTheThirdThrough", "HIT2", {500, 500, 300}, 700, false},
                                           ShellCase{"HitShellWithAHitLeftStays", "HIT2", {500}, 1000, true}),
                         [](const auto& p) { return std::string(p.param.name); });

// ---- reactions and the receiver's bonus skills ----

TEST_F(StatusControlTest, ADazeSwitchesTheDizzyStateAndRollsTheReceiversBonusSkills) {
    // Gives the new fighter attributes that name a bonus skill. STILL is listed again because the
    // source is made from it after this load.
    Game::AttributeStaticData::InitStaticData("ID,MAX_HP,BONUS_SKILL\nDAZED,1000,ON_DAZE\nSTILL,1000,\n", true);
    // ON_DAZE has probability 1, so the roll cannot fail, a cooldown of 5 seconds, and two
    // statuses to give: MARK, a buff, and BAD, which is not one.
    Game::BonusSkillStaticData::InitStaticData("ID,CONDITION,TYPE,GENRE,StackTypeID,PROBABILITY,STATUS,TriggerCDTime\n"
                                               "ON_DAZE,3,,,,1,MARK-BAD,5\n",
                                               true);
    CharacterControl* dazed = MakeReadyFighter("Dazed", "DAZED");
    CharacterControl* source = MakeEnemy("Source");
    Step(1, 0.25f); // the skill runner starts (and clears its cooldowns) before the first frame
    ASSERT_TRUE(Give(dazed, "DAZE", source));
    EXPECT_TRUE(AnimatorOf(dazed)->GetBool("DizzyDirect"));
    EXPECT_FALSE(dazed->CharacterStatusControl->CanMove());
    EXPECT_EQ(Stacks(dazed, "MARKS"), 1) << "a buff goes to the receiver";
    EXPECT_EQ(Stacks(source, "BADS"), 1) << "a debuff goes to the status's source";
    // For the debuff thrown back the roles turn round: the dazed fighter is now the giver.
    EXPECT_EQ(Held(source, "BADS")->SourceCharacter.Get(), dazed);

    // DAZE lasts 1 second and the loop allows 2. It has to leave early, because the second daze
    // below must fall within the 5 second cooldown.
    for (int frame = 0; frame < 8 && Held(dazed, "DAZES"); ++frame)
        Step(1, 0.25f);
    EXPECT_FALSE(AnimatorOf(dazed)->GetBool("DizzyDirect")) << "switched off when the daze ends";
    EXPECT_TRUE(dazed->CharacterStatusControl->CanMove());
    ASSERT_TRUE(Give(dazed, "DAZE", source));
    // MARK has room for many stacks, so a second roll would show as 2.
    EXPECT_EQ(Stacks(dazed, "MARKS"), 1) << "the bonus skill is on its cooldown";
}

class TintTest : public StatusControlTest, public ::testing::WithParamInterface<const char*> {};

// ICE has animation limit type 2 and IRON type 4; both hold the tint through the same flag, which
// must drop again when the status is removed by its id.
TEST_P(TintTest, FreezeAndPowerBodyHoldTheFlashTintUntilTheStatusEnds) {
    auto* flash = hero->gameObject().AddComponent<Game::FlashControl>();
    ASSERT_TRUE(Give(hero, GetParam()));
    EXPECT_TRUE(flash->IsChangeColor);
    hero->CharacterStatusControl->RemoveStatus(std::string(GetParam()));
    EXPECT_FALSE(flash->IsChangeColor) << "the fighter's look is reset";
}

INSTANTIATE_TEST_SUITE_P(Tints, TintTest, ::testing::Values("ICE", "IRON"));

// ---- push-back ----

struct PushCase {
    const char* name;
    const char* id;
    // When false the status is given with a null source, which leaves no direction to push in.
    bool withSource;
    bool pushed;
};

class PushBackTest : public StatusControlTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(PushBackTest, PushesTheCarrierAwayFromTheSourceAlongTheGround) {
    CharacterControl* source = MakeEnemy("Source");
    // The source stands to the side and also five units up, so a direction taken with the height
    // included would point mostly downwards instead of along the ground.
    source->transform().localPosition = {-1, 5, 0};
    const eng::Vector3 start = hero->transform().position();
    ASSERT_TRUE(Give(hero, GetParam().id, GetParam().withSource ? source : nullptr));
    // One second in frames of 0.25, which is also the trigger time of PUSH.
    Step(4, 0.25f);
    const eng::Vector3 moved = hero->transform().position() - start;
    // One comparison serves both outcomes: more than one unit along x counts as pushed. The z
    // check then shows that there is no drift to the side.
    EXPECT_EQ(moved.x > 1.0f, GetParam().pushed) << moved.x;
    EXPECT_NEAR(moved.z, 0.0f, 1e-3);
}

// PUSH_BAD has the text "far" where PUSH has 6. Such a value must leave the fighter where it is,
// though the status itself is accepted.
INSTANTIATE_TEST_SUITE_P(Pushes, PushBackTest,
                         ::testing::Values(PushCase{"AwayFromTheSource", "PUSH", true, true},
                                           PushCase{"NotWithoutASource", "PUSH", false, false},
                                           PushCase{"NotWithAValueThatIsNoNumber", "PUSH_BAD", true, false}),
                         [](const auto& p) { return std::string(p.param.name); });

// ---- acceptance ----

TEST_F(StatusControlTest, AnInvincibleFighterRefusesDebuffsSilentlyButTakesBuffs) {
    // The display has to be there for the last check to mean something: without one, no text could
    // have appeared anyway.
    Game::BattleHUDControl* hud = AddDisplay();
    CharacterControl* source = MakeEnemy("Source");
    // Holds a point on the clock and not a length of time, hence the current time plus 10.
    hero->CharacterAnimatorControl()->InvincibilityTime = static_cast<float>(eng::Time::time()) + 10;
    EXPECT_FALSE(Give(hero, "BAD8", source));
    EXPECT_FALSE(Held(hero, "BADS"));
    EXPECT_TRUE(Give(hero, "GOOD", source));
    EXPECT_TRUE(Held(hero, "GOODS"));
    EXPECT_TRUE(HitTexts(hud).empty()) << "no notice";
}

TEST_F(StatusControlTest, AnImmunePlayerIsShownTheNoticeAndAMissingRowIsLogged) {
    Game::BattleHUDControl* hud = AddDisplay();
    CharacterControl* source = MakeEnemy("Source");
    // Points the hero at one of the character rows loaded by the fixture.
    hero->CharacterData->StaticID = "9001";
    // The resistance type of WARD is 8, the same as the type of BAD8, so the debuff is refused.
    // Unlike the refusal by invincibility, this one shows a text.
    ASSERT_TRUE(Give(hero, "WARD"));
    EXPECT_FALSE(Give(hero, "BAD8", source));
    EXPECT_FALSE(Held(hero, "BADS"));
    EXPECT_EQ(HitTexts(hud).size(), 1u);

    // Begins after the refusal above, so the message found is from the give that follows. The two
    // blanks in a row belong to the message.
    eng::log::Capture log;
    EXPECT_FALSE(Give(hero, "MISSING"));
    EXPECT_TRUE(log.HasError("not exist  Status ID :MISSING"));
}

TEST_F(StatusControlTest, AHealingStatusShowsItsHealAndItsText) {
    Game::BattleHUDControl* hud = AddDisplay();
    Game::StatusStaticData::InitStaticData("ID,STACK_TYPE,HealHPRate,ShowText,PERIOD\n"
                                           "MEND,MENDS,0.5,UI_Status_Mend,10\n"
                                           "NUDGE,NUDGES,0.0001,,10\n",
                                           true);
    hero->CharacterData->DirectSetHP(500);
    // 0.0001 of 1000 HP is 0.1, which is too small a change to be shown as a number, and the row
    // has no text to show either.
    ASSERT_TRUE(Give(hero, "NUDGE"));
    EXPECT_TRUE(HitTexts(hud).empty()) << "no number for a change of 1 or less";
    ASSERT_TRUE(Give(hero, "MEND"));
    EXPECT_EQ(hero->CharacterData->HP, 1000);
    // MEND heals 0.5 of 1000, which is 500. The number comes first and the row's text after it.
    EXPECT_EQ(HitTexts(hud), (std::vector<std::string>{"500", "UI_Status_Mend"}));
}

TEST_F(StatusControlTest, AnAcceptedStatusIsCountedAndGetsItsEndTime) {
    stage->MainPlayerControl.Reset(hero);
    stage->StageMissionControl = std::make_shared<Game::StageMissionControl>();
    CharacterControl* enemy = MakeEnemy("Enemy");
    const double now = eng::Time::time();
    // The same debuff goes to one fighter of each side. A count of 1 in both maps shows that a
    // debuff on the enemy and one on the main player are counted apart.
    ASSERT_TRUE(Give(enemy, "BAD"));
    ASSERT_TRUE(Give(hero, "BAD"));
    // The end time is the time of the give plus the row's period of 10 seconds.
    EXPECT_NEAR(Held(hero, "BADS")->EndTime, now + 10, 1e-4);
    EXPECT_EQ(stage->StageMissionControl->DebuffOnEnemyMap["BAD"], 1);
    EXPECT_EQ(stage->StageMissionControl->DebuffMap["BAD"], 1);
}

TEST_F(StatusControlTest, WithoutABattleStageAnAcceptedStatusIsNotApplied) {
    eng::Destroy(stage->gameObject());
    // The destroyed stage is gone once a frame has run; from here on the fixture's stage pointer
    // must not be used.
    Step(1);
    CharacterControl* lone = MakeReadyFighter("Lone", "STILL");
    // Accepted, yet the map stays empty. A caller cannot take a true result as proof that the
    // status is held.
    EXPECT_TRUE(Give(lone, "GOOD"));
    EXPECT_FALSE(Held(lone, "GOODS"));
}

TEST_F(StatusControlTest, AStatusSentToTheRoomCarriesItsSecondsLeft) {
    // The status control reaches the room through two links, from the fighter to its net character
    // and from there to the net status part. Both have to be set before a status is given.
    auto* link = hero->gameObject().AddComponent<Game::GNetCharacter>();
    auto* net = hero->gameObject().AddComponent<Game::GNetStatusCharacter>();
    link->NetStatusCharacter.Reset(net);
    hero->GNetCharacter.Reset(link);
    ASSERT_TRUE(hero->CharacterStatusControl->AddStatusWithNetSync(std::make_shared<StatusData>(nullptr, "GOOD", "")));
    EXPECT_FALSE(hero->CharacterStatusControl->AddStatusWithNetSync(std::make_shared<StatusData>(nullptr, "NO", "")));
    // The unknown id "NO" is refused and must not be sent, so there is one package for two gives.
    ASSERT_EQ(net->StatusPackage.size(), 1u);
    // The held record keeps its end time as a point on the clock, while the package carries the 10
    // seconds that remain.
    EXPECT_NE(net->StatusPackage[0].find("\"EndTime\":10"), std::string::npos) << net->StatusPackage[0];
}

// ---- model swap ----

TEST_F(StatusControlTest, AModelSwapLastsAsLongAsItsStatus) {
    // The fewest parts a model needs here to work as a fighter. Both rows use it, under paths made
    // of "Player/" and the row's model name.
    const std::string fighter = R"({"name": "Model", "components": [{"type": "CharacterSkillControl"},
        {"type": "CharacterStatusControl"}, {"type": "CharacterAnimatorControl"}, {"type": "CharacterBody"},
        {"type": "CharacterControl"}]})";
    eng::Resources::AddDocument("Player/P9001", fighter);
    eng::Resources::AddDocument("Player/P9002", fighter);
    // Names the row the fighter must come back to when the status ends.
    hero->CharacterData->StaticID = "9001";
    const auto data = hero->CharacterData;
    // Turns empty when the old model is destroyed, whereas the plain hero pointer keeps its stale
    // address and must not be read after the swap.
    eng::Ref<CharacterControl> own(hero);
    stage->MainPlayerControl.Reset(hero);
    ASSERT_TRUE(Give(hero, "SWAP"));
    // A new fighter under the old name is not enough: its control must also hold the character
    // row, since the checks below read through that pointer.
    const auto changed = [&] {
        CharacterControl* now = stage->CharacterMap.Find("Hero");
        return now && now != own.Get() && now->CharacterStatusControl &&
               now->CharacterStatusControl->ChangeCharacterStaticData;
    };
    ASSERT_TRUE(StepUntil(changed, 30));
    CharacterControl* swapped = stage->CharacterMap.Find("Hero");
    EXPECT_EQ(swapped->CharacterStatusControl->ChangeCharacterStaticData->ID, "9002");
    // The same object and not a copy. The status that ends the swap lives in this data, so it has
    // to move to the new model.
    EXPECT_EQ(swapped->CharacterData, data) << "the same battle data, statuses and all";
    EXPECT_EQ(stage->MainPlayerControl.Get(), swapped);
    EXPECT_FALSE(own) << "the old model is gone";
    EXPECT_TRUE(Held(swapped, "FORM"));

    eng::Ref<CharacterControl> middle(swapped);
    // SWAP lasts 1 second; 40 frames allow 10. The reference turning empty marks the moment when
    // the second model is gone.
    for (int frame = 0; frame < 40 && middle; ++frame)
        Step(1, 0.25f);
    EXPECT_FALSE(middle) << "changed back when the status ended";
    CharacterControl* back = stage->CharacterMap.Find("Hero");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->CharacterData, data);
    ASSERT_TRUE(back->CharacterStatusControl->ChangeCharacterStaticData);
    EXPECT_EQ(back->CharacterStatusControl->ChangeCharacterStaticData->ID, "9001") << "back in its own row";
    EXPECT_FALSE(Held(back, "FORM"));
}

// ---- auras ----

TEST_F(StatusControlTest, AnAuraGivesBuffsToItsCampInRangeAndDebuffsOnlyToOthers) {
    CharacterControl* near = MakeReadyFighter("Near", "STILL");
    CharacterControl* far = MakeReadyFighter("Far", "STILL");
    CharacterControl* enemy = MakeEnemy("Enemy");
    // With a range of 5, a distance of 3 is inside and 10 outside; the enemy at 2 is inside, so
    // its camp decides what it gets.
    near->transform().localPosition = {3, 0, 0};
    far->transform().localPosition = {10, 0, 0};
    enemy->transform().localPosition = {0, 0, 2};
    ASSERT_TRUE(Give(hero, "AURA"));
    // The aura spreads in the frame's pass, so one frame is needed before the others hold
    // anything.
    Step(1, 0.25f);
    EXPECT_TRUE(Held(hero, "UP")) << "the carrier takes its own aura's buff";
    EXPECT_FALSE(Held(hero, "DOWN")) << "never its debuff";
    EXPECT_TRUE(Held(near, "UP"));
    EXPECT_FALSE(Held(near, "DOWN"));
    EXPECT_FALSE(Held(far, "UP")) << "out of range";
    EXPECT_TRUE(Held(enemy, "DOWN"));
    EXPECT_FALSE(Held(enemy, "UP"));
    // The giver is the fighter that carries the aura, which credits the debuff to it.
    EXPECT_EQ(Held(enemy, "DOWN")->SourceCharacter.Get(), hero);
}

TEST_F(StatusControlTest, AnInvisibleOrDeadFighterGetsNoAura) {
    CharacterControl* hidden = MakeReadyFighter("Hidden", "STILL");
    CharacterControl* dead = MakeReadyFighter("Dead", "STILL");
    // Both are of the hero's camp and are not moved away, so being hidden or dead is what must
    // keep the buff from them.
    hidden->SetVisible(false);
    dead->CharacterData->DirectSetHP(0);
    ASSERT_TRUE(Give(hero, "AURA"));
    Step(1, 0.25f);
    EXPECT_FALSE(Held(hidden, "UP"));
    EXPECT_FALSE(Held(dead, "UP"));
}

// ---- effects ----

class StatusEffectTest : public StatusControlTest {
protected:
    // Effects are loaded by name from under "Effect/", so both documents must exist before a
    // status that shows them is given. The pet is a bare object that serves as parent for the
    // second effect.
    StatusEffectTest() {
        eng::GameObject::Create("Canvas")->AddComponent<Game::CanvasControl>();
        eng::Resources::AddDocument("Effect/Glow", R"({"name": "Glow", "components": [{"type": "EffectControl"}]})");
        eng::Resources::AddDocument("Effect/Sparkle",
                                    R"({"name": "Sparkle", "components": [{"type": "EffectControl"}]})");
        pet = eng::GameObject::Create("Pet");
        hero->PetControlObject.Reset(pet);
    }
    // The effect maps are keyed by stack type too, hence "FXS" and not "FX". Null stands both for
    // no entry and for an entry whose object is gone.
    eng::GameObject* Kept(const std::map<std::string, eng::Ref<eng::GameObject>>& map) {
        const auto it = map.find("FXS");
        return it == map.end() ? nullptr : it->second.Get();
    }
    eng::GameObject* pet = nullptr;
};

TEST_F(StatusEffectTest, ShowsTheStatusAndPetEffectsAndRemovesBothWithTheStatus) {
    ASSERT_TRUE(Give(hero, "FX"));
    Game::CharacterStatusControl& control = *hero->CharacterStatusControl;
    // The effects arrive some frames after the give and not necessarily together, so this waits
    // for both.
    ASSERT_TRUE(StepUntil([&] { return Kept(control.EffectMap) && Kept(control.FairyEffectMap); }, 30));
    eng::Ref<eng::GameObject> glow(Kept(control.EffectMap));
    eng::Ref<eng::GameObject> sparkle(Kept(control.FairyEffectMap));
    EXPECT_EQ(glow->transform().parent(), &hero->transform());
    EXPECT_EQ(sparkle->transform().parent(), &pet->transform());
    control.RemoveStatus(std::string("FX"));
    // The removed effects are destroyed by the time a frame has run, so the references are read
    // after it.
    Step(1);
    EXPECT_FALSE(glow) << "the status effect goes with the status";
    EXPECT_FALSE(sparkle) << "and so does the pet's";
}

// A status of another row that only gains the held record a stack shows the held record's effect, not its own,
// whether it was given as a record or as a row of the status table (as hits give them).
class StackEffectTest : public StatusEffectTest, public ::testing::WithParamInterface<bool> {};

// GLOW3 and SPARK3 share stack type and level and have room for three stacks, so SPARK3 raises the
// count to 2 and its own record is not kept. Its effect name must not be used either.
TEST_P(StackEffectTest, AStackGainedFromAnotherRowShowsTheHeldRecordsEffect) {
    ASSERT_TRUE(Give(hero, "GLOW3"));
    if (GetParam())
        ASSERT_TRUE(hero->CharacterStatusControl->AddStatusNoNetSync(Game::StatusStaticData::GetStaticData("SPARK3"),
                                                                     nullptr, nullptr));
    else
        ASSERT_TRUE(Give(hero, "SPARK3"));
    const auto held = Held(hero, "GLOWS");
    ASSERT_TRUE(held);
    EXPECT_EQ(held->StatusStaticID, "GLOW3");
    EXPECT_EQ(held->StackCount, 2);
    Game::CharacterStatusControl& control = *hero->CharacterStatusControl;
    // A lookup of its own, because Kept reads the entry for "FXS".
    const auto kept = [&control]() -> eng::GameObject* {
        const auto it = control.EffectMap.find("GLOWS");
        return it == control.EffectMap.end() ? nullptr : it->second.Get();
    };
    ASSERT_TRUE(StepUntil([&] { return kept() != nullptr; }, 30));
    // Leaves time for a second effect: one loaded late for SPARK3 would have replaced the first by
    // now.
    Step(5);
    ASSERT_TRUE(kept());
    EXPECT_NE(kept()->name().find("Glow"), std::string::npos) << kept()->name();
    EXPECT_EQ(kept()->name().find("Sparkle"), std::string::npos) << kept()->name();
}

INSTANTIATE_TEST_SUITE_P(Givers, StackEffectTest, ::testing::Values(false, true),
                         [](const auto& p) { return std::string(p.param ? "AsARow" : "AsARecord"); });

TEST_F(StatusEffectTest, WithEffectsSwitchedOffTheStatusAppliesWithoutEffects) {
    Game::CustomSetting().SetIsShowEffect(false);
    ASSERT_TRUE(Give(hero, "FX"));
    Step(10);
    // The status itself has to be held, or the empty effect maps would prove nothing.
    EXPECT_TRUE(Held(hero, "FXS"));
    EXPECT_TRUE(hero->CharacterStatusControl->EffectMap.empty());
    EXPECT_TRUE(hero->CharacterStatusControl->FairyEffectMap.empty());
}

struct LoadOrderCase {
    const char* name;
    // Which of the two loads is delivered first.
    bool fairyFirst;
    // When true the status is removed before either load arrives, so both come in for a record
    // that is no longer held.
    bool endedBeforeReady;
};

class EffectLoadOrderTest : public StatusEffectTest, public ::testing::WithParamInterface<LoadOrderCase> {};

TEST_P(EffectLoadOrderTest, NeitherEffectOutlivesTheStatusWhicheverLoadsFirst) {
    // Effects off, so that only the loads this test delivers arrive.
    Game::CustomSetting().SetIsShowEffect(false);
    ASSERT_TRUE(Give(hero, "FX"));
    Game::CharacterStatusControl& control = *hero->CharacterStatusControl;
    // Keeps the record alive after its removal, as a load still under way would have to, so it can
    // be handed to both callbacks.
    const auto status = Held(hero, "FXS");
    if (GetParam().endedBeforeReady) control.RemoveStatus(status);
    // Stand in for the loaded effects, placed under the parents the effects have in play: the
    // fighter and its pet.
    eng::Ref<eng::GameObject> glow(eng::GameObject::Create("Glow", &hero->gameObject()));
    eng::Ref<eng::GameObject> sparkle(eng::GameObject::Create("Sparkle", pet));
    if (GetParam().fairyFirst) control.OnFairyEffectReady(status, sparkle.Get());
    control.OnStatusEffectReady(status, glow.Get());
    if (!GetParam().fairyFirst) control.OnFairyEffectReady(status, sparkle.Get());
    if (!GetParam().endedBeforeReady) {
        // With the status still held, each load must land in its own map in either order, and the
        // removal below must find both.
        EXPECT_EQ(Kept(control.EffectMap), glow.Get());
        EXPECT_EQ(Kept(control.FairyEffectMap), sparkle.Get());
        control.RemoveStatus(status);
    }
    Step(1);
    EXPECT_FALSE(glow);
    EXPECT_FALSE(sparkle);
    // The entries must go along with the objects. In the late case this also shows that an effect
    // arriving for an ended status is destroyed and leaves no entry behind.
    EXPECT_TRUE(control.EffectMap.empty());
    EXPECT_TRUE(control.FairyEffectMap.empty());
}

INSTANTIATE_TEST_SUITE_P(Orders, EffectLoadOrderTest,
                         ::testing::Values(LoadOrderCase{"StatusEffectFirst", false, false},
                                           LoadOrderCase{"PetEffectFirst", true, false},
                                           LoadOrderCase{"StatusEndedBeforeEitherArrived", false, true}),
                         [](const auto& p) { return std::string(p.param.name); });

} // namespace
