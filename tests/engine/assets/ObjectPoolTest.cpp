/*
 * Checks a pool that hands out copies of a template object and takes them back for reuse. Each
 * named pool moves its copies between taken and free, and makes a new one only when none is free
 * and its bound allows it. The first test sets up a pool in code and follows two copies through
 * that cycle; the second lets a template document describe the pools.
 */
#include <gtest/gtest.h>

#include "AssetTest.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectPool.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"

namespace assets_test {
namespace {

using eng::GameObject;
using eng::ObjectPool;

class ObjectPoolTest : public AssetTest {
protected:
    ObjectPoolTest() { eng::RegisterEngineComponents(); }
};

TEST_F(ObjectPoolTest, AGivenBackCopyIsTakenAgainBeforeANewOneIsMadeAndTheBoundHolds) {
    GameObject* container = GameObject::Create("Icons");
    GameObject* prefab = GameObject::Create("Icon", container);
    prefab->AddComponent<eng::ui::Text>()->text = "template";
    auto* pool = container->AddComponent<ObjectPool>();
    // The bound is 2, so the third Take below has to return null.
    pool->AddPool("Icons", *prefab, 2);
    EXPECT_FALSE(prefab->activeSelf()) << "the template is kept inactive";

    auto* first = pool->Take<eng::ui::Text>("Icons");
    GameObject* second = pool->Take("Icons");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(&first->gameObject(), second);
    EXPECT_NE(&first->gameObject(), prefab);
    EXPECT_EQ(first->text, "template");
    EXPECT_TRUE(second->activeSelf());
    EXPECT_EQ(second->parent(), container);
    EXPECT_EQ(container->Child(container->ChildCount() - 1), second) << "a taken copy comes last";
    {
        eng::log::Capture capture;
        EXPECT_EQ(pool->Take("Icons"), nullptr) << "both allowed copies are out";
        EXPECT_EQ(pool->Take("Other"), nullptr);
        EXPECT_TRUE(capture.HasError("no pool \"Other\""));
    }

    first->text = "changed";
    EXPECT_TRUE(pool->GiveBack(&first->gameObject()));
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_FALSE(pool->GiveBack(&first->gameObject())) << "given back once";
    // The template itself was never taken from the pool, so it cannot be given back.
    EXPECT_FALSE(pool->GiveBack(prefab));
    // Only this copy is free while the other is still out, so with the bound reached it is the one
    // possible result. Its changed text shows that the pool does not restore a copy; a caller has
    // to set what it needs.
    EXPECT_EQ(pool->Take<eng::ui::Text>("Icons"), first) << "the free copy is reused as it was left";
    EXPECT_EQ(first->text, "changed");
    EXPECT_EQ(pool->CreatedCount("Icons"), 2);

    pool->GiveBackAll();
    EXPECT_EQ(pool->TakenCount("Icons"), 0);
    EXPECT_EQ(pool->FreeCount("Icons"), 2);
    EXPECT_FALSE(second->activeSelf());
    // Two more takes are served from the two free copies, so the created count stays at 2.
    ASSERT_NE(pool->Take("Icons"), nullptr);
    ASSERT_NE(pool->Take("Icons"), nullptr);
    EXPECT_EQ(pool->CreatedCount("Icons"), 2);
}

TEST_F(ObjectPoolTest, ATemplatePoolNamesItsTemplateByPathAndCopiesSurviveACopiedContainer) {
    eng::Resources::AddDocument("UI/Pooled", R"({
        "name": "Panel",
        "components": [{"type": "ObjectPool", "fields": {"pools": [
            {"name": "Rows", "templatePath": "Row"}, {"name": "Lost", "templatePath": "Nowhere"}]}}],
        "children": [{"name": "Row", "components": [{"type": "Text", "fields": {"text": "row"}}]}]})");
    // The second pool's path leads to no object, yet the template still loads; the error comes
    // when that pool is asked for a copy.
    auto tpl = eng::Resources::LoadTemplate("UI/Pooled");
    ASSERT_NE(tpl, nullptr);
    GameObject* panel = eng::Instantiate(*tpl);
    ASSERT_NE(panel, nullptr);
    auto* pool = panel->GetComponent<ObjectPool>();
    ASSERT_NE(pool, nullptr);
    eng::log::Capture capture;
    auto* row = pool->Take<eng::ui::Text>("Rows");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text, "row");
    EXPECT_FALSE(panel->Find("Row")->activeSelf());
    EXPECT_EQ(pool->Take("Lost"), nullptr);
    EXPECT_TRUE(capture.HasError("no template at \"Nowhere\""));
    // A copy destroyed by someone else is forgotten, not handed out again.
    eng::Destroy(row->gameObject());
    // A frame has to pass after Destroy before the pool is asked for its count.
    Step();
    EXPECT_EQ(pool->TakenCount("Rows"), 0);
    EXPECT_NE(pool->Take("Rows"), nullptr);
}

} // namespace
} // namespace assets_test
