// References that binding by name sets anyway: the converter leaves them out only where the component binds by
// path and the first object below named as the field is the one referenced, and the tree comparison binds before
// it compares, so that leaving out such a reference changes nothing and leaving out another one is a difference.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "TemplateCompactor.h"
#include "TreeDiff.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/RefFields.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

using nlohmann::ordered_json;

namespace template_tools_test {

// A screen whose Awake would bind its unset references by name.
class BindingFixtureScreen final : public eng::Component {
public:
    static constexpr bool BindsByPath = true;
    std::string_view TypeName() const override { return "BindingFixtureScreen"; }
    eng::Ref<eng::GameObject> Window;
    eng::Ref<eng::ui::Text> Title;
    eng::Ref<eng::ui::Graphic> Icon;
};
ENG_RECORD(BindingFixtureScreen, ENG_FIELD(Window), ENG_FIELD(Title), ENG_FIELD(Icon))
ENG_REGISTER_COMPONENT(BindingFixtureScreen)

// A reference field of the same name on a component that binds nothing.
class PlainFixtureScreen final : public eng::Component {
public:
    std::string_view TypeName() const override { return "PlainFixtureScreen"; }
    eng::Ref<eng::GameObject> Window;
};
ENG_RECORD(PlainFixtureScreen, ENG_FIELD(Window))
ENG_REGISTER_COMPONENT(PlainFixtureScreen)

namespace {

constexpr const char* kTitle = R"({"name": "Title", "components": [{"type": "RectTransform"}, {"type": "Text"}]})";
constexpr const char* kIcon =
    R"({"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Text"}]})";

// A template whose root holds `component` with `fields`, over the given children of the root.
ordered_json Screen(const char* component, const char* fields, const std::string& children) {
    return ordered_json::parse(std::string(R"({"name": "Screen", "components": [{"type": ")") + component +
                               R"(", "fields": )" + fields + R"(}], "children": )" + children + "}");
}

std::string Window(const std::string& inside) {
    return std::string(R"({"name": "Window", "children": [)") + inside + "]}";
}

struct ReferenceCase {
    const char* name;
    const char* component;
    const char* fields;   // the screen's fields in the full form
    std::string children; // the root's children
    const char* field;    // the reference looked at
    bool leftOut;         // whether the converter leaves it out
};

class BoundReferencesTest : public gc_test::EngineTest, public ::testing::WithParamInterface<ReferenceCase> {
protected:
    BoundReferencesTest() { eng::RegisterEngineComponents(); }

    static const ordered_json& ScreenFields(const ordered_json& doc) {
        static const ordered_json none = ordered_json::object();
        const ordered_json& slot = doc["components"][0];
        return slot.contains("fields") ? slot["fields"] : none;
    }
};

TEST_P(BoundReferencesTest, TheConverterLeavesOutOnlyWhatBindingSetsToTheSameTarget) {
    const ReferenceCase& c = GetParam();
    const ordered_json full = Screen(c.component, c.fields, c.children);
    const gc_template::Conversion conversion = gc_template::ConvertText(full.dump(), "UI/Screen");
    ASSERT_TRUE(conversion.ok) << (conversion.problems.empty() ? "" : conversion.problems.front());
    const ordered_json compact = ordered_json::parse(conversion.text);
    EXPECT_EQ(!ScreenFields(compact).contains(c.field), c.leftOut) << conversion.text;

    // Whatever was kept, the reference the document wrote must not be left out by hand either where it binds
    // elsewhere; where it binds the same it makes no difference.
    ordered_json without = full;
    without["components"][0]["fields"].erase(c.field);
    EXPECT_EQ(!gc_template::DocumentDifference(full, without).has_value(), c.leftOut);
}

const std::string kTitleInWindow = "[" + Window(kTitle) + "]";

