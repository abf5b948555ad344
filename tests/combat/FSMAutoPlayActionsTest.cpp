/*
 * Runs the automatic-play actions PlayerUseSkillAction, UseDashSkill and GoNextTriggerPos on a
 * staged fighter and checks the casts, movement and camera focus that result. The fixture fills
 * the static tables, then builds two fighters, the button display, the camera and the level
 * design; Run puts the action under test in a one-state machine with a logging "After" action
 * behind it. "After" in the log therefore means the tested action has ended. While frames are
 * stepped, NewCast compares the hero's current skill request with the last one seen and turns each
 * new one into a button letter. The case tables vary the rate, the fighter and the trigger area.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "AIFixture.h"
#include "combat/FSMAutoPlayActions.h"
#include "combat/UseSkillInfo.h"
#include "combat/data/SkillStaticData.h"
#include "engine/core/Clock.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/GameCameraControl.h"
#include "presentation/WarriorsStyleControl.h"
#include "stage/LevelDesignControl.h"
#include "stage/TriggerEventControl.h"

namespace {

using combat_test::AITest;
using combat_test::ScriptAction;
using Game::CampEnum;
using Game::CharacterControl;

// Also serves as the tolerance for press spacing: a cast is noticed only after a whole frame has
// been stepped, so a measured gap can be off by one frame.
constexpr float kAutoFrame = 0.02f;

// The stage's main player "Hero" (character 9001: normal attack H1, skill S1 on B, dash D) at the origin, steered
// by the display's button style, with a battle camera and a level design for trigger areas; a monster "Grunt" of
// the same character stands at (0, 0, 8). Each machine runs the action under test and then "After".
class AutoPlayActionTest : public AITest {
protected:
    AutoPlayActionTest() {
        // Row 9002 leaves DashSkill empty; the NoDashSkill case switches the hero to it through
        // StaticID.
        Game::CharacterStaticData::InitStaticData("ID,MODEL_NAME,ATTRIBUTE_ID,DashSkill\n"
                                                  "9001,P9001,RUNNER,D\n9002,P9002,RUNNER,\n",
                                                  true);
        // H1 lasts 0.05 s, less than the 0.1 s expected between presses, so one normal attack is
        // over before the next is due.
        Game::SkillStaticData::InitStaticData("ID,PROPERTY,ANIMATON_FIRE,USING_TIME,COMBO_GROUP,COMBO_STEP\n"
                                              "H1,5,p1001_atk1,0.05,2,0\n"
                                              "S1,1,p1001_skill_a,0.9,0,0\n"
                                              "D,2,p1001_charge_fire,0.4,0,0\n",
                                              true);
        hero = Armed("Hero", CampEnum::PLAYER_CAMP, {}, "9001");
        stage->MainPlayerControl = hero;
        grunt = Armed("Grunt", CampEnum::ENEMY_CAMP, {0, 0, 8}, "9001");
        grunt->IsMonster = true;
        auto* hud = eng::GameObject::Create("HUD")->AddComponent<Game::BattleHUDControl>();
        hud->SetEnabled(false);
        stage->BattleHUDControl = hud;
        style = eng::GameObject::Create("Buttons", &hud->gameObject())->AddComponent<Game::WarriorsStyleControl>();
        hud->WarriorsButtonStyle = style;
        camera = eng::GameObject::Create("Camera")->AddComponent<Game::GameCameraControl>();
        stage->GameCameraControl = camera;
        design = eng::GameObject::Create("LevelDesign")->AddComponent<Game::LevelDesignControl>();
        stage->LevelDesignControl.Reset(design);
        Step();
    }

    // Both fighters get the same lists, H1 and S1, whatever their id, so a difference in casts
    // between hero and grunt comes from who is the main player and not from their skills. The
    // lists are set on the data before Init receives it.
    CharacterControl* Armed(const std::string& name, CampEnum camp, eng::Vector3 position, const std::string& id) {
        CharacterControl* fighter = MakeFighter(name);
        fighter->transform().SetPosition(position);
        auto data = Data("RUNNER", id);
        data->SetNormalSkillList({"H1"});
        data->SetSkillHotKeyList({"S1"});
        fighter->Init(data, camp, true);
        return fighter;
    }

    // Starts a machine on the fighter whose one state runs the action, then "After".
    Game::FSMAIControl* Run(CharacterControl& fighter, std::shared_ptr<Game::FSMAction> action) {
        auto machine = std::make_shared<Game::AIStateContainer>();
        // With automatic targeting off, the target is the one a test sets through SetTarget.
        machine->AutoTarget = false;
        auto state = State(*machine, "Play");
        // The 1000 s of "After" exceed what any test here steps, so the state does not run out of
        // actions while the log is being read.
        state->Actions = {std::move(action), std::make_shared<ScriptAction>("After", log, 1000.0f)};
        machine->DefaultState = state.get();
        Game::FSMAIControl* runner = Runner(fighter, machine);
        runner->StartAI();
        return runner;
    }
    // A trigger area of the level design pointing at a flag at the position.
    Game::TriggerEventControl* Area(const std::string& name, eng::Vector3 flagAt) {
        auto* area = eng::GameObject::Create(name)->AddComponent<Game::TriggerEventControl>();
        // The flag is an object of its own, not a child of the area, so a test can move it without
        // moving the area, or switch the area off without touching the flag.
        eng::GameObject* flag = eng::GameObject::Create(name + "Flag");
        flag->transform().SetPosition(flagAt);
        area->DirectionFlag.Reset(flag);
        design->TriggerEventControlMap.Add(*area);
        return area;
    }

    bool Ended() const { return std::find(log.begin(), log.end(), "After") != log.end(); }
    // The presses the buttons turned into casts: "A" for the normal attack, "B" for the skill, with the wall
    // clock of each, stepped in 0.02 s frames until the action ends or the seconds pass.
    struct Press {
        std::string button;
        double at;
    };
    // Ended is asked before each frame and the cast is read after it, so a press made in the very
    // frame that ends the action is still recorded. A limit of 3 s allows about 150 frames.
    std::vector<Press> PressesUntilEnded(float seconds) {
        std::vector<Press> presses;
        for (float t = 0; t < seconds && !Ended(); t += kAutoFrame) {
            Step(1, kAutoFrame);
            if (const std::string cast = NewCast(); !cast.empty())
                presses.push_back({cast, eng::CurrentClock().RealSeconds()});
        }
        return presses;
    }
    // The button of a cast the hero started since the last look ("A" a normal attack, "B" a hot-key skill); empty
    // when none started, or for any other skill.
    std::string NewCast() {
        // Requests are told apart by identity and not by skill, so two attacks with H1 in a row
        // count as two presses. A cast from neither list, such as the dash D, is remembered as
        // seen but reported as empty.
        const auto& request = hero->CharacterSkillControl->NowUseSkillInfo;
        if (!request || request == lastCast_) return {};
        lastCast_ = request;
        const auto in = [&](const std::vector<std::string>& list) {
            return std::find(list.begin(), list.end(), request->SkillID) != list.end();
        };
        if (in(hero->CharacterData->NormalSkillList())) return "A";
        return in(hero->CharacterData->SkillHotKeyList()) ? "B" : "";
    }
    // Holding the request keeps it alive, so a later request cannot reuse its address and be
    // mistaken for one already seen.
    std::shared_ptr<Game::UseSkillInfo> lastCast_;

    CharacterControl* hero = nullptr;
    CharacterControl* grunt = nullptr;
    Game::WarriorsStyleControl* style = nullptr;
    Game::GameCameraControl* camera = nullptr;
    Game::LevelDesignControl* design = nullptr;
};

// The buttons are the whole expected sequence, compared in order; an empty list means that the
// hero must not cast at all during the run.
struct PressCase {
    const char* name;
    float rate;
    bool onMonster;
    std::vector<std::string> buttons;
};

class PlayerUseSkillCases : public AutoPlayActionTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(PlayerUseSkillCases, PressesTheButtonsAsTheRateSaysForTheMainPlayerOnly) {
    const PressCase& c = GetParam();
    auto action = std::make_shared<Game::PlayerUseSkillAction>();
    action->UseSkillRate = c.rate;
    Game::FSMAIControl* runner = Run(c.onMonster ? *grunt : *hero, action);
    runner->SetTarget(c.onMonster ? hero : grunt);
    const std::vector<Press> presses = PressesUntilEnded(3);
    ASSERT_TRUE(Ended()) << "the run ends";
    std::vector<std::string> buttons;
    for (const Press& p : presses)
        buttons.push_back(p.button);
    EXPECT_EQ(buttons, c.buttons);
    // Five presses give four gaps to check; with one press or none the loop body does not run.
    for (std::size_t i = 1; i < presses.size(); ++i)
        EXPECT_NEAR(presses[i].at - presses[i - 1].at, 0.1, kAutoFrame + 1e-6) << "press " << i;
    EXPECT_EQ(camera->FocusTarget(), c.onMonster ? nullptr : grunt) << "the target is the camera's focus";
}

// The two ends of the rate take chance out of the choice, 0 giving only "A" and 1 only "B", so
// exact sequences can be expected.
INSTANTIATE_TEST_SUITE_P(Cases, PlayerUseSkillCases,
                         ::testing::Values(PressCase{"NeverB", 0.0f, false, {"A", "A", "A", "A", "A"}},
                                           PressCase{"AlwaysB", 1.0f, false, {"B"}},
                                           PressCase{"OnAMonster", 1.0f, true, {}}),
                         [](const auto& param) { return std::string(param.param.name); });

struct DashCase {
    const char* name;
    bool onMonster;
    std::string character;
    std::string cast;
};

class UseDashSkillCases : public AutoPlayActionTest, public ::testing::WithParamInterface<DashCase> {};

TEST_P(UseDashSkillCases, CastsTheMainPlayersDashAndEndsWithoutWaitingForIt) {
    const DashCase& c = GetParam();
    CharacterControl* fighter = c.onMonster ? grunt : hero;
    // The id changes after the fighter was initialised, so the case for 9002 depends on the action
    // looking up the dash by StaticID when it runs.
    fighter->CharacterData->StaticID = c.character;
    Run(*fighter, std::make_shared<Game::UseDashSkill>());
    // Six frames are 0.12 s, well inside the 0.4 s of D, so the skill must still be in use when
    // the action has already ended.
    Step(6, kAutoFrame);
    EXPECT_TRUE(Ended());
    const auto& info = fighter->CharacterSkillControl->NowUseSkillInfo;
    EXPECT_EQ(info ? info->SkillID : std::string(), c.cast);
    if (!c.cast.empty()) {
        EXPECT_TRUE(fighter->CharacterSkillControl->IsSkillUsing()) << "ended while it dashes";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, UseDashSkillCases,
                         ::testing::Values(DashCase{"MainPlayer", false, "9001", "D"},
                                           DashCase{"Monster", true, "9001", ""},
                                           DashCase{"NoDashSkill", false, "9002", ""}),
                         [](const auto& param) { return std::string(param.param.name); });

// The flag moves from +x to +z after 0.2 s. Were the direction read again, z would grow over the
// next 0.6 s. The total of 0.8 s stays below the 1 s timeout, so the walk is still under way when
// the position is checked.
TEST_F(AutoPlayActionTest, TheWalkKeepsItsFirstDirectionWhenTheAreaMoves) {
    Game::TriggerEventControl* area = Area("Gate", {20, 0, 0});
    auto walk = std::make_shared<Game::GoNextTriggerPos>();
    walk->Timeout = 1;
    Run(*hero, walk);
    Step(10, kAutoFrame);
    area->DirectionFlag->transform().SetPosition({0, 0, 20});
    Step(30, kAutoFrame);
    const eng::Vector3 at = hero->transform().position();
    EXPECT_GT(at.x, 1.0f) << "walked toward the first place of the flag";
    EXPECT_NEAR(at.z, 0.0f, 0.05f);
}

// The press count comes from NewCast, which watches the hero in every case. For the monster it
// therefore shows that the grunt's walk does not make the hero attack.
struct WalkCase {
    const char* name;
    bool onMonster;
    bool areaGoesOff;
    int aPresses;
};

class GoNextTriggerCases : public AutoPlayActionTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(GoNextTriggerCases, WalksUntilTheTimeOutOrTheAreaGoesAndPressesOnlyTheMainPlayersA) {
    const WalkCase& c = GetParam();
    Area("Off", {5, 0, 5})->SetEnabled(false);
    Game::TriggerEventControl* area = Area("Gate", {20, 0, 0});
    auto walk = std::make_shared<Game::GoNextTriggerPos>();
    walk->Timeout = 0.5f;
    CharacterControl* fighter = c.onMonster ? grunt : hero;
    const eng::Vector3 start = fighter->transform().position();
    Run(*fighter, walk);
    // Ten frames are 0.2 s, short of the 0.5 s timeout, so the walk must still be running when the
    // area is switched off.
    Step(10, kAutoFrame);
    EXPECT_FALSE(Ended());
    if (c.areaGoesOff) area->gameObject().SetActive(false);
    const std::vector<Press> presses = PressesUntilEnded(1);
    EXPECT_TRUE(Ended());
    EXPECT_EQ(static_cast<int>(presses.size()), c.aPresses);
    EXPECT_GT(fighter->transform().position().x, start.x + 0.5f) << "walked toward the enabled area's flag";
}

INSTANTIATE_TEST_SUITE_P(Cases, GoNextTriggerCases,
                         ::testing::Values(WalkCase{"MainPlayerTimesOut", false, false, 1},
                                           WalkCase{"MonsterTimesOut", true, false, 0},
                                           WalkCase{"AreaGoesOff", false, true, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(AutoPlayActionTest, WithoutAnAreaToWalkToTheWalkEndsAtOnceAndTheDashFindsNoFlag) {
    Area("Hidden", {5, 0, 5})->gameObject().SetActive(false);
    Game::TriggerEventControl* flagless = Area("Flagless", {5, 0, 5});
    flagless->DirectionFlag.Reset(nullptr);
    Run(*hero, std::make_shared<Game::GoNextTriggerPos>());
    Step(6, kAutoFrame);
    EXPECT_TRUE(Ended());
    EXPECT_FALSE(hero->CharacterSkillControl->NowUseSkillInfo) << "nothing was cast";
    // The start value differs from zero on purpose of the check below: a failed search must
    // overwrite the position with zero, not leave it as it was.
    eng::Vector3 position{1, 1, 1};
    EXPECT_FALSE(Game::UseDashSkill::GetActiveTirrger(position));
    EXPECT_EQ(position, eng::Vector3::zero);
    // The hidden and the flagless area are still in the map; adding one usable area is enough for
    // the same search to succeed.
    Area("Gate", {3, 0, 4});
    EXPECT_TRUE(Game::UseDashSkill::GetActiveTirrger(position));
    EXPECT_EQ(position, (eng::Vector3{3, 0, 4}));
}

} // namespace
