#include "engine/core/AliveFlag.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace eng
