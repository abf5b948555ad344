/*
 * Checks the short way of writing UI objects, where keys such as "rect", "button" or "list" stand
 * for components and child objects. Most tests store a JSON document in memory, load it as a
 * template, instantiate it and inspect the live objects; one loads a scene, and the last calls the
 * expansion directly on JSON. Parameterised suites cover the forms of "rect" and the values that
 * are wrong, for which the object must still be built from what remains usable.
 */
#include "engine/assets/CompactForm.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "AssetTest.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/core/Layers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

using namespace eng;
using namespace eng::ui;
using nlohmann::ordered_json;

namespace assets_test {
namespace {

class CompactFormTest : public AssetTest {
protected:
    // gtest makes a new fixture for every test, so this registration is repeated within one
    // process and has to bear that.
    CompactFormTest() { RegisterEngineComponents(); }

    // Loads the text as a template and returns a live instance, or null if loading fails, so
    // callers check the result first. The error count must match exactly: a document that logs an
    // unexpected problem fails even when its objects look right.
    GameObject* Make(const std::string& doc, int expectedErrors = 0) {
        Resources::AddDocument("UI/Compact", doc);
        auto t = Resources::LoadTemplate("UI/Compact");
        EXPECT_TRUE(t);
        // The ASSERT macros need a function that returns void, so the early exit is written by
        // hand.
        if (!t) return nullptr;
        EXPECT_EQ(t->ErrorCount(), expectedErrors);
        return Instantiate(*t);
    }