INSTANTIATE_TEST_SUITE_P(
    Cases, BoundReferencesTest,
    ::testing::Values(
        ReferenceCase{"ObjectNamedAsTheField", "BindingFixtureScreen", R"({"Window": {"ref": "Window"}})",
                      kTitleInWindow, "Window", true},
        ReferenceCase{"ComponentOnTheObjectNamedAsTheField", "BindingFixtureScreen",
                      R"({"Title": {"ref": "Window/Title", "component": "Text"}})", kTitleInWindow, "Title", true},
        ReferenceCase{"AnEarlierObjectOfThatNameWouldBeBound", "BindingFixtureScreen",
                      R"({"Title": {"ref": "Window/Title"}})",
                      std::string("[") + R"({"name": "Header", "children": [)" + kTitle + "]}, " + Window(kTitle) + "]",
                      "Title", false},
        ReferenceCase{"ObjectNamedOtherwise", "BindingFixtureScreen", R"({"Title": {"ref": "Window/Heading"}})",
                      "[" + Window(R"({"name": "Heading", "components": [{"type": "Text"}]})") + "]", "Title", false},
        ReferenceCase{"NotTheFirstComponentOfTheFieldsType", "BindingFixtureScreen",
                      R"({"Icon": {"ref": "Icon", "component": "Text"}})", std::string("[") + kIcon + "]", "Icon",
                      false},
        ReferenceCase{"TheFirstComponentOfTheFieldsType", "BindingFixtureScreen",
                      R"({"Icon": {"ref": "Icon", "component": "Image"}})", std::string("[") + kIcon + "]", "Icon",
                      true},
        ReferenceCase{"ATypeThatDoesNotBind", "PlainFixtureScreen", R"({"Window": {"ref": "Window"}})", kTitleInWindow,
                      "Window", false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(BoundReferencesTest, AComponentBelowTheRootBindsFromItsOwnObjectAndTheRootsOfAScene) {
    // The screen sits on Window: its Title is below it, the Icon beside it is not.
    const ordered_json doc = ordered_json::parse(std::string(R"({"objects": [
        {"name": "Ground", "children": [)") + kIcon +
                                                 R"(]},
        {"name": "Window", "components": [{"type": "BindingFixtureScreen", "fields": {
            "Title": {"ref": "Window/Title"}, "Icon": {"ref": "Ground/Icon"}}}], "children": [)" +
                                                 kTitle + "]}]}");
    const gc_template::Conversion conversion = gc_template::ConvertText(doc.dump(), "Scenes/Fixture");
    ASSERT_TRUE(conversion.ok) << (conversion.problems.empty() ? "" : conversion.problems.front());
    const ordered_json fields = ordered_json::parse(conversion.text)["objects"][1]["components"][0]["fields"];
    EXPECT_FALSE(fields.contains("Title")) << conversion.text;
    EXPECT_TRUE(fields.contains("Icon")) << conversion.text;
}

TEST_F(BoundReferencesTest, AScreenBelowTheRootOrOnAnInactiveRootKeepsItsReferences) {
    // Below the root a screen may be hidden by its owner's Awake before its own (a list's cell template, a
    // sub-panel shown later) and read before it binds; an inactive root binds only when it is first shown.
    const char* documents[] = {
        R"({"name": "List", "children": [{"name": "Cell", "components": [
            {"type": "BindingFixtureScreen", "fields": {"Window": {"ref": "Cell/Window"}}}],
            "children": [{"name": "Window"}]}]})",
        R"({"name": "Holder", "children": [{"name": "Hidden", "active": false, "children": [{"name": "Screen",
            "components": [{"type": "BindingFixtureScreen", "fields": {"Window": {"ref": "Hidden/Screen/Window"}}}],
            "children": [{"name": "Window"}]}]}]})",
        R"({"name": "Screen", "active": false, "components": [
            {"type": "BindingFixtureScreen", "fields": {"Window": {"ref": "Window"}}}],
            "children": [{"name": "Window"}]})"};
    for (const char* document : documents) {
        const gc_template::Conversion conversion = gc_template::ConvertText(document, "UI/Screen");
        ASSERT_TRUE(conversion.ok) << (conversion.problems.empty() ? "" : conversion.problems.front());
        EXPECT_NE(conversion.text.find(R"("Window": {"ref": ")"), std::string::npos) << conversion.text;
    }
}

TEST_F(BoundReferencesTest, WrittenReferencesCompareAsWrittenUnlessAskedToBind) {
    const ordered_json full = Screen("BindingFixtureScreen", R"({"Window": {"ref": "Window"}})", kTitleInWindow);
    ordered_json without = full;
    without["components"][0]["fields"].erase("Window");
    EXPECT_EQ(gc_template::DocumentDifference(full, without, gc_template::Binding::ByPath), std::nullopt);
    EXPECT_TRUE(gc_template::DocumentDifference(full, without, gc_template::Binding::AsWritten).has_value());
}

} // namespace
} // namespace template_tools_test
