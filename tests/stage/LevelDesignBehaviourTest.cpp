/*
 * Tests two animator behaviours with which a level design waits, one for a time and one for a
 * monster's death; each reports by setting a bool parameter of its animator. A controller is built
 * around the behaviour, frames are stepped, and the bool is read shortly before and shortly after
 * the expected moment. The monster wait finds its target by name in the stage's character map, so
 * the fighter is added there before the first step.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "character/data/CharacterData.h"
#include "combat/CharacterControl.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "stage/StageFixture.h"

namespace {

// The animator waits of level designs, on an animator whose one state carries the behaviour.
class LevelDesignBehaviourTest : public stage_test::StageTest {
protected:
    // The state has no transitions, so the animator stays in it and the behaviour goes on running.
    // "Done" starts as false and nothing else in the controller sets it. Each call makes its own
    // object, so two animators in one test do not share the bool.
    eng::Animator* AnimatorWith(const std::string& behaviour, const nlohmann::json& fields) {
        const nlohmann::json controller = {{"parameters", {{{"name", "Done"}, {"type", "Bool"}, {"default", false}}}},
                                           {"clips", {{{"name", "idle"}, {"length", 1.0}, {"loop", true}}}},
                                           {"layers",
                                            {{{"name", "Base Layer"},
                                              {"default", "Wait"},
                                              {"weight", 1},
                                              {"states",
                                               {{{"name", "Wait"},
                                                 {"clip", "idle"},
                                                 {"behaviours", {{{"type", behaviour}, {"fields", fields}}}}}}}}}}};
        auto* animator = eng::GameObject::Create("Director")->AddComponent<eng::Animator>();
        EXPECT_TRUE(animator->SetControllerJson(controller.dump()));
        return animator;
    }
};

TEST_F(LevelDesignBehaviourTest, WaitSecondsSetsItsBoolOnceItsTimeHasPassed) {
    struct Case {
        float waitTime;
        int framesBefore; // frames at 1/60 s after which the bool is still unset
        int framesAfter;  // further frames after which it is set
    };
    // A wait of 0 is still unset before any frame has run and is set within two. For a wait of 1
    // s, 50 frames are 0.83 s and 70 frames are 1.17 s.
    for (const Case c : {Case{0, 0, 2}, Case{1, 50, 20}}) {
        SCOPED_TRACE(c.waitTime);
        eng::Animator* animator = AnimatorWith("WaitSeconds", {{"WaitTime", c.waitTime}, {"BoolName", "Done"}});
        Step(c.framesBefore);
        EXPECT_FALSE(animator->GetBool("Done"));
        Step(c.framesAfter);
        EXPECT_TRUE(animator->GetBool("Done"));
    }
}

TEST_F(LevelDesignBehaviourTest, WaitMonsterDeadSetsItsBoolOneAndAHalfSecondsAfterTheNamedMonsterDied) {
    Game::CharacterControl* ogre = Fighter("Ogre");
    ogre->CharacterData = std::make_shared<Game::CharacterData>();
    // Hit points above zero keep the monster alive for the first check; setting them to 0 later is
    // what counts as its death.
    ogre->CharacterData->DirectSetHP(10);
    stage->AddCharacter(ogre);
    eng::Animator* waiting = AnimatorWith("WaitMonsterDead", {{"MonsterName", "Ogre"}, {"BoolName", "Done"}});
    eng::Animator* nobody = AnimatorWith("WaitMonsterDead", {{"MonsterName", "Nobody"}, {"BoolName", "Done"}});
    Step(30);
    EXPECT_FALSE(waiting->GetBool("Done")) << "the monster lives";

    ogre->CharacterData->DirectSetHP(0);
    // Counted from the death, 80 frames are 1.33 s and 100 frames are 1.67 s, on either side of
    // the 1.5 s delay.
    Step(80);
    EXPECT_FALSE(waiting->GetBool("Done"));
    Step(20);
    EXPECT_TRUE(waiting->GetBool("Done"));
    EXPECT_FALSE(nobody->GetBool("Done")) << "a name not in the character map never sets the bool";
}

} // namespace
