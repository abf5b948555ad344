/*
 * Checks the object tree: placement under a moved, scaled or turned parent, sibling order, lookups
 * by name, path and component type, and layers set on a tree. Each test builds a small tree with
 * GameObject::Create, changes it and reads the result back at once, without stepping the engine.
 * Several lookups run twice, with and without inactive objects, because that choice decides the
 * answer.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

class HierarchyTest : public gc_test::EngineTest {};

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// With true the world position stays and the local one is worked out: (1 - 10) / 2 = -4.5, 2 / 2 =
// 1, 3 / 2 = 1.5. With false the local position stays and the world one follows: 10 + 1 * 2 = 12,
// 2 * 2 = 4, 3 * 2 = 6.
TEST_F(HierarchyTest, ReparentKeepsWorldOrLocalPlacementAsAsked) {
    auto* parent = GameObject::Create("P");
    parent->transform().localPosition = {10, 0, 0};
    parent->transform().localScale = {2, 2, 2};
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B");
    a->transform().localPosition = {1, 2, 3};
    b->transform().localPosition = {1, 2, 3};
    a->SetParent(parent, true);
    b->SetParent(parent, false);
    ExpectNear(a->transform().position(), {1, 2, 3});
    ExpectNear(a->transform().localPosition, {-4.5f, 1, 1.5f});
    ExpectNear(b->transform().localPosition, {1, 2, 3});
    ExpectNear(b->transform().position(), {12, 4, 6});
}

TEST_F(HierarchyTest, ParentRotationTurnsChildPoints) {
    auto* parent = GameObject::Create("P");
    parent->transform().localRotation = Quaternion::AngleAxis(90, Vector3::up);
    auto* child = GameObject::Create("C", parent);
    child->transform().localPosition = {0, 0, 1};
    // A turn of 90 degrees about up takes +z to +x.
    ExpectNear(child->transform().position(), {1, 0, 0});
    ExpectNear(child->transform().InverseTransformPoint(child->transform().position()), {0, 0, 0});
}

TEST_F(HierarchyTest, SiblingOrderMovesToFrontAndBack) {
    auto* p = GameObject::Create("P");
    auto* a = GameObject::Create("a", p);
    auto* b = GameObject::Create("b", p);
    auto* c = GameObject::Create("c", p);
    // From a, b, c the order becomes b, c, a; moving a to the front restores a, b, c, and putting
    // c at index 1 pushes b to index 2.
    a->SetAsLastSibling();
    EXPECT_EQ(p->Children(), (std::vector<GameObject*>{b, c, a}));
    a->SetAsFirstSibling();
    c->SetSiblingIndex(1);
    EXPECT_EQ(p->Children(), (std::vector<GameObject*>{a, c, b}));
    EXPECT_EQ(b->SiblingIndex(), 2);
}

TEST_F(HierarchyTest, FindsByNameAndPathIncludingInactive) {
    auto* root = GameObject::Create("Root");
    auto* panel = GameObject::Create("Panel", root);
    auto* bg = GameObject::Create("BG", panel);
    panel->SetActive(false);
    EXPECT_EQ(root->Find("Panel/BG"), bg);
    EXPECT_EQ(root->Find("Panel/Missing"), nullptr);
    EXPECT_EQ(root->FindDescendant("BG"), bg);
    // The false argument leaves out inactive objects, and BG counts as one because its parent is
    // off.
    EXPECT_EQ(root->FindDescendant("BG", false), nullptr);
    EXPECT_EQ(bg->Path(), "Root/Panel/BG");
    EXPECT_EQ(engine->FindObject("BG"), nullptr); // inactive
    panel->SetActive(true);
    EXPECT_EQ(engine->FindObject("Root/Panel/BG"), bg);
}

// A refused SetParent returns false and leaves both parent links as they were, so no cycle forms.
TEST_F(HierarchyTest, ReparentUnderOwnDescendantIsRefused) {
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B", a);
    EXPECT_FALSE(a->SetParent(b));
    EXPECT_EQ(b->parent(), a);
    EXPECT_EQ(a->parent(), nullptr);
}

class Base : public Component {};
class Derived : public Base {
public:
    int got = 0;
    // Returning true reports the message as handled; the int argument is added up, so a second
    // delivery would show in got.
    bool OnMessage(std::string_view name, const MessageArg& arg) override {
        if (name != "Hit") return false;
        got += std::get<int>(arg);
        return true;
    }
};

TEST_F(HierarchyTest, ComponentLookupsByBaseTypeInChildrenAndParents) {
    auto* root = GameObject::Create("Root");
    auto* mid = GameObject::Create("Mid", root);
    auto* leaf = GameObject::Create("Leaf", mid);
    auto* d = leaf->AddComponent<Derived>();
    mid->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Base>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Base>(true), d);
    EXPECT_EQ(leaf->GetComponentInParent<Transform>(), &leaf->transform());
    EXPECT_EQ(engine->FindObjectOfType<Derived>(), nullptr);
    EXPECT_EQ(engine->FindObjectOfType<Derived>(true), d);
    mid->SetActive(true);
    root->BroadcastMessage("Hit", 3);
    EXPECT_EQ(d->got, 3);
    // SendMessage stays on root, which has no component that handles Hit, while the broadcast
    // above went down to the leaf.
    EXPECT_FALSE(root->SendMessage("Hit", 1));
}

TEST_F(HierarchyTest, LayerIsSetOnAWholeTree) {
    auto* root = GameObject::Create("Root");
    auto* child = GameObject::Create("C", root);
    root->SetLayerRecursive(5);
    EXPECT_EQ(child->layer(), 5);
    EXPECT_EQ(Layers::Name(5), "UI");
    EXPECT_EQ(Layers::FromName("UI"), 5);
}

} // namespace