    // Lists component type names in the order they sit on the object. It starts at index 1 and so
    // leaves out the first component: an object with just a "rect" gives {"RectTransform"}.
    static std::vector<std::string> ComponentNames(const GameObject& go) {
        std::vector<std::string> out;
        for (std::size_t i = 1; i < go.ComponentCount(); ++i)
            out.emplace_back(go.ComponentAt(i)->TypeName());
        return out;
    }
};

struct RectCase {
    const char* name;
    // Raw JSON pasted into the document as it stands, which is why the "fill" case carries its own
    // quotes.
    const char* rect;
    Vector2 anchorMin, anchorMax, position, size, pivot;
};

// The fixture already derives from a gtest test class, so only the parameter interface is added,
// not TestWithParam.
class CompactRectTest : public CompactFormTest, public ::testing::WithParamInterface<RectCase> {};

TEST_P(CompactRectTest, IsTheRectTransformOfAUiObject) {
    const RectCase& c = GetParam();
    GameObject* go = Make(std::string(R"({"name": "Box", "rect": )") + c.rect + "}");
    ASSERT_TRUE(go);
    // The document names no layer; using a compact key is what puts the object on the UI layer.
    EXPECT_EQ(go->layer(), Layers::FromName("UI"));
    EXPECT_EQ(ComponentNames(*go), std::vector<std::string>{"RectTransform"});
    auto* rt = RectTransform::Find(*go);
    ASSERT_TRUE(rt);
    EXPECT_EQ(rt->anchorMin, c.anchorMin);
    EXPECT_EQ(rt->anchorMax, c.anchorMax);
    EXPECT_EQ(rt->anchoredPosition, c.position);
    EXPECT_EQ(rt->sizeDelta, c.size);
    EXPECT_EQ(rt->pivot, c.pivot);
}

// Four numbers are position and size around centred anchors: [0, -250, 200, 60] gives position (0,
// -250) and size (200, 60). Eight numbers put the two anchors first, so [0, 1, 1, 1, 0, -40, -40,
// 60] has anchors (0, 1) and (1, 1), position (0, -40) and size (-40, 60). Ten numbers add the
// pivot at the end. The lambda turns each case's name into part of the test name, so names must be
// unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Forms, CompactRectTest,
    ::testing::Values(
        RectCase{"Fill", R"("fill")", {0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f}},
        RectCase{"Centred", "[0, -250, 200, 60]", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -250}, {200, 60}, {0.5f, 0.5f}},
        RectCase{"Anchored", "[0, 1, 1, 1, 0, -40, -40, 60]", {0, 1}, {1, 1}, {0, -40}, {-40, 60}, {0.5f, 0.5f}},
        RectCase{"WithPivot", "[0, 0, 0, 0, 10, 20, 30, 40, 0, 1]", {0, 0}, {0, 0}, {10, 20}, {30, 40}, {0, 1}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(CompactFormTest, AButtonMakesItsImageButtonAndFilledLabel) {
    GameObject* ok = Make(R"({"name": "OK", "button": "Confirm"})");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ComponentNames(*ok), (std::vector<std::string>{"RectTransform", "Image", "Button"}));
    EXPECT_EQ(RectTransform::Find(*ok)->sizeDelta, Vector2(100, 100)) << "without a rect, the RectTransform's defaults";
    GameObject* label = ok->Find("Label");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->layer(), Layers::FromName("UI"));
    EXPECT_EQ(ComponentNames(*label), (std::vector<std::string>{"RectTransform", "Text"}));
    EXPECT_EQ(label->GetComponent<Text>()->text, "Confirm");
    // The label stretches over the whole button: its upper anchor is (1, 1) and its size adds
    // nothing to the anchored area.
    EXPECT_EQ(RectTransform::Find(*label)->anchorMax, Vector2(1, 1));
    EXPECT_EQ(RectTransform::Find(*label)->sizeDelta, Vector2(0, 0));
}

// One settings object feeds several targets: "sprite" lands on the Image, "interactable" on the
// Toggle, and "check" and "label" each make a child. A plain text for "check" is taken as the
// sprite of the mark, while an object for "label" describes the whole child, including its name
// and rect.
TEST_F(CompactFormTest, WidgetSettingsGoToTheComponentThatHasTheField) {
    GameObject* go = Make(R"({"name": "Tab", "rect": [0, 0, 80, 40], "toggle": {
        "sprite": "UI/Tab", "interactable": false, "check": "UI/TabOn",
        "label": {"name": "Caption", "rect": [0, 0, 80, 40], "text": {"text": "Gems", "fontSize": 22}}}})");
    ASSERT_TRUE(go);
    auto* toggle = go->GetComponent<Toggle>();
    ASSERT_TRUE(toggle);
    EXPECT_EQ(go->GetComponent<Image>()->sprite, "UI/Tab");
    EXPECT_FALSE(toggle->interactable);
    // The check mark comes before the label although "interactable" and "sprite" stand between the
    // keys' targets, so the children can be read by index.
    ASSERT_EQ(go->ChildCount(), 2u);
    EXPECT_EQ(go->Child(0)->name(), "Check");
    EXPECT_EQ(go->Child(0)->GetComponent<Image>()->sprite, "UI/TabOn");
    EXPECT_EQ(toggle->graphic.Get(), go->Child(0)->GetComponent<Image>()) << "the check mark is the toggle's graphic";
    GameObject* caption = go->Child(1);
    EXPECT_EQ(caption->name(), "Caption");
    EXPECT_EQ(caption->GetComponent<Text>()->fontSize, 22);
    EXPECT_EQ(RectTransform::Find(*caption)->sizeDelta, Vector2(80, 40));
}

// The outer "text" is the input's setting and describes the child object; the "text" inside it is
// that child's own Text widget, which is where fontSize goes.
TEST_F(CompactFormTest, AnInputFieldPointsAtTheTextAndPlaceholderItMakes) {
    GameObject* root = Make(R"({"name": "Form", "children": [
        {"name": "Name", "rect": [0, 0, 300, 50], "input": {"characterLimit": 12, "placeholder": "Your name",
                                                            "text": {"text": {"fontSize": 22}}}}]})");
    ASSERT_TRUE(root);
    GameObject* name = root->Find("Name");
    auto* field = name->GetComponent<InputField>();
    ASSERT_TRUE(field);
    EXPECT_EQ(field->characterLimit, 12);
    // Both references must lead to the children made for this very field, found below Name and not
    // below the form's root.
    EXPECT_EQ(field->textComponent.Get(), name->Find("Text")->GetComponent<Text>());
    EXPECT_EQ(field->textComponent->fontSize, 22);
    EXPECT_EQ(field->placeholder.Get(), name->Find("Placeholder")->GetComponent<Text>());
    EXPECT_EQ(field->placeholder->text, "Your name");
}

