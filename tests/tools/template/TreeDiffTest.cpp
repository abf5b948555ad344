/*
 * Checks DocumentDifference from both sides: documents that spell the same values differently must
 * give no difference, and a single change to the base document must be reported with its place and
 * both values. Each changed document is a copy of the base with one value set through a JSON
 * pointer.
 */
#include "TreeDiff.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "engine/assets/EngineComponents.h"
#include "support/EngineTest.h"

using nlohmann::ordered_json;

namespace template_tools_test {
namespace {

// Two buttons and a panel that points at one of them.
constexpr const char* kBase = R"({"name": "Panel", "layer": "UI", "components": [
    {"type": "ScrollRect", "fields": {"content": {"ref": "A", "component": "RectTransform"}}}], "children": [
    {"name": "A", "components": [{"type": "RectTransform"}, {"type": "Text", "fields": {"text": "a", "fontSize": 20}}]},
    {"name": "B", "components": [{"type": "RectTransform"}, {"type": "Text", "fields": {"text": "a", "fontSize": 20}}]}]})";

struct DiffCase {
    const char* name;
    // An index one past the end of a list appends: "/children/2" adds a third child to the base's
    // two. Members that are missing, such as "/tag", are made.
    const char* pointer; // where the other document changes (a JSON pointer)
    const char* value;   // to what
    const char* told;    // a fragment of the difference
};

class TreeDiffTest : public gc_test::EngineTest, public ::testing::WithParamInterface<DiffCase> {
protected:
    TreeDiffTest() { eng::RegisterEngineComponents(); }
};

// Layer 5 is "UI", a colour of three numbers gets full alpha and equals the default white, and
// objects are active unless told otherwise.
TEST_F(TreeDiffTest, DocumentsThatOnlyWriteTheSameValuesDifferentlyMakeTheSameTree) {
    ordered_json other = ordered_json::parse(kBase);
    other["layer"] = 5;
    other["children"][0]["components"][1]["fields"]["color"] = {1, 1, 1};
    other["children"][0]["active"] = true;
    EXPECT_EQ(gc_template::DocumentDifference(ordered_json::parse(kBase), other), std::nullopt);
}

// The base is the first argument, so messages read "base / changed", and a renamed object is still
// reported under its base name.
TEST_P(TreeDiffTest, TellsWhereTheTreesDiffer) {
    const ordered_json base = ordered_json::parse(kBase);
    ordered_json other = base;
    other[ordered_json::json_pointer(GetParam().pointer)] = ordered_json::parse(GetParam().value);
    const auto difference = gc_template::DocumentDifference(base, other);
    ASSERT_TRUE(difference.has_value());
    EXPECT_NE(difference->find(GetParam().told), std::string::npos) << *difference;
}

// Components are counted with one more than the document writes: A lists two, yet adding a Button
// reads "3 / 4", and the Text at index 1 is "component 2".
INSTANTIATE_TEST_SUITE_P(
    Changes, TreeDiffTest,
    ::testing::Values(
        DiffCase{"Name", "/children/1/name", R"("C")", "B: named \"B\" / \"C\""},
        DiffCase{"ActiveFlag", "/children/0/active", "false", "A: active true / false"},
        DiffCase{"Layer", "/children/1/layer", "3", "B: layer 0 / 3"},
        DiffCase{"Tag", "/tag", R"("Menu")", "(root): tag"},
        DiffCase{"Placement", "/children/0/position", "[0, 1, 0]", "A: local placement"},
        DiffCase{"ComponentType", "/children/1/components/1/type", R"("Image")", "B: component 2: Text / Image"},
        DiffCase{"EnabledFlag", "/children/1/components/1/enabled", "false", "enabled true / false"},
        DiffCase{"FieldValue", "/children/1/components/1/fields/fontSize", "21", "fontSize: 20 / 21"},
        DiffCase{"ReferenceTarget", "/components/0/fields/content/ref", R"("B")", "content"},
        DiffCase{"ExtraComponent", "/children/0/components/2", R"({"type": "Button"})", "A: 3 / 4 components"},
        DiffCase{"ExtraChild", "/children/2", R"({"name": "C"})", "(root): 2 / 3 children"}),
    [](const auto& p) { return std::string(p.param.name); });

} // namespace
} // namespace template_tools_test
