/*
 * Covers what keeps a fighter in order from frame to frame: regeneration, its animator binding,
 * layers, body size and its entry in the stage's registry. Step moves a manual clock, so elapsed
 * time is exactly frames times delta and the expected values can be worked out by hand. Most of
 * this upkeep runs only while a battle stage exists, so tests that step frames make a stage first,
 * except those that check its absence. Init and the Set methods take effect at once, whereas
 * death, revival and growth show up after a step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FighterFixture.h"
#include "engine/core/Engine.h"
#include "presentation/CharacterAnimatorControl.h"

namespace {

using combat_test::FighterTest;
using Game::CampEnum;
using Game::CharacterControl;

// ---- regeneration on the manual clock ----

struct RecoverCase {
    const char* name;
    // Names the attribute row, which decides how much HP the fighter regains by itself.
    const char* attribute;
    bool started;
    bool ended;
    // When true, the fighter is registered as the stage's HelperControl, which adds the partner's
    // share to its gain.
    bool partner;
    float delta;
    // Frames times delta is the simulated time: 8 frames of 0.25 are 2 seconds.
    int frames;
    std::int64_t gain;
};

class RecoverTest : public FighterTest, public ::testing::WithParamInterface<RecoverCase> {};

TEST_P(RecoverTest, RegeneratesOncePerSecondOnlyWhileTheBattleRuns) {
    const RecoverCase& c = GetParam();
    Game::BattleStageControl* stage = MakeStage();
    stage->IsGameStart = c.started;
    stage->IsEndGame = c.ended;
    CharacterControl* fighter = MakeReadyFighter("Fighter", c.attribute);
    if (c.partner) stage->HelperControl.Reset(fighter);
    // Starting at half of the 1000 maximum leaves room for every gain in the table, so the cap
    // cannot hide a wrong amount.
    fighter->CharacterData->DirectSetHP(500);

    Step(c.frames, c.delta);

    EXPECT_EQ(fighter->CharacterData->HP, 500 + c.gain);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, RecoverTest,
    ::testing::Values(RecoverCase{"RunningGainsHpRecoverEachSecond", "RUNNER", true, false, false, 0.25f, 8, 14},
                      RecoverCase{"NothingBeforeTheStart", "RUNNER", false, false, false, 0.25f, 8, 0},
                      RecoverCase{"NothingAfterTheEnd", "RUNNER", true, true, false, 0.25f, 8, 0},
                      // 7 of its own and a tenth of 1000 as the hidden stand-by partner.
                      RecoverCase{"PartnerGainsItsShare", "RUNNER", true, false, true, 0.25f, 4, 107},
                      RecoverCase{"PartnerWithoutRecoverStillGainsItsShare", "STILL", true, false, true, 0.25f, 4, 100},
                      RecoverCase{"NoHpRecoverGainsNothing", "STILL", true, false, false, 0.25f, 8, 0},
                      // A tick at 1.2 s drops the 0.2 s beyond the period, so 2.1 s make one tick, not two.
                      RecoverCase{"TimeBeyondThePeriodIsDropped", "RUNNER", true, false, false, 0.3f, 7, 7}),
    [](const auto& p) { return std::string(p.param.name); });

// The fighter keeps its animator control once bound; one destroyed (a model swap) must not leave it answering a
// dead one, and one added later is bound, told its fighter, on the next ask.
TEST_F(FighterTest, TheAnimatorControlIsBoundAgainAfterTheBoundOneIsDestroyed) {
    CharacterControl* fighter = MakeReadyFighter();
    Game::CharacterAnimatorControl* first = fighter->CharacterAnimatorControl();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->CharacterControl.Get(), fighter);
    // Destroyed at once and not at the end of a frame, so the very next ask already meets the dead
    // component.
    eng::Engine::Current().DestroyImmediate(first);
    EXPECT_EQ(fighter->CharacterAnimatorControl(), nullptr);
    auto* second = fighter->gameObject().AddComponent<Game::CharacterAnimatorControl>();
    EXPECT_EQ(fighter->CharacterAnimatorControl(), second);
    EXPECT_EQ(second->CharacterControl.Get(), fighter);
    // Asked again to show that the new binding is kept.
    EXPECT_EQ(fighter->CharacterAnimatorControl(), second);
}

TEST_F(FighterTest, RegenerationNeverPassesMaxHp) {
    Game::BattleStageControl* stage = MakeStage();
    stage->IsGameStart = true;
    CharacterControl* fighter = MakeReadyFighter();
    // One second brings a tick of 7, and 997 + 7 would be 1004, so the gain is cut to the 3 that
    // are missing.
    fighter->CharacterData->DirectSetHP(997);
    Step(4, 0.25f);
    EXPECT_EQ(fighter->CharacterData->HP, 1000);
}

// ---- camps and layers ----

struct CampCase {
    const char* name;
    CampEnum camp;
    // Whether the fighter is a boss. It changes the layer in the enemy camp but not in the player
    // camp.
    bool boss;
    int layer;
};

class CampTest : public FighterTest, public ::testing::WithParamInterface<CampCase> {};

TEST_P(CampTest, PutsTheWholeTreeOnTheCampsLayerButKeepsCustomNodesWhileAlive) {
    const CampCase& c = GetParam();
    CharacterControl* fighter = MakeReadyFighter();
    fighter->IsBoss = c.boss;
    // Objects in the tree that already sit on this layer count as custom and are left there by
    // SetCamp. The weapon is put on 21 for that reason.
    fighter->CustomLayer = 21;
    eng::GameObject* weapon = eng::GameObject::Create("Weapon", &fighter->gameObject());
    weapon->SetLayer(21);

    fighter->SetCamp(c.camp);

    EXPECT_EQ(fighter->gameObject().layer(), c.layer);
    // This child was there before the weapon and has no custom layer, so it has to follow the
    // root.
    EXPECT_EQ(fighter->gameObject().Child(0)->layer(), c.layer);
    EXPECT_EQ(weapon->layer(), 21);
}

// A fighter without a camp lands on the enemies' layer 9.
INSTANTIATE_TEST_SUITE_P(Camps, CampTest,
                         ::testing::Values(CampCase{"Player", CampEnum::PLAYER_CAMP, false, 11},
                                           CampCase{"Enemy", CampEnum::ENEMY_CAMP, false, 9},
                                           CampCase{"None", CampEnum::NONE, false, 9},
                                           CampCase{"EnemyBoss", CampEnum::ENEMY_CAMP, true, 15},
                                           CampCase{"PlayerBoss", CampEnum::PLAYER_CAMP, true, 11}),
                         [](const auto& p) { return std::string(p.param.name); });

// Death overrides the custom layer that a change of camp respects, so the whole body, weapon
// included, goes to the dead layer. The change is made by the frame, hence the stage and the step
// after each change of HP.
TEST_F(FighterTest, ADeadFighterMovesToTheDeadLayerWithItsCustomNodesAndBackWhenRevived) {
    MakeStage();
    CharacterControl* fighter = MakeReadyFighter();
    fighter->CustomLayer = 21;
    eng::GameObject* weapon = eng::GameObject::Create("Weapon", &fighter->gameObject());
    weapon->SetLayer(21);

    fighter->CharacterData->DirectSetHP(0);
    Step();
    EXPECT_EQ(fighter->gameObject().layer(), CharacterControl::DeadBodyLayer);
    EXPECT_EQ(weapon->layer(), CharacterControl::DeadBodyLayer);

    fighter->CharacterData->ResetHP();
    Step();
    EXPECT_EQ(fighter->gameObject().layer(), 11);
}

// ---- body scale ----

struct ScaleCase {
    const char* name;
    // The body's size is set in local units, so the object's scale is divided out to keep the
    // world height at 10.
    float localScaleY;
    float height;
    float centerY;
};

class BodyScaleTest : public FighterTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(BodyScaleTest, TheBodyStandsTenUnitsTallInTheWorld) {
    const ScaleCase& c = GetParam();
    CharacterControl* fighter = MakeFighter();
    fighter->transform().localScale = {1, c.localScaleY, 1};
    fighter->SetBodyScale(1);
    auto* body = fighter->gameObject().GetComponent<eng::CharacterBody>();
    EXPECT_FLOAT_EQ(body->height(), c.height);
    EXPECT_FLOAT_EQ(body->center().y, c.centerY);
}

// The height is 10 divided by the scale and the centre is half of that: 0.5 gives 20 and 10. For a
// scale of 3 the quotient is kept at two decimals, 3.33 and not 3.3333. Zero counts as 0.0001,
// which avoids a division by zero and gives 100,000.
INSTANTIATE_TEST_SUITE_P(Scales, BodyScaleTest,
                         ::testing::Values(ScaleCase{"One", 1, 10, 5}, ScaleCase{"Three", 3, 3.33f, 1.665f},
                                           ScaleCase{"Half", 0.5f, 20, 10},
                                           ScaleCase{"ZeroCountsAsTiny", 0, 100000, 50000}),
                         [](const auto& p) { return std::string(p.param.name); });

struct RescaleCase {
    const char* name;
    // What changes after the first setting, before the second.
    float localScaleY;
    float heightSetBetween; // below 0: left alone
    eng::Vector3 centerSetBetween;
    // centerSetBetween is applied only when this is true, because a centre of zero is a valid
    // value and cannot mean "left alone".
    bool setCenter;
    float height;
    eng::Vector3 center;
};

class BodyRescaleTest : public FighterTest, public ::testing::WithParamInterface<RescaleCase> {};

// Every status sets the scale again: the body ends with the shape of the last setting, whatever changed between
// (the object's scale, or the body's height or centre set by something else).
TEST_P(BodyRescaleTest, ASecondSettingLeavesTheShapeOfTheScaleNow) {
    const RescaleCase& c = GetParam();
    CharacterControl* fighter = MakeFighter();
    auto* body = fighter->gameObject().GetComponent<eng::CharacterBody>();
    // Non-zero x and z, to show that the scale setting rewrites just the centre's y.
    body->SetCenter({0.5f, 0, 0.25f});
    fighter->SetBodyScale(1);
    fighter->transform().localScale = {1, c.localScaleY, 1};
    if (c.heightSetBetween >= 0) body->SetHeight(c.heightSetBetween);
    if (c.setCenter) body->SetCenter(c.centerSetBetween);
    // The same argument as the first time, so skipping the work because the argument is unchanged
    // would leave the wrong shape in the changed cases.
    fighter->SetBodyScale(1);
    // Exactly: a centre off by a trace is a different shape to the physics world.
    EXPECT_EQ(body->height(), c.height);
    EXPECT_EQ(body->center().x, c.center.x);
    EXPECT_EQ(body->center().y, c.center.y);
    EXPECT_EQ(body->center().z, c.center.z);
}

// With the centre moved to (2, 7, 3), x and z stay and y returns to half the height, giving (2, 5,
// 3). In the last case 5.000001f is a different float from 5, yet so close that EXPECT_FLOAT_EQ
// would accept it, which is why the test compares exactly.
INSTANTIATE_TEST_SUITE_P(
    Changes, BodyRescaleTest,
    ::testing::Values(RescaleCase{"Nothing", 1, -1, {}, false, 10, {0.5f, 5, 0.25f}},
                      RescaleCase{"TheObjectsScale", 2, -1, {}, false, 5, {0.5f, 2.5f, 0.25f}},
                      RescaleCase{"TheHeightAlone", 1, 4, {}, false, 10, {0.5f, 5, 0.25f}},
                      RescaleCase{"TheCentreAlone", 1, -1, {2, 7, 3}, true, 10, {2, 5, 3}},
                      RescaleCase{"TheCentreByATrace", 1, -1, {0.5f, 5.000001f, 0.25f}, true, 10, {0.5f, 5, 0.25f}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(FighterTest, InitGrowsTheFighterTowardItsAttributeScale) {
    CharacterControl* fighter = MakeFighter();
    fighter->Init(Data("BIG"), CampEnum::ENEMY_CAMP, true);
    // Init sets only the goal. The body itself grows in the frames, and those need the stage made
    // next.
    EXPECT_EQ(fighter->TargetScale, (eng::Vector3{3, 3, 3}));
    MakeStage();
    Step();
    // A tenth of the remaining difference each frame.
    EXPECT_NEAR(fighter->transform().localScale.x, 1.2f, 1e-5f);
}

// Without data there is no attribute scale, so the scale found on the object becomes both the
// start and the goal. The body height follows as 10 / 2 = 5, and a fighter without data must not
// count as dead.
TEST_F(FighterTest, AFighterThatStartsWithoutDataStandsAtScaleOne) {
    CharacterControl* fighter = MakeFighter();
    fighter->transform().localScale = {2, 2, 2};
    Step();
    EXPECT_EQ(fighter->InitScale, (eng::Vector3{2, 2, 2}));
    EXPECT_EQ(fighter->TargetScale, (eng::Vector3{2, 2, 2}));
    EXPECT_FLOAT_EQ(fighter->gameObject().GetComponent<eng::CharacterBody>()->height(), 5);
    EXPECT_FALSE(fighter->IsDead());
}

// ---- registration ----

TEST_F(FighterTest, InitTwiceRegistersTheFighterOnce) {
    Game::BattleStageControl* stage = MakeStage();
    CharacterControl* fighter = MakeFighter("Hero");
    fighter->Init(Data("RUNNER"), CampEnum::PLAYER_CAMP, true);
    // The second Init meets the fighter's own entry under its name. It must recognise it, and
    // neither add another entry nor rename the fighter as it would for a namesake.
    fighter->Init(fighter->CharacterData, CampEnum::PLAYER_CAMP, true);
    EXPECT_EQ(stage->CharacterMap.size(), 1u);
    EXPECT_EQ(fighter->gameObject().name(), "Hero");
    EXPECT_EQ(stage->CharacterMap.Find("Hero"), fighter);
}

TEST_F(FighterTest, WithoutABattleStageInitRegistersNothingAndTheFrameDoesNothing) {
    CharacterControl* fighter = MakeReadyFighter();
    fighter->Move({1, 0, 0});
    const eng::Vector3 before = fighter->transform().position();
    // A full second with a move direction set would carry the fighter along if its frame ran
    // without a stage.
    Step(10, 0.1f);
    EXPECT_EQ(fighter->transform().position(), before);
}

TEST_F(FighterTest, ADestroyedFighterLeavesTheRegistryOnlyWhenItHoldsThatFighter) {
    Game::BattleStageControl* stage = MakeStage();
    CharacterControl* first = MakeReadyFighter("A");
    CharacterControl* second = MakeReadyFighter("A");
    // A name already taken gets a number appended, so the registry's keys stay unique and the
    // second "A" is entered as "A1".
    ASSERT_EQ(second->gameObject().name(), "A1");
    eng::Destroy(&second->gameObject());
    Step();
    // Removal goes by the fighter and its present key, so taking "A1" out must leave the older "A"
    // and the fighter it points to untouched.
    EXPECT_TRUE(stage->CharacterMap.Contains("A"));
    EXPECT_FALSE(stage->CharacterMap.Contains("A1"));
    EXPECT_EQ(stage->CharacterMap.Find("A"), first);
}

} // namespace