// The single word "vertical" must yield the scroll view, the list, a masked viewport and the
// content below it, with the scroll view's references already set.
TEST_F(CompactFormTest, AListMakesItsMaskedViewportAndContentAndTheScrollViewPointsAtThem) {
    GameObject* root = Make(R"({"name": "Panel", "children": [
        {"name": "List", "rect": [0, 0, 500, 300], "list": "vertical", "children": [{"name": "Cell", "rect": [0, 0, 480, 60]}]}]})");
    ASSERT_TRUE(root);
    GameObject* list = root->Find("List");
    EXPECT_EQ(ComponentNames(*list), (std::vector<std::string>{"RectTransform", "ScrollRect", "RecyclingList"}));
    ASSERT_EQ(list->ChildCount(), 2u);
    EXPECT_EQ(list->Child(1)->name(), "Cell") << "listed children follow those the widget makes";
    GameObject* viewport = list->Find("Viewport");
    GameObject* content = list->Find("Viewport/Content");
    ASSERT_TRUE(viewport && content);
    EXPECT_EQ(ComponentNames(*viewport), (std::vector<std::string>{"RectTransform", "Image", "RectMask"}));
    // The viewport's Image has to be there but almost invisible, so its alpha must stay below
    // 0.05.
    EXPECT_LT(viewport->GetComponent<Image>()->color.a, 0.05f);
    auto* scroll = list->GetComponent<ScrollRect>();
    EXPECT_FALSE(scroll->horizontal);
    EXPECT_TRUE(scroll->vertical);
    EXPECT_EQ(scroll->viewport.Get(), RectTransform::Find(*viewport));
    EXPECT_EQ(scroll->content.Get(), RectTransform::Find(*content));
    // An anchor y of 1 ties the content to the top edge of the viewport.
    EXPECT_EQ(RectTransform::Find(*content)->anchorMin, Vector2(0, 1));
}

// "list" takes either a word for the axis or an object of settings. In the object form,
// "horizontal": false makes the list vertical, and "columns", "spacing" and "cellTemplate" go to
// the RecyclingList.
TEST_F(CompactFormTest, AHorizontalListLaysItsCellsAlongItsAxisAndTakesItsLayoutSettings) {
    GameObject* root = Make(R"({"name": "Panel", "children": [
        {"name": "Row", "rect": [0, 0, 500, 100], "list": "horizontal", "children": [{"name": "Cell", "rect": [0, 0, 80, 80]}]},
        {"name": "Grid", "rect": [0, 0, 500, 300],
         "list": {"horizontal": false, "columns": 4, "spacing": [5, 6], "cellTemplate": {"ref": "Grid/Cell"}},
         "children": [{"name": "Cell", "rect": [0, 0, 80, 80]}]}]})");
    ASSERT_TRUE(root);
    auto* row = root->Find("Row")->GetComponent<RecyclingList>();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->direction, RecyclingList::Direction::Horizontal);
    EXPECT_FALSE(root->Find("Row")->GetComponent<ScrollRect>()->vertical);
    auto* grid = root->Find("Grid")->GetComponent<RecyclingList>();
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->direction, RecyclingList::Direction::Vertical);
    EXPECT_EQ(grid->columns, 4);
    EXPECT_EQ(grid->spacing, Vector2(5, 6));
    // A reference in a template is written from below the root: "Grid/Cell" leaves out Panel, just
    // as Find does when called on the root.
    EXPECT_EQ(grid->cellTemplate.Get(), root->Find("Grid/Cell"));
}

