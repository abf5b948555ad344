#include "engine/core/AliveFlag.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
namespace {

TEST(AliveFlagTest, CopiesShareOneFlagAndTheLastHolderFreesIt) {
    AliveFlag owner = AliveFlag::Make(true);
    std::vector<AliveFlag> copies(3, owner);
    EXPECT_EQ(owner.Holders(), 4u);
    AliveFlag moved = std::move(copies.back());
    copies.pop_back();
    EXPECT_EQ(owner.Holders(), 4u) << "a move hands the hold over";
    EXPECT_FALSE(static_cast<bool>(copies.emplace_back())) << "a default flag holds none";
    copies.back() = moved;           // copy-assign over an empty flag
    copies.front() = copies.front(); // self-assignment keeps the hold
    EXPECT_EQ(owner.Holders(), 5u);
    owner.Set(false);
    for (const AliveFlag& copy : copies) {
        if (copy) {
            EXPECT_FALSE(*copy);
        }
    }
    copies.clear();
    moved = AliveFlag{};
    EXPECT_EQ(owner.Holders(), 1u);
    // The sanitizer build reports a double free or a leak if the count went wrong.
}

TEST(AliveFlagTest, ARefOutlivesItsObjectAndCopiesOfTheRefReadNone) {
    Engine engine;
    GameObject* object = GameObject::Create("Held");
    Ref<GameObject> first(object);
    Ref<GameObject> second = first;
    EXPECT_EQ(second.Get(), object);
    Destroy(object);
    engine.Step();
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_TRUE(second.IsDestroyed());
    Ref<GameObject> third = second;
    EXPECT_EQ(third.Get(), nullptr);
}

TEST(AliveFlagTest, AResetRefHoldsOnlyItsNewTargetsFlag) {
    Engine engine;
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    const std::uint32_t aAlone = a->AliveToken().Holders();
    const std::uint32_t bAlone = b->AliveToken().Holders();
    Ref<GameObject> ref(a);
    // Each step: the target to reset to, and the holders of each flag after it.
    struct Step {
        GameObject* target;
        std::uint32_t aExtra;
        std::uint32_t bExtra;
    };
    for (const Step& step :
         {Step{a, 1, 0}, Step{b, 0, 1}, Step{b, 0, 1}, Step{nullptr, 0, 0}, Step{nullptr, 0, 0}, Step{a, 1, 0}}) {
        ref.Reset(step.target);
        EXPECT_EQ(ref.Get(), step.target);
        EXPECT_EQ(a->AliveToken().Holders(), aAlone + step.aExtra);
        EXPECT_EQ(b->AliveToken().Holders(), bAlone + step.bExtra);
    }
    Ref<GameObject> other(b);
    other = ref; // copy-assign hands b's hold back and takes a's
    EXPECT_EQ(a->AliveToken().Holders(), aAlone + 2);
    EXPECT_EQ(b->AliveToken().Holders(), bAlone);
    Destroy(a);
    engine.Step();
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_TRUE(other.IsDestroyed());
    other.Reset(b);
    EXPECT_EQ(other.Get(), b);
    // The sanitizer build reports a leak or a use after free of a's flag if a hold was lost or kept.
}

TEST(AliveFlagTest, AMoveAssignHandsTheHoldOverAndASelfMoveKeepsIt) {
    AliveFlag owner = AliveFlag::Make(true);
    AliveFlag held = owner;
    AliveFlag other = AliveFlag::Make(true);
    AliveFlag target = other;
    EXPECT_EQ(other.Holders(), 2u);
    target = std::move(held);
    EXPECT_EQ(owner.Holders(), 2u);
    EXPECT_EQ(other.Holders(), 1u) << "the target let its old flag go";
    EXPECT_FALSE(static_cast<bool>(held));
    AliveFlag& alias = target;
    target = std::move(alias);
    EXPECT_EQ(owner.Holders(), 2u);
    target.Reset();
    EXPECT_FALSE(static_cast<bool>(target));
    EXPECT_EQ(owner.Holders(), 1u);
}

} // namespace
} // namespace eng
