/*
 * Checks how references left unset in a component are filled from objects in its tree that carry
 * the fields' names. The fixture builds one small panel tree, and the tests call BindByPath to
 * change the panel or PathTarget to ask for a single field's target without changing it. A last
 * test without the fixture reads the flag that the registry keeps for each component type.
 */
#include <gtest/gtest.h>

#include "engine/assets/BindByPath.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace bind_by_path_test {

class BoundPanel final : public eng::Component {
public:
    std::string_view TypeName() const override { return "BoundPanel"; }
    eng::Ref<eng::GameObject> Window;
    eng::Ref<eng::ui::Text> Title;
    eng::Ref<eng::ui::Button> Close;
    eng::Ref<eng::ui::Button> Missing;
    // PlainHolder below has a Window field too but lacks this constant, and the registry reports
    // false for it.
    static constexpr bool BindsByPath = true;
};
// The record gives the fields their names at run time; the tests look them up with
// record.Find("Title") and the like.
ENG_RECORD(BoundPanel, ENG_FIELD(Window), ENG_FIELD(Title), ENG_FIELD(Close), ENG_FIELD(Missing))
ENG_REGISTER_COMPONENT(BoundPanel)

class PlainHolder final : public eng::Component {
public:
    std::string_view TypeName() const override { return "PlainHolder"; }
    eng::Ref<eng::GameObject> Window;
};
ENG_RECORD(PlainHolder, ENG_FIELD(Window))
ENG_REGISTER_COMPONENT(PlainHolder)

class BindByPathTest : public gc_test::EngineTest {
protected:
    // The member initialisers below run before this body, so root and panel already exist here.
    // Title sits under Window, not directly under the panel's object, so a search of direct
    // children alone would miss it.
    BindByPathTest() {
        window = eng::GameObject::Create("Window", root);
        title = eng::GameObject::Create("Title", window)->AddComponent<eng::ui::Text>();
        close = eng::GameObject::Create("Close", window);
        close->SetActive(false);
        closeButton = close->AddComponent<eng::ui::Button>();
    }
    eng::GameObject* root = eng::GameObject::Create("Panel");
    BoundPanel* panel = root->AddComponent<BoundPanel>();
    eng::GameObject* window = nullptr;
    eng::ui::Text* title = nullptr;
    eng::GameObject* close = nullptr;
    eng::ui::Button* closeButton = nullptr;
};

TEST_F(BindByPathTest, UnsetReferencesTakeTheObjectsNamedAsTheFieldsInactiveOnesIncluded) {
    // The result counts the fields that were bound: Window, Title and Close. No object is called
    // Missing, so that field adds nothing.
    EXPECT_EQ(eng::BindByPath(*panel), 3);
    EXPECT_EQ(panel->Window.Get(), window);
    EXPECT_EQ(panel->Title.Get(), title);
    EXPECT_EQ(panel->Close.Get(), closeButton);
    EXPECT_EQ(panel->Missing.Get(), nullptr);
}

TEST_F(BindByPathTest, AReferenceTheTemplateSetKeepsItsValue) {
    auto* other = eng::GameObject::Create("Other", root)->AddComponent<eng::ui::Text>();
    panel->Title = other;
    eng::BindByPath(*panel);
    EXPECT_EQ(panel->Title.Get(), other);
}

TEST_F(BindByPathTest, AnObjectWithoutTheComponentLeavesTheFieldUnsetAndSaysSo) {
    eng::GameObject::Create("Missing", root); // no button on it
    eng::log::Capture log;
    // Still 3, since an object with the right name but no Button does not count as bound.
    EXPECT_EQ(eng::BindByPath(*panel), 3);
    EXPECT_EQ(panel->Missing.Get(), nullptr);
    EXPECT_TRUE(log.Contains(eng::log::Level::Warning, "Missing"));
}

TEST_F(BindByPathTest, PathTargetTellsWhatBindingWouldGiveAFieldWhateverItHoldsAndChangesNothing) {
    auto* otherTitle = eng::GameObject::Create("Other", root)->AddComponent<eng::ui::Text>();
    panel->Title = otherTitle;
    eng::GameObject::Create("Missing", root); // no button on it
    const auto& record = *eng::ComponentRegistry::Instance().TypeOf(*panel)->record;
    EXPECT_EQ(eng::PathTarget(*panel, *record.Find("Window")), window);
    // Title already holds otherTitle, yet the answer is the object that the name leads to.
    EXPECT_EQ(eng::PathTarget(*panel, *record.Find("Title")), title);
    EXPECT_EQ(eng::PathTarget(*panel, *record.Find("Close")), closeButton);
    // Started just before the Missing lookup, the one case where BindByPath would log a warning;
    // PathTarget must stay silent.
    eng::log::Capture log;
    EXPECT_EQ(eng::PathTarget(*panel, *record.Find("Missing")), nullptr);
    EXPECT_EQ(panel->Title.Get(), otherTitle);
    EXPECT_EQ(panel->Window.Get(), nullptr);
    EXPECT_TRUE(log.Entries().empty());
}

TEST(BindsByPathFlagTest, TheRegistryRecordsWhichTypesBindTheirFieldsByName) {
    auto& registry = eng::ComponentRegistry::Instance();
    EXPECT_TRUE(registry.Find("BoundPanel")->bindsByPath);
    EXPECT_FALSE(registry.Find("PlainHolder")->bindsByPath);
}

} // namespace bind_by_path_test
