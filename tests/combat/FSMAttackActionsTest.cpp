/*
 * Measures how long attack, power-up and pet actions keep an AI state busy and which skill they
 * cast. The fixture puts one action in front of a long scripted action named "After", so the first
 * "After" in the log marks the moment the measured action ended. Time is counted in 0.05 s frames,
 * either from the start of the run or from the accepted cast. Starting a state costs some frames
 * too, so tests that measure retries first take that cost with Overhead and subtract it. The log
 * and the fighter's current skill outlive a run, so tests with several runs clear them in between.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "AIFixture.h"
#include "character/data/CharacterStaticData.h"
#include "combat/CharacterSkillControl.h"
#include "combat/CharacterStatusControl.h"
#include "combat/FSMAttackActions.h"
#include "combat/UseSkillInfo.h"
#include "combat/data/SkillStaticData.h"
#include "combat/data/StatusStaticData.h"
#include "items/data/ItemData.h"
#include "presentation/PetFollowControl.h"
#include "rooms/GNetCharacter.h"
#include "rooms/GNetSkillCharacter.h"

namespace {

using combat_test::AITest;
using combat_test::ScriptAction;
using Game::AttackFSMAction;
using Game::CampEnum;
using Type = Game::CharacterSkillControl::CooldownTimeType;

// A grunt at the origin facing +z whose machine runs one attack and then a long idle action ("After"). Skills:
// LONG fires the 2 s clip "victor" and lasts 5 s, SHORT fires a 0.6 s clip for 0.3 s, GHOST names a missing clip.
class AttackActionTest : public AITest {
protected:
    AttackActionTest() {
        Game::SkillStaticData::InitStaticData("ID,ANIMATON_FIRE,CAST_TIME,USING_TIME,CD_TIME\n"
                                              "LONG,victor,0,5,0\n"
                                              "SHORT,p1001_atk1,0,0.3,0\n"
                                              "GHOST,no_such_clip,0,5,0\n",
                                              true);
        machine = std::make_shared<Game::AIStateContainer>();
        // Keeps the target in the hands of the tests, which set it through SetTarget or leave it
        // out.
        machine->AutoTarget = false;
        idle = State(*machine, "Idle");
        machine->DefaultState = idle.get();
        grunt = Fighter("Grunt", CampEnum::ENEMY_CAMP, {}, true);
        // An attack's SkillIndex picks from this list: 0 is LONG, 1 is SHORT, 2 is GHOST, and a
        // number past the end, such as 77, finds no skill.
        grunt->CharacterData->SetSkillHotKeyList({"LONG", "SHORT", "GHOST"});
        runner = Runner(*grunt, machine);
        runner->StartAI();
        Step();
    }

    // Makes the attack current, followed by the idle action.
    void Run(std::shared_ptr<Game::FSMAction> action) {
        // Each call adds a fresh state, so one test can run several actions one after the other.
        // The state has no transfers, so the machine stays in it while After runs.
        auto attack = State(*machine, "Attack");
        attack->Actions = {std::move(action), std::make_shared<ScriptAction>("After", log, 1000.0f)};
        runner->ChangeState(attack.get());
    }
    static std::shared_ptr<AttackFSMAction> Attack(int index) {
        auto attack = std::make_shared<AttackFSMAction>();
        attack->SkillIndex = index;
        return attack;
    }
    // Looks for the exact entry "After", which the scripted action writes when it starts;
    // "After.change" from an earlier run does not match.
    bool Ended() const { return std::find(log.begin(), log.end(), "After") != log.end(); }
    // Seconds stepped (0.05 s frames) until the idle action starts, counted from the start or, with fromCast, from
    // the accepted cast; -1 when it did not end within the limit.
    float SecondsUntilEnded(float limit, bool fromCast = false) {
        // With fromCast a negative start means that no cast was seen yet; otherwise start is 0 and
        // castId is left alone.
        float start = fromCast ? -1.0f : 0.0f;
        for (float t = 0; t <= limit; t += 0.05f) {
            if (start < 0 && grunt->CharacterSkillControl->NowUseSkillInfo) {
                // Taken at the first frame with a skill in use. If the cast shows at 0.10 s and
                // After starts at 1.15 s, the result is 1.05. A skill left over from an earlier
                // run would be taken for the new cast.
                start = t;
                castId = grunt->CharacterSkillControl->NowUseSkillInfo->SkillID;
            }
            // Tested before stepping, so an action that has already ended gives 0. An end without
            // any cast gives -1 when counting from the cast.
            if (Ended()) return start < 0 ? -1.0f : t - start;
            Step(1, 0.05f);
        }
        return -1;
    }
    // The start and hand-over cost of an attack that ends at once (no skill row).
    float Overhead() {
        Run(Attack(77));
        const float seconds = SecondsUntilEnded(2);
        // Removes this run's "After", or the next measurement would end at its first look.
        log.clear();
        return seconds;
    }
    eng::Vector3 CastDirection() const {
        // Without a skill in use the result is the zero vector, which matches none of the expected
        // unit directions.
        const auto& info = grunt->CharacterSkillControl->NowUseSkillInfo;
        return info ? info->Direction : eng::Vector3{};
    }

    std::shared_ptr<Game::AIStateContainer> machine;
    std::shared_ptr<Game::AIState> idle;
    Game::CharacterControl* grunt = nullptr;
    Game::FSMAIControl* runner = nullptr;
    std::string castId;
};

struct AttackTimingCase {
    const char* name;
    int index;
    // A value of 0 or more is a share of the fire clip, or plain seconds when the clip is missing;
    // -1 waits for the skill to finish.
    float force;
    float endsFrom; // the action is still running before this
    float endsBy;   // and has ended by this
};

class AttackTimingTest : public AttackActionTest, public ::testing::WithParamInterface<AttackTimingCase> {};

TEST_P(AttackTimingTest, TheActionLastsTheForcedShareOfTheFireClipOrTheSkill) {
    const AttackTimingCase& c = GetParam();
    runner->SetTarget(Fighter("Hero", CampEnum::PLAYER_CAMP, {0, 0, 3}));
    auto attack = Attack(c.index);
    attack->ForceUsingTime = c.force;
    Run(attack);

    // The limit of 8 s leaves room for the 5 s skill. An attack that never casts gives -1 and
    // fails the lower bound.
    const float ended = SecondsUntilEnded(8, true);
    const std::vector<std::string> ids{"LONG", "SHORT", "GHOST"};
    EXPECT_EQ(castId, ids[c.index]) << c.name;
    EXPECT_GE(ended, c.endsFrom) << c.name;
    EXPECT_LE(ended, c.endsBy) << c.name;
}

// Each lower bound lies one 0.05 s frame below the nominal time: 0.5 of the 2 s clip is 1 s, so
// 0.95; GHOST has no clip, so 0.5 s gives 0.45; the full skills last 5 s and 0.3 s, so 4.95 and
// 0.25. Tests are named by index because these names hold spaces and punctuation, which test names
// do not allow.
INSTANTIATE_TEST_SUITE_P(Timings, AttackTimingTest,
                         ::testing::Values(AttackTimingCase{"half of a 2 s clip", 0, 0.5f, 0.95f, 1.2f},
                                           AttackTimingCase{"no clip: the value in seconds", 2, 0.5f, 0.45f, 0.7f},
                                           AttackTimingCase{"waits the skill out", 0, -1, 4.95f, 5.5f},
                                           AttackTimingCase{"a short skill ends early", 1, -1, 0.25f, 1.5f}),
                         [](const auto& param) { return "Case" + std::to_string(param.index); });

struct AttackAimCase {
    const char* name;
    bool face;
    // Degrees around the vertical axis: 90 turns +z to +x, and -90 turns +x back to +z.
    float rotation;
    bool target;
    eng::Vector3 expected;
};

class AttackAimTest : public AttackActionTest, public ::testing::WithParamInterface<AttackAimCase> {};

TEST_P(AttackAimTest, CastsAtTheTargetOrAlongTheFacingTurnedByTheAttackRotation) {
    const AttackAimCase& c = GetParam();
    if (c.target) runner->SetTarget(Fighter("Hero", CampEnum::PLAYER_CAMP, {4, 0, 0}));
    auto attack = Attack(1);
    attack->IsFaceToTarget = c.face;
    attack->AttackRotation = c.rotation;
    // A tenth of the 0.6 s clip is 0.06 s, so the action ends while the 0.3 s skill is still in
    // use and its direction can be read.
    attack->ForceUsingTime = 0.1f;
    Run(attack);
    ASSERT_GE(SecondsUntilEnded(4, true), 0) << c.name;
    const eng::Vector3 cast = CastDirection();
    EXPECT_NEAR(cast.x, c.expected.x, 0.02f) << c.name;
    EXPECT_NEAR(cast.z, c.expected.z, 0.02f) << c.name;
}

// The target stands on +x and the grunt faces +z. In the third case the facing +z turned by 90
// gives +x; in the last the direction to the target, +x, turned by -90 gives +z.
INSTANTIATE_TEST_SUITE_P(Aims, AttackAimTest,
                         ::testing::Values(AttackAimCase{"faces the target", true, 0, true, {1, 0, 0}},
                                           AttackAimCase{"facing, no target", true, 0, false, {0, 0, 1}},
                                           AttackAimCase{"sideways without turning", false, 90, true, {1, 0, 0}},
                                           AttackAimCase{"target and rotation", true, -90, true, {0, 0, 1}}));

TEST_F(AttackActionTest, RefusedCastsRetryUntilTheFrameCountedTimeOutOrTheTargetIsGone) {
    // The cooldown of 100 outlasts the test, so once it is started below each cast of SHORT is
    // refused.
    Game::SkillStaticData::InitStaticData("ID,ANIMATON_FIRE,USING_TIME,CD_TIME\nSHORT,p1001_atk1,0.3,100\n", true);
    grunt->CharacterSkillControl->SetSkillCDTime(Type::Skill, "SHORT");
    runner->SetTarget(Fighter("Hero", CampEnum::PLAYER_CAMP, {0, 0, 3}));
    const float overhead = Overhead();
    auto attack = Attack(1);
    attack->TimeOut = 0.2f; // one 0.05 s frame per 0.1 s retry: five retries
    Run(attack);
    log.clear();

    // Five retries 0.1 s apart take 0.5 s, which lies inside the window once the start cost is
    // taken off.
    const float ended = SecondsUntilEnded(3) - overhead;
    EXPECT_GE(ended, 0.45f) << "counted in seconds it would end after three retries";
    EXPECT_LE(ended, 0.7f);
    EXPECT_EQ(grunt->CharacterSkillControl->NowUseSkillInfo, nullptr);

    runner->SetTarget(nullptr);
    // At 0.05 per 0.1 s retry this time-out would take about 20 s, far past the 3 s limit, so an
    // early end must come from the missing target.
    attack->TimeOut = 10;
    Run(attack);
    // The first run left "After" in the log, which would end this measurement at once.
    log.clear();
    const float alone = SecondsUntilEnded(3) - overhead;
    EXPECT_GE(alone, 0.05f);
    EXPECT_LE(alone, 0.25f) << "without a target one retry interval ends it";
}

TEST_F(AttackActionTest, EndsAtOnceWithoutTheNeededTargetOrASkill) {
    struct Case {
        const char* name;
        int index;
        bool needTarget;
        bool deadTarget;
    };
    // The first case has a living target, so the missing skill alone ends it; the second has a
    // usable skill, so the dead target does.
    for (const Case& c : std::vector<Case>{{"no skill row", 77, false, false}, {"dead target", 1, true, true}}) {
        log.clear();
        Game::CharacterControl* hero = Fighter("Hero", CampEnum::PLAYER_CAMP, {0, 0, 3});
        if (c.deadTarget) hero->CharacterData->DirectSetHP(0);
        runner->SetTarget(hero);
        auto attack = Attack(c.index);
        attack->NeedTarget = c.needTarget;
        Run(attack);
        log.clear();
        // The result is -1 when the action is still running after 0.3 s, so 0 or more means that
        // it ended in time.
        EXPECT_GE(SecondsUntilEnded(0.3f), 0) << c.name;
        EXPECT_EQ(grunt->CharacterSkillControl->NowUseSkillInfo, nullptr) << c.name;
    }
}

TEST_F(AttackActionTest, PowerValueGoesToTheTargetAndNoTargetEndsAtOnce) {
    auto power = std::make_shared<Game::PowerUpAction>();
    power->AddPowerUpValue = 30;
    // Serves as an upper bound here and is not subtracted: an action that ends in its first step
    // takes no longer than an attack without a skill.
    const float overhead = Overhead();
    Run(power);
    log.clear();
    EXPECT_LE(SecondsUntilEnded(1), overhead) << "the power action ends in its first step";

    auto pet = std::make_shared<Game::PetSkillFSMAction>();
    // With a living target set, the missing pet is what ends the action.
    runner->SetTarget(Fighter("Hero", CampEnum::PLAYER_CAMP, {0, 0, 3}));
    Run(pet);
    log.clear();
    EXPECT_LE(SecondsUntilEnded(1), overhead) << "a fighter without a pet ends the pet action at once";
}

TEST_F(AttackActionTest, ThePowerUpSkillIsRetriedUntilItsCooldownEndsOrTheFrameCountedTimeOut) {
    // The power-up skill comes from the character row, so the grunt is pointed at row 9001 below
    // and no skill index is given.
    Game::CharacterStaticData::InitStaticData("ID,MODEL_NAME,ATTRIBUTE_ID,PowerUpSkill\n9001,P9001,STILL,SHORT\n",
                                              true);
    Game::SkillStaticData::InitStaticData("ID,ANIMATON_FIRE,USING_TIME,CD_TIME\nSHORT,p1001_atk1,0.3,0.6\n", true);
    grunt->CharacterData->StaticID = "9001";
    runner->SetTarget(Fighter("Hero", CampEnum::PLAYER_CAMP, {0, 0, 3}));
    const float overhead = Overhead();

    // Started after Overhead was measured, so that the 0.6 s cooldown does not run down during
    // that measurement.
    grunt->CharacterSkillControl->SetSkillCDTime(Type::Skill, "SHORT");
    auto power = std::make_shared<Game::PowerUpSkillFSMAction>();
    Run(power);
    log.clear();
    // Counted from the accepted cast, so the time spent retrying during the cooldown is left out.
    const float accepted = SecondsUntilEnded(3, true);
    EXPECT_EQ(castId, "SHORT");
    EXPECT_GE(accepted, 0.0f) << "accepted once the cooldown is over";
    EXPECT_LE(accepted, 0.2f) << "and ends a sweep after the accepted try";
    // Two seconds let the 0.3 s skill finish before the next part.
    Step(40, 0.05f);

    Game::SkillStaticData::InitStaticData("ID,ANIMATON_FIRE,USING_TIME,CD_TIME\nSHORT,p1001_atk1,0.3,100\n", true);
    grunt->CharacterSkillControl->SetSkillCDTime(Type::Skill, "SHORT");
    // Makes the last check of this test meaningful: a skill found there could come from nothing
    // but a new, accepted cast.
    grunt->CharacterSkillControl->NowUseSkillInfo = nullptr;
    power->TimeOut = 0.1f; // one 0.05 s frame per 0.1 s retry: three retries
    Run(power);
    log.clear();
    // Three retries 0.1 s apart take 0.3 s, inside the window of 0.25 to 0.45.
    const float gaveUp = SecondsUntilEnded(3) - overhead;
    EXPECT_GE(gaveUp, 0.25f);
    EXPECT_LE(gaveUp, 0.45f);
    EXPECT_EQ(grunt->CharacterSkillControl->NowUseSkillInfo, nullptr);
}

TEST_F(AttackActionTest, ARoomFightersPetSkillRunsWhenTheRoomAnswersAndALocalOneAtOnce) {
    // The two statuses differ in STACK_TYPE and last long, so the second joins the first and the
    // map grows from 1 to 2.
    Game::StatusStaticData::InitStaticData("ID,STACK_TYPE,PERIOD\nPETBUFF,A,100\nPETGUARD,B,100\n", true);
    grunt->CharacterData->EquipingPet = std::make_shared<Game::ItemData>();
    grunt->CharacterData->_PetSkillStatusID = "PETBUFF";
    eng::GameObject* pet = eng::GameObject::Create("Pet");
    pet->AddComponent<Game::PetFollowControl>()->SetMaster(&grunt->gameObject());
    grunt->PetControlObject.Reset(pet);
    runner->SetTarget(Fighter("Hero", CampEnum::PLAYER_CAMP, {0, 0, 3}));

    auto* link = grunt->gameObject().AddComponent<Game::GNetCharacter>();
    auto* room = grunt->gameObject().AddComponent<Game::GNetSkillCharacter>();
    // This reference is what makes the grunt a room fighter; adding the component is not enough.
    grunt->GNetCharacter.Reset(link);
    Run(std::make_shared<Game::PetSkillFSMAction>());
    log.clear();
    // The answer is given further down, so the action ends after sending its request and does not
    // wait for the room.
    EXPECT_GE(SecondsUntilEnded(1), 0);
    using Package = std::pair<std::string, int>;
    EXPECT_EQ(room->SentPackages, std::vector<Package>{Package("PSk", 1)});
    EXPECT_TRUE(grunt->CharacterData->StatusMap.empty()) << "nothing runs before the room answers";
    room->OnPetSkillAnswer();
    EXPECT_EQ(grunt->CharacterData->StatusMap.size(), 1u);

    // Takes the grunt out of the room while the room component stays attached, so its package list
    // can still show that nothing more was sent.
    grunt->GNetCharacter.Reset(nullptr);
    grunt->CharacterData->_PetSkillStatusID = "PETGUARD";
    Run(std::make_shared<Game::PetSkillFSMAction>());
    log.clear();
    EXPECT_GE(SecondsUntilEnded(1), 0);
    EXPECT_EQ(grunt->CharacterData->StatusMap.size(), 2u) << "outside a room the skill runs here";
    EXPECT_EQ(room->SentPackages.size(), 1u);
}

} // namespace
