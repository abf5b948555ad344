/*
 * Loads a panel template built from the engine's own UI controls and checks the values that arrive
 * in the live components. The document goes from JSON text to a template and then to a tree of
 * objects, in which the test looks up each child by name. Registration runs in the fixture's
 * constructor, before a document that names its components by type is loaded.
 */
#include <gtest/gtest.h>

#include "AssetTest.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"

namespace assets_test {
namespace {

class EngineComponentsTest : public AssetTest {
protected:
    EngineComponentsTest() { eng::RegisterEngineComponents(); }
};

TEST_F(EngineComponentsTest, PanelTemplateSetsEngineControlFieldsAndReferences) {
    eng::Resources::AddDocument("UI/Box", R"({
        "name": "Box",
        "components": [{"type": "RectTransform", "fields": {"sizeDelta": [400, 300]}}],
        "children": [
            {"name": "Title", "components": [
                {"type": "Text", "fields": {"text": "Hello", "fontSize": 28, "alignment": "MiddleCenter"}}]},
            {"name": "OK", "components": [
                {"type": "Image", "fields": {"sprite": "btn_ok", "raycastTarget": false}},
                {"type": "Button", "fields": {"interactable": false, "targetGraphic": {"ref": "OK", "component": "Image"}}}]}
        ]})");
    auto tpl = eng::Resources::LoadTemplate("UI/Box");
    ASSERT_NE(tpl, nullptr);
    EXPECT_EQ(tpl->MissingCount(), 0u);
    eng::GameObject* box = eng::Instantiate(*tpl);
    ASSERT_NE(box, nullptr);
    auto* title = box->Find("Title")->GetComponent<eng::ui::Text>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text, "Hello");
    EXPECT_EQ(title->fontSize, 28);
    EXPECT_EQ(title->alignment, eng::ui::TextAnchor::MiddleCenter);
    auto* ok = box->Find("OK");
    auto* button = ok->GetComponent<eng::ui::Button>();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->interactable);
    // The ref in the document names an object and a component type; once instantiated it has to
    // point at the Image of this very copy, the one beside the button.
    EXPECT_EQ(button->targetGraphic.Get(), ok->GetComponent<eng::ui::Image>());
    EXPECT_FALSE(ok->GetComponent<eng::ui::Image>()->raycastTarget);
}

} // namespace
} // namespace assets_test
