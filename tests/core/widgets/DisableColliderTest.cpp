/*
 * Drives two animator state behaviours by calling their enter and exit handlers directly, without
 * an animator running the state. The first switches colliders off for the length of a state and
 * restores them; the second waits a pause and then sets a trigger on the animator, which may have
 * been destroyed by then.
 */
#include <gtest/gtest.h>

#include "WidgetTest.h"
#include "core/widgets/DisableCollider.h"
#include "core/widgets/IconFlashControl.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/physics/SphereCollider.h"

namespace widget_test {

class DisableColliderTest : public WidgetTest {};

TEST_F(DisableColliderTest, OnlyVolumesOnObjectsNamedOtherwiseAreSwitchedOffAndBackOn) {
    auto* boss = eng::GameObject::Create("Boss");
    auto* animator = boss->AddComponent<eng::Animator>();
    auto* own = boss->AddComponent<eng::SphereCollider>();
    // A child with the same name as the animator's object: it is spared because of its name, not
    // because it is the root.
    auto* body = eng::GameObject::Create("Boss", boss)->AddComponent<eng::SphereCollider>();
    auto* shield = eng::GameObject::Create("Shield", boss)->AddComponent<eng::SphereCollider>();
    auto* off = eng::GameObject::Create("Spare", boss)->AddComponent<eng::SphereCollider>();
    off->SetEnabled(false);

    Game::DisableCollider behaviour;
    eng::AnimatorStateInfo state{};
    behaviour.OnStateEnter(*animator, state, 0);
    EXPECT_TRUE(own->enabled());
    EXPECT_TRUE(body->enabled());
    EXPECT_FALSE(shield->enabled());
    behaviour.OnStateExit(*animator, state, 0);
    EXPECT_TRUE(shield->enabled());
    EXPECT_FALSE(off->enabled()); // it was off before the state and stays off
    // Emptied on exit, so a later entry starts from a fresh list and cannot switch on colliders of
    // an earlier one.
    EXPECT_TRUE(behaviour.ColliderList.empty());
}

TEST_F(DisableColliderTest, AFlashWaitsItsPauseAndIsDroppedWhenTheIconIsGone) {
    auto* icon = eng::GameObject::Create("Icon");
    auto* animator = icon->AddComponent<eng::Animator>();
    // The controller declares the Flash trigger but has no transition that would consume it, so
    // once set it stays readable.
    ASSERT_TRUE(animator->SetControllerJson(
        R"({"name": "Icon", "parameters": [{"name": "Flash", "type": "Trigger"}],
            "clips": [{"name": "Idle", "length": 1, "loop": true}],
            "layers": [{"name": "Base", "default": "Idle", "states": [{"name": "Idle", "clip": "Idle"}]}]})"));
    Game::IconFlashControl flash;
    // Equal bounds leave no room for chance: the pause is exactly 1 s.
    flash.MinSec = 1;
    flash.MaxSec = 1;
    eng::AnimatorStateInfo state{};
    flash.OnStateEnter(*animator, state, 0);
    // 0.6 s is still inside the pause; 25 more frames make 1.1 s.
    Step(30, 0.02f);
    EXPECT_FALSE(animator->IsTriggerSet("Flash"));
    Step(25, 0.02f);
    EXPECT_TRUE(animator->IsTriggerSet("Flash"));

    animator->ResetTrigger("Flash");
    flash.OnStateEnter(*animator, state, 0);
    engine->Destroy(icon);
    // 1.6 s is well past the pause, so the routine does reach the point where it would use the
    // animator.
    Step(80, 0.02f); // the routine outlives the icon and sets nothing
    EXPECT_FALSE(log.HasError());
}

} // namespace widget_test
