/*
 * Moves a fighter through the repositioning, patrol and breakable-attack actions and checks where
 * it ends up and what it casts. The fixture starts one runner on an idle machine; Run then adds a
 * state with the action and an "After" action and switches the runner to it, so one test can run
 * several actions in turn. RunToEnd steps until "After" is logged or a limit passes. Operate swaps
 * in a fighter that cannot move, which is how the stuck cases are reached. The breakable tests
 * build on the same fixture with a level design and one attack skill.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "AIFixture.h"
#include "combat/CharacterSkillControl.h"
#include "combat/FSMAttackActions.h"
#include "combat/FSMPatrolActions.h"
#include "combat/UseSkillInfo.h"
#include "combat/data/SkillStaticData.h"
#include "engine/physics/BoxCollider.h"
#include "stage/BreakObjectControl.h"
#include "stage/LevelDesignControl.h"
#include "stage/WaveControl.h"

namespace {

using combat_test::AITest;
using combat_test::ScriptAction;
using Game::CampEnum;

// A grunt at the origin facing +z whose machine runs one action and then a long idle action ("After"). The
// attribute table adds "ROOTED", a fighter whose speeds are 0 (it steers but never gets anywhere). A floor holds
// them up.
class MoveActionTest : public AITest {
protected:
    MoveActionTest() {
        Game::AttributeStaticData::InitStaticData("ID,MAX_HP,HP_RECOVER,SPEED,Walk_Speed,Scale\n"
                                                  "STILL,1000,0,6,2,0\n"
                                                  "ROOTED,1000,0,0,0,0\n",
                                                  true);
        auto* floor = eng::GameObject::Create("Floor")->AddComponent<eng::BoxCollider>();
        floor->SetSize({200, 1, 200});
        // A box 1 high centred at -0.5 has its top at height 0, where the fighters stand.
        floor->transform().SetPosition({0, -0.5f, 0});
        grunt = Fighter("Grunt", CampEnum::ENEMY_CAMP, {}, true);
        runner = IdleRunner(*grunt, machine);
        Step();
    }

    void Run(std::shared_ptr<Game::FSMAction> action) {
        auto state = State(*machine, "Act" + std::to_string(machine->AIStates.size()));
        state->Actions = {std::move(action), std::make_shared<ScriptAction>("After", log, 1000.0f)};
        // The log is cleared after the switch, so neither an "After" from an earlier run nor
        // anything logged on leaving the old state counts as the end of this action.
        runner->ChangeState(state.get());
        log.clear();
    }
    bool Ended() const { return std::find(log.begin(), log.end(), "After") != log.end(); }
    bool RunToEnd(std::shared_ptr<Game::FSMAction> action, float limit = 3) {
        Run(std::move(action));
        for (float t = 0; t <= limit && !Ended(); t += 0.05f)
            Step(1, 0.05f);
        return Ended();
    }
    // A fighter of the data row that the grunt's runner operates instead.
    void Operate(const std::string& attribute) {
        // The first fighter stays on the stage; the runner and the grunt pointer both move to the
        // new one, so later assertions follow the fighter that is being operated.
        Game::CharacterControl* fighter = MakeFighter("Rooted");
        fighter->IsMonster = true;
        fighter->Init(Data(attribute), CampEnum::ENEMY_CAMP, true);
        runner->OperateCharacter.Reset(fighter);
        grunt = fighter;
    }

    std::shared_ptr<Game::AIStateContainer> machine;
    Game::CharacterControl* grunt = nullptr;
    Game::FSMAIControl* runner = nullptr;
};

TEST_F(MoveActionTest, ARepositionInTheWaveSpaceSpreadsWithinTheRandomDiff) {
    eng::GameObject* waveObject = eng::GameObject::Create("Wave");
    waveObject->transform().SetPosition({10, 0, 0});
    waveObject->transform().SetEulerAngles({0, 90, 0});
    grunt->WaveControl.Reset(waveObject->AddComponent<Game::WaveControl>());
    auto move = std::make_shared<Game::ChangePositionAction>();
    move->TargetPosition = {0, 0, 4}; // 4 ahead of the wave object, which faces +x: (14, 0, 0)
    // The offset from the wave turns with the wave object, but the spread lies on the world axes:
    // the first value bounds world x around 14 and the second bounds world z around 0. The third,
    // 9, widens neither.
    move->RandomDiff = {2, 3, 9};
    float widestX = 0;
    float widestZ = 0;
    for (int run = 0; run < 30; ++run) {
        ASSERT_TRUE(RunToEnd(move)) << run;
        const eng::Vector3 at = grunt->transform().position();
        ASSERT_LE(std::abs(at.x - 14), 2.001f) << run;
        ASSERT_LE(std::abs(at.z), 3.001f) << run;
        widestX = std::max(widestX, std::abs(at.x - 14));
        widestZ = std::max(widestZ, std::abs(at.z));
    }
    EXPECT_GT(widestZ, 2.0f) << "the depth spread is ±3, wider than the sideways ±2";
    EXPECT_GT(widestX, 0.5f);
}

// The order matters: both kinds of move are first run with nothing to refer to and must leave the
// fighter at (3, 0, 3). Only then is a main player set, and the same action object now takes the
// fighter to it.
TEST_F(MoveActionTest, WithoutAWaveOrAMainPlayerTheFighterStaysAndBesideThePlayerIsAheadOfIt) {
    grunt->transform().SetPosition({3, 0, 3});
    auto given = std::make_shared<Game::ChangePositionAction>();
    ASSERT_TRUE(RunToEnd(given));
    EXPECT_NEAR(grunt->transform().position().x, 3, 1e-3f);
    EXPECT_NEAR(grunt->transform().position().z, 3, 1e-3f);
    auto beside = std::make_shared<Game::ChangePositionAction>();
    beside->Type = Game::ChangePositionAction::ChangeType::BesidePlayer;
    ASSERT_TRUE(RunToEnd(beside));
    EXPECT_NEAR(grunt->transform().position().x, 3, 1e-3f);
    EXPECT_NEAR(grunt->transform().position().z, 3, 1e-3f);

    Game::CharacterControl* hero = Fighter("Hero", CampEnum::PLAYER_CAMP, {-5, 0, 0});
    stage->MainPlayerControl.Reset(hero);
    ASSERT_TRUE(RunToEnd(beside));
    const eng::Vector3 at = grunt->transform().position();
    EXPECT_NEAR(at.x, -5, 1e-3f);
    EXPECT_GE(at.z, 1.5f - 1e-3f) << "1.5 to 2 along the player's facing";
    EXPECT_LE(at.z, 2.0f + 1e-3f);
}

TEST_F(MoveActionTest, APatrolWalksToTheFarEndAndBackToTheBornPosition) {
    // The born position and rotation lay out the route, here from the origin along +z to 5, so
    // they are fixed before the patrol starts.
    grunt->BornPosition = {};
    grunt->BornRotation = eng::Quaternion::identity;
    auto patrol = std::make_shared<Game::PingPongWalkAction>();
    patrol->Lenght = 5;
    patrol->CheckPeriod = 0.2f;
    Run(patrol);
    float farthest = 0;
    bool cameBack = false;
    for (int frame = 0; frame < 400 && !cameBack; ++frame) {
        Step(1, 0.05f);
        const float z = grunt->transform().position().z;
        farthest = std::max(farthest, z);
        // The fighter starts at 0, so a small z alone would count as a return in the first frame;
        // it must have passed 3.4 before. Both limits leave 1.6 around their end of the route: 5 -
        // 1.6 = 3.4 and 0 + 1.6.
        cameBack = farthest > 3.4f && z < 1.6f;
    }
    EXPECT_GT(farthest, 3.4f) << "within the deviation of the far end";
    EXPECT_LT(farthest, 6.0f);
    EXPECT_TRUE(cameBack);
    EXPECT_FALSE(Ended()) << "a patrol never ends by itself";
    EXPECT_EQ(grunt->NowWalkType, Game::EWalkType::WalkType_Forward);
}

TEST_F(MoveActionTest, AWalkEndsWhenAStepGainsUnderHalfASquaredUnit) {
    Operate("ROOTED");
    auto patrol = std::make_shared<Game::PingPongWalkAction>();
    patrol->CheckPeriod = 0.5f;
    bool over = false;
    // The wrapper yields on the leg and sets the flag only once the leg has finished. The lambda
    // is a named local because its coroutine reads the captures through the closure, which must
    // outlive it, as must the captured locals.
    auto walk = [&]() -> eng::Routine {
        auto leg = runner->CoroutineManager.StartCoroutine(patrol->WalkToTarget(*runner, {0, 0, 20}));
        co_yield leg;
        over = true;
    };
    runner->CoroutineManager.StartCoroutine(walk());
    // The readings at 0.3 s and 0.8 s lie on either side of the 0.5 s check period, so exactly the
    // check that sees no progress falls between them.
    StepSeconds(0.3f);
    EXPECT_FALSE(over) << "the first step closes in from nothing";
    StepSeconds(0.5f);
    EXPECT_TRUE(over) << "the second step gained nothing";
    EXPECT_NEAR(grunt->transform().position().z, 0, 1e-3f);
}

// Breakables of a level design: "Crate_A" spent, "Crate_B" with 3 hits, "Barrel" spent; "Crate_B" stands 8 ahead.
class BreakActionTest : public MoveActionTest {
protected:
    BreakActionTest() {
        auto* design = eng::GameObject::Create("LevelDesign")->AddComponent<Game::LevelDesignControl>();
        design->SetEnabled(false);
        stage->LevelDesignControl.Reset(design);
        for (const auto& [name, blood, z] :
             {std::tuple{"Crate_A", 0, -8.0f}, std::tuple{"Crate_B", 3, 8.0f}, std::tuple{"Barrel", 0, 4.0f}}) {
            eng::GameObject* object = eng::GameObject::Create(name);
            object->transform().SetPosition({0, 0, z});
            auto* breakable = object->AddComponent<Game::BreakObjectControl>();
            breakable->Blood = blood;
            design->BreakObjectMap.Add(*breakable);
        }
        Game::SkillStaticData::InitStaticData("ID,ANIMATON_FIRE,USING_TIME\n1001,p1001_atk1,0.3\n", true);
    }

    // Each call returns a new action, so nothing carries over from an earlier run. The index 1001
    // leads to the skill row of that id, as the cast checked below confirms.
    static std::shared_ptr<Game::AttackBreakObjectAction> Smash(const std::string& name, bool fuzzy) {
        auto smash = std::make_shared<Game::AttackBreakObjectAction>();
        smash->FindMatchName = name;
        smash->FindFuzzyMatch = fuzzy;
        smash->SkillIndex = 1001;
        smash->TrackDistance = 2;
        return smash;
    }
};

TEST_F(BreakActionTest, TheSearchTakesTheFirstFuzzyMatchWithHitsLeftAndAnExactNameNeedsOne) {
    // "Crate" matched loosely passes over the spent Crate_A and yields Crate_B. Matched exactly,
    // "Crate" names no object, and "Barrel" names one without hits left, so both find nothing.
    struct Case {
        const char* name;
        bool fuzzy;
        const char* expected;
    };
    for (const Case& c : {Case{"Crate", true, "Crate_B"}, Case{"Crate_B", false, "Crate_B"}, Case{"Barrel", false, ""},
                          Case{"Crate", false, ""}, Case{"Box", true, ""}}) {
        Game::BreakObjectControl* found = Smash(c.name, c.fuzzy)->GetBreakObj();
        EXPECT_EQ(found ? found->gameObject().name() : std::string(), c.expected) << c.name << " " << c.fuzzy;
    }
}

TEST_F(BreakActionTest, TheFighterWalksUpToTheBreakableAndCastsAlongTheWayToIt) {
    ASSERT_TRUE(RunToEnd(Smash("Crate", true), 6));
    // The crate is at 8 and the tracking distance is 2; the limit of 2.6 leaves 0.6 for where the
    // fighter comes to a stop.
    EXPECT_LT(std::abs(grunt->transform().position().z - 8), 2.6f);
    const auto& cast = grunt->CharacterSkillControl->NowUseSkillInfo;
    ASSERT_NE(cast, nullptr);
    EXPECT_EQ(cast->SkillID, "1001");
    EXPECT_NEAR(cast->Direction.z, 1, 0.02f);

    // Back at the origin the fighter has room to move, so an unchanged z shows that a search
    // without a match causes no walk.
    grunt->transform().SetPosition({});
    const float before = grunt->transform().position().z;
    ASSERT_TRUE(RunToEnd(Smash("Nothing", true), 8)) << "the search gives up after its frame-counted budget";
    EXPECT_EQ(grunt->transform().position().z, before);
}

TEST_F(BreakActionTest, AStuckFighterSideStepsUnlessItIsABoss) {
    for (const bool boss : {true, false}) {
        // A new rooted fighter for each pass keeps the movement and boss flag of the previous one
        // out of the result.
        Operate("ROOTED");
        grunt->IsBoss = boss;
        bool sideways = false;
        // A side step may take up to six runs to show in the ordinary fighter, while the boss must
        // get through all six without one. Each run lasts at most 30 frames of 0.05 s, enough for
        // the 1 s timeout.
        for (int attempt = 0; attempt < 6 && !sideways; ++attempt) {
            auto smash = Smash("Crate_B", false);
            smash->Timeout = 1;
            Run(smash);
            for (int frame = 0; frame < 30 && !Ended(); ++frame) {
                Step(1, 0.05f);
                // The crate is straight ahead on x = 0, so a sideways part in the move direction
                // comes from stepping aside and not from the approach.
                sideways = sideways || std::abs(grunt->m_MoveDirection.x) > 0.05f;
            }
        }
        EXPECT_EQ(sideways, !boss) << (boss ? "boss" : "grunt");
    }
}

} // namespace
