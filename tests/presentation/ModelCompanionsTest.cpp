/*
 * Checks two components that sit on a model. One sets listed bones to a large scale on a hit and
 * shrinks them again step by step; the other compares the wanted part list with the worn one and
 * notes once per showing that an assembly was asked for. Both keep their state in public fields,
 * which the tests set and read directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "presentation/AvatarPartControl.h"
#include "presentation/BattleDamageControl.h"
#include "support/EngineTest.h"

namespace {

// A model "Pop" with the bones "A" and "B" and an inactive second "A"; all three names are listed, "Pop" last.
class HitPopTest : public gc_test::EngineTest {
protected:
    HitPopTest() {
        root = eng::GameObject::Create("Pop");
        a = eng::GameObject::Create("A", root);
        b = eng::GameObject::Create("B", a);
        eng::GameObject::Create("A", root)->SetActive(false);
        pop = root->AddComponent<Battle::DamageControl>();
        // Listed in another order than the hierarchy, so the test can tell that the names only
        // select bones and do not order them.
        pop->BoneNames = {"B", "A", "Pop"};
    }
    static float Scale(eng::GameObject* bone) { return bone->transform().localScale.x; }

    eng::GameObject* root = nullptr;
    eng::GameObject* a = nullptr;
    eng::GameObject* b = nullptr;
    Battle::DamageControl* pop = nullptr;
};

TEST_F(HitPopTest, AHitPopsTheBonesInHierarchyOrderAndTheyVanishBelowTheThreshold) {
    // The bones are collected during the first step; before it the list is not to be relied on.
    Step();
    ASSERT_EQ(pop->Bones.size(), 3u) << "the object itself and its active bones";
    EXPECT_EQ(pop->Bones[0].Get(), &root->transform());
    EXPECT_EQ(pop->Bones[1].Get(), &a->transform());
    EXPECT_EQ(pop->Bones[2].Get(), &b->transform());
    EXPECT_FLOAT_EQ(Scale(b), 0) << "at rest the bones are gone";

    pop->OnDamage();
    Step(1, 0.1f); // each bone moves 5 % of the way to zero from the one before it
    // From 1.5 the chain gives 1.425 for the root, about 1.354 for a and about 1.286 for b.
    // ScalValue ends at the value of the last bone.
    EXPECT_NEAR(Scale(root), 1.5f * 0.95f, 1e-4f);
    EXPECT_NEAR(Scale(a), 1.5f * 0.95f * 0.95f, 1e-4f);
    EXPECT_NEAR(Scale(b), 1.5f * 0.95f * 0.95f * 0.95f, 1e-4f);
    EXPECT_FLOAT_EQ(pop->ScalValue, Scale(b));

    // Shrinking by a share alone would only approach zero; the threshold is what makes the value
    // exactly 0. The extra step then lets the bones take it over.
    ASSERT_TRUE(StepUntil([&] { return pop->ScalValue == 0; }, 100));
    Step(1, 0.1f);
    EXPECT_FLOAT_EQ(Scale(root), 0);
    EXPECT_FLOAT_EQ(Scale(b), 0);
}

} // namespace

namespace {

struct AvatarPartsCase {
    const char* name;
    std::vector<std::string> wanted;
    std::vector<std::string> worn;
    bool needUpdate;
};

TEST(AvatarPartsTest, PartsNeedAnUpdateWhenTheWornListDiffers) {
    // The first case swaps the order, which must not count as a difference. The last has equal
    // lengths but another part, so comparing sizes would not be enough.
    const AvatarPartsCase cases[] = {
        {"the same parts", {"P_HA_1", "P_WP_1"}, {"P_WP_1", "P_HA_1"}, false},
        {"nothing wanted, nothing worn", {}, {}, false},
        {"one part fewer", {"P_HA_1", "P_WP_1"}, {"P_HA_1"}, true},
        {"a part not wanted", {"P_HA_1"}, {"P_HA_2"}, true},
    };
    for (const AvatarPartsCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Built without a game object, since the answer comes from the two lists alone.
        Game::AvatarPartControl parts;
        parts.PartList = c.wanted;
        parts.NowPartList = c.worn;
        EXPECT_EQ(parts.IsNeedUpdate(), c.needUpdate);
    }
}

class AvatarPartControlTest : public gc_test::EngineTest {};

TEST_F(AvatarPartControlTest, AnAssemblyIsAskedForOncePerShowingAndCombinesNothing) {
    eng::GameObject* model = eng::GameObject::Create("Model");
    auto* parts = model->AddComponent<Game::AvatarPartControl>();
    parts->PartList = {"P_HA_1"};
    Step(3);
    EXPECT_TRUE(parts->_StartInit);
    EXPECT_FALSE(parts->IsProcessIniting);
    EXPECT_TRUE(parts->IsCanChangeAvatar());
    EXPECT_TRUE(parts->NowPartList.empty()) << "no part is combined during play";
    // Hiding and showing without a step between them clears the mark at once; the next step sets
    // it again.
    model->SetActive(false);
    model->SetActive(true);
    EXPECT_FALSE(parts->_StartInit) << "shown anew";
    Step();
    EXPECT_TRUE(parts->_StartInit);
}

} // namespace