// The keys are listed in a jumbled order on purpose. The RectTransform comes first, then the
// widget's components, then those under "components"; children follow the same rule, with the
// widget's Label ahead of the listed Extra.
TEST_F(CompactFormTest, ComponentsAndChildrenComeInTheSameOrderWhateverTheOrderOfTheKeys) {
    GameObject* go = Make(R"({"children": [{"name": "Extra"}], "components": [{"type": "RectMask"}],
                              "button": {"label": "Go"}, "name": "Go", "layer": "Default", "rect": [0, 0, 10, 10]})");
    ASSERT_TRUE(go);
    EXPECT_EQ(ComponentNames(*go), (std::vector<std::string>{"RectTransform", "Image", "Button", "RectMask"}));
    ASSERT_EQ(go->ChildCount(), 2u);
    EXPECT_EQ(go->Child(0)->name(), "Label");
    EXPECT_EQ(go->Child(1)->name(), "Extra");
    EXPECT_EQ(go->layer(), 0) << "a layer the object names wins over the UI layer";
    EXPECT_EQ(go->Child(1)->layer(), 0) << "a full-form child keeps the full form's default";
}

// In a scene a reference starts with the name of the root object, as in "Canvas/Sound/Check", so
// the reference a widget writes for itself has to be built from the object's full path.
TEST_F(CompactFormTest, ReferencesAWidgetSetsFollowTheObjectsPathAndGiveWayToOnesTheDocumentSets) {
    Resources::AddDocument("Scenes/Menu", R"({"objects": [{"name": "Canvas", "children": [
        {"name": "Sound", "toggle": {"check": {}}},
        {"name": "Music", "toggle": {"check": {}, "graphic": {"ref": "Canvas/Sound/Check", "component": "Image"}}}]}]})");
    auto scene = Resources::LoadScene("Scenes/Menu");
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->ErrorCount(), 0);
    std::vector<GameObject*> roots = InstantiateScene(*scene);
    ASSERT_EQ(roots.size(), 1u);
    GameObject* soundCheck = roots[0]->Find("Sound/Check");
    EXPECT_EQ(roots[0]->Find("Sound")->GetComponent<Toggle>()->graphic.Get(), soundCheck->GetComponent<Image>());
    // Music has its own check mark, yet its graphic is Sound's, because the reference written in
    // the document wins over the one the widget would set.
    EXPECT_EQ(roots[0]->Find("Music")->GetComponent<Toggle>()->graphic.Get(), soundCheck->GetComponent<Image>());
}

// One wrong value together with what must survive it. The component list and the child count
// describe the root object after the fallback.
struct BadCase {
    const char* name;
    const char* object;                  // the members of the root after its name
    const char* logged;                  // a fragment of the error
    std::vector<std::string> components; // what the root still gets
    std::size_t children;
};

class CompactBadValueTest : public CompactFormTest, public ::testing::WithParamInterface<BadCase> {};

// The capture must exist before Make, because the error is logged while the document is loaded.
// Exactly one error is allowed, so a wrong value must not set off further ones, and the log must
// also name the asset so that the document can be found.
TEST_P(CompactBadValueTest, IsLoggedAndTheObjectFallsBack) {
    log::Capture capture;
    GameObject* go = Make(std::string(R"({"name": "Bad", )") + GetParam().object + "}", 1);
    ASSERT_TRUE(go);
    EXPECT_TRUE(capture.HasError(GetParam().logged)) << GetParam().logged;
    EXPECT_TRUE(capture.HasError("UI/Compact"));
    EXPECT_EQ(ComponentNames(*go), GetParam().components);
    EXPECT_EQ(go->ChildCount(), GetParam().children);
}

