/*
 * Checks what a copy of a live object tree takes over, what it points at and what it leaves
 * behind. Instantiate is tried with no placement, with a parent, and with a position and rotation,
 * and CopyComponent is tried on a single component. The fixture gives the source references into
 * and out of its own tree, so the tests can tell a remapped reference from a kept one.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "AssetTest.h"
#include "TestComponents.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/MissingComponent.h"
#include "engine/base/Log.h"
#include "engine/core/Transform.h"

using namespace eng;

namespace assets_test {
namespace {

// A live enemy whose Link points at its own gun and label, at itself, and at a door outside its tree.
class CloneTest : public AssetTest {
protected:
    CloneTest() {
        door = GameObject::Create("Door");
        enemy = GameObject::Create("Enemy");
        enemy->SetLayer(3);
        enemy->transform().localPosition = {4, 0, 0};
        gun = GameObject::Create("Gun", enemy);
        gun->SetActive(false);
        gunLabel = gun->AddComponent<Label>();
        gunLabel->text = "bang";
        link = enemy->AddComponent<Link>();
        link->target = gun;
        link->label = gunLabel;
        // One target outside the tree and one that is the tree's root: in a clone the first must
        // stay as it is and the second must become the copy.
        link->doors = {door, enemy};
        link->stats = {50, 2.5f};
        // This and the counter below get values other than their defaults, so a clone that wrongly
        // copied them would show it.
        link->cache = "derived";
        link->runtimeCounter = 9;
    }
    // These have no initialisers; the constructor sets each of them before a test body runs.
    GameObject* door;
    GameObject* enemy;
    GameObject* gun;
    Label* gunLabel;
    Link* link;
};

TEST_F(CloneTest, InnerReferencesPointIntoTheCopyAndOuterOnesStayOnTheOriginal) {
    GameObject* copy = Instantiate(*enemy);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name(), "Enemy(Clone)");
    EXPECT_EQ(copy->layer(), 3);
    // The enemy has no parent, so its local position (4, 0, 0) is its world position as well, and
    // the copy keeps it.
    EXPECT_EQ(copy->transform().position(), Vector3(4, 0, 0));
    GameObject* copyGun = copy->Find("Gun");
    ASSERT_TRUE(copyGun);
    EXPECT_NE(copyGun, gun);
    EXPECT_FALSE(copyGun->activeSelf());
    auto* copyLink = copy->GetComponent<Link>();
    ASSERT_TRUE(copyLink);
    EXPECT_EQ(copyLink->target.Get(), copyGun);
    EXPECT_EQ(copyLink->label.Get(), copyGun->GetComponent<Label>());
    EXPECT_EQ(copyGun->GetComponent<Label>()->text, "bang");
    ASSERT_EQ(copyLink->doors.size(), 2u);
    EXPECT_EQ(copyLink->doors[0].Get(), door) << "outside the tree: the original target";
    EXPECT_EQ(copyLink->doors[1].Get(), copy);
    EXPECT_EQ(copyLink->stats.hp, 50);
    EXPECT_EQ(copyLink->stats.speed, 2.5f);
    EXPECT_EQ(copyLink->cache, "") << "not-mapped fields start at their default";
    EXPECT_EQ(copyLink->runtimeCounter, 0) << "undescribed state starts at its default";
    // The original is untouched.
    EXPECT_EQ(link->target.Get(), gun);
    EXPECT_EQ(link->doors[1].Get(), enemy);
}

TEST_F(CloneTest, CloneUnderTheOriginalCopiesOnlyWhatWasThereBefore) {
    GameObject* copy = Instantiate(*enemy, enemy);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->parent(), enemy);
    // The enemy now holds Gun and the copy, while the copy holds only its own Gun. If the children
    // were read after the copy was attached, the copy could end up inside itself.
    EXPECT_EQ(enemy->ChildCount(), 2u);
    EXPECT_EQ(copy->ChildCount(), 1u);
    EXPECT_EQ(copy->transform().localPosition, Vector3(4, 0, 0)) << "under a parent: the original's local placement";
}

TEST_F(CloneTest, AwakeOfTheCopySeesTheCopiedValues) {
    auto* probe = enemy->AddComponent<Probe>();
    probe->value = 5;
    probe->target = gun;
    // The position passed in replaces the original's (4, 0, 0).
    GameObject* copy = Instantiate(*enemy, Vector3(0, 1, 0), Quaternion::identity);
    auto* copied = copy->GetComponent<Probe>();
    // The probe's record from Awake must already show 5 and a set target, so fields and references
    // have to be filled in before Awake runs.
    EXPECT_EQ(copied->valueAtAwake, 5);
    EXPECT_TRUE(copied->targetSetAtAwake);
    EXPECT_EQ(copied->target.Get(), copy->Find("Gun"));
    EXPECT_EQ(copy->transform().position(), Vector3(0, 1, 0));
}

// It has no ENG_REGISTER_COMPONENT line, which is what the two error tests rely on.
class Unregistered : public Component {};

TEST_F(CloneTest, ComponentOfAnUnregisteredTypeIsLeftOutWithAnError) {
    enemy->AddComponent<Unregistered>();
    log::Capture capture;
    GameObject* copy = Instantiate(*enemy);
    EXPECT_EQ(copy->GetComponent<Unregistered>(), nullptr);
    // One component that cannot be copied must not stop the others from being copied.
    EXPECT_NE(copy->GetComponent<Link>(), nullptr);
    EXPECT_TRUE(capture.HasError("not a registered type"));
}

TEST_F(CloneTest, MissingSlotsTravelWithTheClone) {
    reflect::AnyValue raw;
    // The raw fields sit behind a shared pointer, so copying the AnyValue alone would leave both
    // components with one JSON object; the pointer comparison at the end rules that out.
    raw.value = std::make_shared<nlohmann::ordered_json>(nlohmann::ordered_json::parse(R"({"x": 1})"));
    enemy->AddComponent<MissingComponent>("GoneScript", raw);
    GameObject* copy = Instantiate(*enemy);
    auto* missing = copy->GetComponent<MissingComponent>();
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->missingType, "GoneScript");
    EXPECT_EQ(missing->FieldsText(), R"({"x":1})");
    EXPECT_NE(missing->fields.value, raw.value) << "the raw fields are duplicated, not shared";
}

TEST_F(CloneTest, CopyComponentAddsTheSameTypeWithItsFieldsAndTheSameReferences) {
    GameObject* other = GameObject::Create("Other");
    // CopyComponent hands back a base pointer, and the cast also proves that the new component has
    // the source's type.
    auto* copy = dynamic_cast<Link*>(CopyComponent(*link, *other));
    ASSERT_TRUE(copy);
    EXPECT_EQ(&copy->gameObject(), other);
    EXPECT_EQ(copy->stats.hp, 50);
    EXPECT_EQ(copy->target.Get(), gun) << "no remapping outside a tree copy";
    EXPECT_EQ(copy->cache, "");

    log::Capture capture;
    // The component is added to the enemy only to serve as a source; the copy must give null and
    // log an error.
    EXPECT_EQ(CopyComponent(*enemy->AddComponent<Unregistered>(), *other), nullptr);
    EXPECT_TRUE(capture.HasError("not registered"));
}

} // namespace
} // namespace assets_test
