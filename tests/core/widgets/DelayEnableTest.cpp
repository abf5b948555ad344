/*
 * Steps game time by hand to check a component that holds back its children for a delay, and one
 * that removes its own object at the end of its lifetime.
 */
#include <gtest/gtest.h>

#include "WidgetTest.h"
#include "core/widgets/DelayEnable.h"
#include "core/widgets/Destroy.h"

namespace widget_test {

class DelayEnableTest : public WidgetTest {};

TEST_F(DelayEnableTest, AnObjectCreatedInactiveShowsItsChildrenDelayTimeAfterItIsFirstEnabled) {
    auto* object = eng::GameObject::Create("Reward");
    // Set before the component is added, so that adding it does not count as the first enabling.
    object->SetActive(false);
    auto* a = eng::GameObject::Create("A", object);
    auto* b = eng::GameObject::Create("B", object);
    object->AddComponent<Game::DelayEnable>()->DelayTime = 1.0f;
    Step(120); // however long it stays inactive, nothing starts
    object->SetActive(true);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    Step(50, 0.02f); // 1 s of game time
    EXPECT_FALSE(a->activeSelf());
    // The 50 frames only just reach the delay; three more make 1.06 s, clear of rounding.
    Step(3, 0.02f);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
}

TEST_F(DelayEnableTest, DestroyRemovesItsObjectAfterItsLifetimeOfGameTime) {
    auto* object = eng::GameObject::Create("Effect");
    eng::Ref<eng::GameObject> ref(object);
    object->AddComponent<Game::Destroy>()->lifetime = 2; // the template's value is read at creation
    // 60 frames are 1.2 s, short of the lifetime of 2; the next 50 bring it to 2.2 s.
    Step(60, 0.02f);
    EXPECT_TRUE(ref);
    Step(50, 0.02f);
    EXPECT_FALSE(ref);
}

} // namespace widget_test