// The fallback keeps as much as it can. A wrong "rect" still leaves a RectTransform, and a button
// given a number keeps its Image and Button but gets no label. With a wrong "check" beside a good
// "label", one child remains of the two asked for. An unknown axis still gives the full set of
// list components and their one child. Of two widgets on one object only one is built, here the
// text.
INSTANTIATE_TEST_SUITE_P(
    Values, CompactBadValueTest,
    ::testing::Values(
        BadCase{"RectOfThreeNumbers", R"("rect": [1, 2, 3])", "\"rect\" must be", {"RectTransform"}, 0},
        BadCase{"RectOfTexts", R"("rect": ["a", "b", "c", "d"])", "\"rect\" must be", {"RectTransform"}, 0},
        BadCase{
            "ButtonOfANumber", R"("button": 5)", "\"button\" must be a text", {"RectTransform", "Image", "Button"}, 0},
        BadCase{"UnknownSetting",
                R"("button": {"colour": [1, 0, 0]})",
                "no setting \"colour\"",
                {"RectTransform", "Image", "Button"},
                0},
        BadCase{"CheckOfANumber",
                R"("toggle": {"check": 5, "label": "On"})",
                "\"check\" must be",
                {"RectTransform", "Image", "Toggle"},
                1},
        BadCase{"ContentOfAText",
                R"("scroll": {"content": "x"})",
                "\"content\" must be an object",
                {"RectTransform", "ScrollRect"},
                1},
        BadCase{"TwoWidgets",
                R"("text": "a", "image": "b")",
                "\"image\" is ignored beside \"text\"",
                {"RectTransform", "Text"},
                0},
        BadCase{"UnknownAxes",
                R"("list": "diagonal")",
                "\"diagonal\" is not",
                {"RectTransform", "ScrollRect", "RecyclingList"},
                1},
        BadCase{"ComponentsNotAList",
                R"("rect": "fill", "components": {"type": "RectMask"})",
                "\"components\" must be an array",
                {"RectTransform"},
                0}),
    [](const auto& p) { return std::string(p.param.name); });

// Works on the JSON alone, with no template or live object, so it shows what the loader would be
// given in full form.
TEST_F(CompactFormTest, ExpandingADocumentLeavesNoCompactKeyAndKeepsFullFormObjectsAsTheyAre) {
    const ordered_json doc = ordered_json::parse(R"({"name": "Root", "rect": "fill", "children": [
        {"name": "Plain", "layer": 3, "components": [{"type": "Image", "fields": {"sprite": "x"}}], "children": [
            {"name": "Deep", "text": "t"}]},
        {"name": "OK", "button": "OK"}]})");
    // The callback gathers the problems as text in place of a log, and an empty list means the
    // document expanded without complaint.
    std::vector<std::string> problems;
    const ordered_json full = CompactForm::ExpandDocument(doc, [&](std::string_view p) { problems.emplace_back(p); });
    EXPECT_TRUE(problems.empty());
    // Plain is written in full form, so its components must come through unchanged, even though
    // its child Deep is compact and has to be expanded.
    EXPECT_EQ(full["children"][0]["components"], doc["children"][0]["components"]);
    // Index 1, because the expanded list starts with the RectTransform that the "text" key brings
    // along.
    EXPECT_EQ(full["children"][0]["children"][0]["components"][1]["type"], "Text");
    EXPECT_EQ(full["children"][1]["children"][0]["name"], "Label");
    // Walks the whole tree with a stack of its own in place of recursion. The pointers stay valid
    // because the expanded document is not changed during the walk.
    std::vector<const ordered_json*> stack{&full};
    while (!stack.empty()) {
        const ordered_json& o = *stack.back();
        // The reference taken above is to the JSON object and not to the stack slot, so removing
        // the slot first does no harm.
        stack.pop_back();
        EXPECT_FALSE(CompactForm::IsCompact(o)) << o.dump();
        if (o.contains("children"))
            for (const ordered_json& c : o["children"])
                stack.push_back(&c);
    }
}

} // namespace
} // namespace assets_test
