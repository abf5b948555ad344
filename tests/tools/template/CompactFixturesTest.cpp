/*
 * Takes sample documents through loading, comparison, conversion and layout, each given once in a
 * full and once in a compact form. Both texts are parsed, loaded without errors and compared as
 * object trees, so the compact form has to mean the same as the full one. The converter's result
 * for the full form is then compared with the expected compact document itself, which pins how it
 * is written as well as what it means. Last, the compact document is laid out as text and
 * converted again, and has to come back unchanged. Engine component types are registered by the
 * fixture before any document is loaded.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "JsonLayout.h"
#include "TemplateCompactor.h"
#include "TreeDiff.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/Template.h"
#include "support/EngineTest.h"

using nlohmann::ordered_json;

namespace template_tools_test {
namespace {

// One document in both forms: the full form as documents were written before the compact form, and the compact
// form the converter writes for it.
struct FormCase {
    // Becomes the last part of the test's name, so it has to be unique in the table and may hold
    // only letters, digits and underscores.
    const char* name;
    // References in here are paths below the document's root, without the root's own name: in the
    // "Form" document the text object under "Name" is "Name/Text", while "Form" does not appear. A
    // path that names no object counts as a broken reference, so renaming a child means changing
    // the references to it as well.
    const char* full;
    // Compared member by member in order, because ordered_json keeps its members as a sequence:
    // the same members in another order are not equal. Write them as the converter does, for
    // example "name", "active", "rect", then "text" or "button", then "children". Spaces and line
    // breaks do not matter, since the text is parsed first.
    const char* compact;
};

// WithParamInterface is added beside the engine fixture because ::testing::TestWithParam would
// bring its own base class; together the two give TEST_P both the engine's setup and GetParam().
class CompactFixturesTest : public gc_test::EngineTest, public ::testing::WithParamInterface<FormCase> {
protected:
    // GoogleTest builds a new fixture object for each case, so the registration runs again before
    // each test body. It has to come before the first FromJson, which needs the component types to
    // read their fields.
    CompactFixturesTest() { eng::RegisterEngineComponents(); }

    // Counts the errors met while loading a document. A document that gives no template at all
    // counts as -1, so a comparison with 0 fails for it too, instead of reading a null result or
    // passing unnoticed.
    static int Errors(const ordered_json& doc) {
        // A scene is told by its "objects" list of roots; a document without one is loaded as a
        // template with a single root object. Of the cases below, SceneWithReferencesBetweenRoots
        // takes the scene path.
        const bool scene = doc.contains("objects");
        auto t = eng::Template::FromJson(doc, "Fixture", scene ? eng::AssetType::Scene : eng::AssetType::Template);
        return t ? t->ErrorCount() : -1;
    }
};

// Goes from meaning to spelling: first that both forms load, then that they make the same tree,
// then that the converter arrives at the compact one. When a case fails, the first failed check
// tells whether the sample, the loader or the converter is the place to look.
TEST_P(CompactFixturesTest, BothFormsMakeTheSameTreeAndTheConverterWritesTheCompactOne) {
    // The parse call throws on malformed JSON, so a typing mistake in a sample ends its test here
    // rather than showing up as a difference later.
    const ordered_json full = ordered_json::parse(GetParam().full);
    const ordered_json compact = ordered_json::parse(GetParam().compact);
    // Checked before the comparison, since two documents that both lose a field to a loading error
    // could still make equal trees. EXPECT rather than ASSERT lets the later checks report as
    // well.
    EXPECT_EQ(Errors(full), 0);
    EXPECT_EQ(Errors(compact), 0);
    // Compares what the documents build, not their text: defaults that one form writes and the
    // other leaves out make no difference here. An empty optional means equal trees; otherwise the
    // optional holds a description of the difference, which the failure message shows.
    EXPECT_EQ(gc_template::DocumentDifference(full, compact), std::nullopt);
    // Stricter than the tree comparison: a converter that kept "alignment": "UpperLeft" in the
    // first case would still build the same tree, but would fail here. The dump puts the
    // converter's whole result on one line, ready to compare with the expected form.
    EXPECT_EQ(gc_template::CompactDocument(full), compact) << gc_template::CompactDocument(full).dump();

    // Starts from the compact document instead of the full one, so the converter also has to read
    // the short members it writes, such as "rect" and "button". ConvertText takes text, hence the
    // Layout call first.
    const gc_template::Conversion again = gc_template::ConvertText(gc_template::Layout(compact), "Fixture");
    // ASSERT stops here because the text of a refused conversion says nothing about the layout.
    // The list of problems may be empty, and front() on an empty vector is undefined, so it is
    // tested first.
    ASSERT_TRUE(again.ok) << (again.problems.empty() ? "" : again.problems.front());
    // Compares characters, not parsed values, so line breaks and spacing have to be stable too;
    // otherwise a second run over converted documents would rewrite them.
    EXPECT_EQ(again.text, gc_template::Layout(compact)) << "a converted document converts to itself";
}

// A "rect" of four numbers is position and size around centred anchors: anchoredPosition [0, 200]
// and sizeDelta [400, 50] give [0, 200, 400, 50]. Ten numbers are anchorMin, anchorMax, position,
// size and pivot, as in "World". Without fields the rect is [0, 0, 100, 100], and anchors 0 to 1
// with no offset are "fill". A rect implies the UI layer, so "World" has to write layer 0, while
// "Marker", which has no rect, writes "UI". Children and references that a "toggle", "input",
// "list" or "scroll" implies are left out.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, CompactFixturesTest,
    ::testing::Values(
        FormCase{"TextWithItsDefaultsLeftOut",
                 R"({"name": "Title", "layer": "UI", "components": [
                    {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                                                         "anchoredPosition": [0, 200], "sizeDelta": [400, 50]}},
                    {"type": "Text", "enabled": true, "fields": {"text": "Hello", "fontSize": 28, "color": [1, 1, 1, 1],
                                                                 "alignment": "UpperLeft"}}]})",
                 R"({"name": "Title", "rect": [0, 200, 400, 50], "text": {"text": "Hello", "fontSize": 28}})"},
        FormCase{"ImageFillingItsParent",
                 R"({"name": "BG", "layer": 5, "active": true, "tag": "Untagged", "components": [
                    {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                         "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}},
                    {"type": "Image", "fields": {"sprite": "UI/BG", "raycastTarget": true}}]})",
                 R"({"name": "BG", "rect": "fill", "image": "UI/BG"})"},
        FormCase{"ButtonWithItsLabel",
                 R"({"name": "OK", "layer": "UI", "components": [
                    {"type": "RectTransform", "fields": {"anchoredPosition": [0, -250], "sizeDelta": [200, 60]}},
                    {"type": "Image", "fields": {"sprite": "UI/Button"}}, {"type": "Button"}],
                  "children": [{"name": "Label", "layer": "UI", "components": [
                    {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                         "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}},
                    {"type": "Text", "fields": {"text": "OK"}}]}]})",
                 R"({"name": "OK", "rect": [0, -250, 200, 60], "button": {"sprite": "UI/Button", "label": "OK"}})"},
        FormCase{"ButtonWhoseFirstChildIsNotItsLabel",
                 R"({"name": "Row", "layer": "UI", "components": [
                    {"type": "RectTransform", "fields": {"sizeDelta": [300, 60]}},
                    {"type": "Image"}, {"type": "Button", "fields": {"interactable": false}}],
                  "children": [{"name": "Name", "layer": "UI", "components": [
                    {"type": "RectTransform"}, {"type": "Text", "fields": {"text": "Ann"}}]},
                    {"name": "Level", "layer": "UI", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})",
                 R"({"name": "Row", "rect": [0, 0, 300, 60], "button": {"interactable": false}, "children": [
                    {"name": "Name", "rect": [0, 0, 100, 100], "text": "Ann"},
                    {"name": "Level", "rect": [0, 0, 100, 100], "text": {}}]})"},
        FormCase{"ToggleWithCheckMarkAndLabel",
                 R"({"name": "Tab", "layer": "UI", "components": [
                    {"type": "RectTransform", "fields": {"sizeDelta": [104, 50]}},
                    {"type": "Image", "fields": {"sprite": "UI/Toggle"}},
                    {"type": "Toggle", "fields": {"graphic": {"ref": "Check", "component": "Image"}}}],
                  "children": [
                    {"name": "Check", "layer": "UI", "components": [
                      {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
                      {"type": "Image", "fields": {"sprite": "UI/ToggleOn", "raycastTarget": false}}]},
                    {"name": "Text", "layer": "UI", "components": [
                      {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
                      {"type": "Text", "fields": {"text": "Gems", "alignment": "MiddleCenter"}}]}]})",
                 R"({"name": "Tab", "rect": [0, 0, 104, 50], "toggle": {"sprite": "UI/Toggle",
                    "check": {"image": {"sprite": "UI/ToggleOn", "raycastTarget": false}},
                    "label": {"name": "Text", "text": {"text": "Gems", "alignment": "MiddleCenter"}}}})"},
        FormCase{"InputFieldWithPlaceholder",
                 R"({"name": "Form", "children": [{"name": "Name", "layer": "UI", "components": [
                    {"type": "RectTransform", "fields": {"anchoredPosition": [0, 120], "sizeDelta": [420, 56]}},
                    {"type": "Image", "fields": {"sprite": "UI/InputField"}},
                    {"type": "InputField", "fields": {
                      "textComponent": {"ref": "Name/Text", "component": "Text"},
                      "placeholder": {"ref": "Name/Placeholder", "component": "Text"}, "characterLimit": 64}}],
                  "children": [
                    {"name": "Text", "layer": "UI", "components": [
                      {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
                      {"type": "Text", "fields": {"text": ""}}]},
                    {"name": "Placeholder", "layer": "UI", "components": [
                      {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
                      {"type": "Text", "fields": {"text": "Your name"}}]}]}]})",
                 R"({"name": "Form", "children": [{"name": "Name", "rect": [0, 120, 420, 56],
                    "input": {"sprite": "UI/InputField", "characterLimit": 64, "placeholder": "Your name"}}]})"},
        FormCase{"RecyclingListWithACellTemplate",
                 R"({"name": "List", "layer": "UI", "components": [
                    {"type": "RectTransform", "fields": {"sizeDelta": [560, 300]}},
                    {"type": "ScrollRect", "fields": {
                      "content": {"ref": "Viewport/Content", "component": "RectTransform"},
                      "viewport": {"ref": "Viewport", "component": "RectTransform"}, "horizontal": false, "vertical": true}},
                    {"type": "RecyclingList"}],
                  "children": [
                    {"name": "Viewport", "layer": "UI", "components": [
                      {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
                      {"type": "Image", "fields": {"color": [1, 1, 1, 0.01]}}, {"type": "RectMask"}],
                     "children": [{"name": "Content", "layer": "UI", "components": [
                      {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}]}]},
                    {"name": "Cell", "active": false, "layer": "UI", "components": [
                      {"type": "RectTransform", "fields": {"sizeDelta": [540, 70]}}, {"type": "Image"}, {"type": "Toggle"}]}]})",
                 R"({"name": "List", "rect": [0, 0, 560, 300], "list": "vertical", "children": [
                    {"name": "Cell", "active": false, "rect": [0, 0, 540, 70], "toggle": {}}]})"},
        FormCase{"ScrollViewWithALaidOutContent",
                 R"({"name": "View", "layer": "UI", "components": [
                    {"type": "RectTransform", "fields": {"sizeDelta": [800, 440]}},
                    {"type": "ScrollRect", "fields": {
                      "content": {"ref": "Viewport/Content", "component": "RectTransform"},
                      "viewport": {"ref": "Viewport", "component": "RectTransform"}, "vertical": false}}],
                  "children": [
                    {"name": "Viewport", "layer": "UI", "components": [
                      {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
                      {"type": "Image", "fields": {"sprite": "", "color": [1, 1, 1, 0.01]}}, {"type": "RectMask"}],
                     "children": [{"name": "Content", "layer": "UI", "components": [
                      {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
                      {"type": "GridLayoutGroup", "fields": {"constraint": "FixedColumnCount", "constraintCount": 5}}]}]}]})",
                 R"({"name": "View", "rect": [0, 0, 800, 440], "scroll": {"vertical": false, "content": {"components": [
                    {"type": "GridLayoutGroup", "fields": {"constraint": "FixedColumnCount", "constraintCount": 5}}]}}})"},
        FormCase{"UiObjectOffTheUiLayerAndAnOffCentrePivot",
                 R"({"name": "World", "components": [
                    {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 1],
                                                         "anchoredPosition": [10, 20], "sizeDelta": [30, 40]}}],
                  "children": [{"name": "Marker", "layer": "UI", "components": [{"type": "Text"}]}]})",
                 R"({"name": "World", "layer": 0, "rect": [0, 0, 0, 0, 10, 20, 30, 40, 0, 1], "children": [
                    {"name": "Marker", "layer": "UI", "components": [{"type": "Text"}]}]})"},
        FormCase{"SceneWithReferencesBetweenRoots",
                 R"({"objects": [
                    {"name": "Canvas", "layer": "UI", "components": [
                      {"type": "RectTransform", "fields": {"sizeDelta": [1280, 720]}},
                      {"type": "Canvas", "enabled": true, "fields": {"isMainCanvas": true, "sortingOrder": 0}}],
                     "children": [{"name": "Logo", "active": false, "layer": "UI", "components": [
                      {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
                      {"type": "Text", "fields": {"text": "Game", "fontSize": 40}}]}]},
                    {"name": "Camera", "position": [0, 0, -10], "scale": [1, 1, 1],
                     "components": [{"type": "Camera", "fields": {}}]}],
                  "builder": "Camera"})",
                 R"({"objects": [
                    {"name": "Canvas", "rect": [0, 0, 1280, 720], "components": [{"type": "Canvas", "fields": {"isMainCanvas": true}}],
                     "children": [{"name": "Logo", "active": false, "rect": "fill", "text": {"text": "Game", "fontSize": 40}}]},
                    {"name": "Camera", "position": [0, 0, -10], "components": [{"type": "Camera"}]}],
                  "builder": "Camera"})"}),
    [](const auto& p) { return std::string(p.param.name); });

} // namespace
} // namespace template_tools_test
