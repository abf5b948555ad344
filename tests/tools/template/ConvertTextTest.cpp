/*
 * Covers what ConvertText reports besides the converted text: component types it does not know,
 * and documents it refuses. Known types are shortened while unknown ones pass through with their
 * fields. A refused document gives no text, and its flags tell a broken template from JSON that is
 * no template at all.
 */
#include "TemplateCompactor.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/assets/EngineComponents.h"
#include "support/EngineTest.h"

using nlohmann::ordered_json;

namespace template_tools_test {
namespace {

class ConvertTextTest : public gc_test::EngineTest {
protected:
    ConvertTextTest() { eng::RegisterEngineComponents(); }
};

// Without a registered type there are no defaults to compare with, so "speed": 0 and "target":
// null have to stay, while the Image beside them loses its "raycastTarget": true.
TEST_F(ConvertTextTest, KeepsTheFieldsOfTypesItDoesNotKnowAsTheyAreWritten) {
    const auto c = gc_template::ConvertText(R"({"name": "Box", "layer": "UI", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [10, 10]}},
        {"type": "Image", "fields": {"sprite": "", "raycastTarget": true}},
        {"type": "GoneScript", "fields": {"speed": 0, "target": null}}]})",
                                            "UI/Box");
    ASSERT_TRUE(c.ok) << (c.problems.empty() ? "" : c.problems.front());
    EXPECT_EQ(ordered_json::parse(c.text), ordered_json::parse(R"({"name": "Box", "rect": [0, 0, 10, 10], "image": {},
        "components": [{"type": "GoneScript", "fields": {"speed": 0, "target": null}}]})"));
    EXPECT_EQ(c.unknownTypes, std::vector<std::string>{"GoneScript"});
}

struct RefusedCase {
    const char* name;
    const char* text;
    // True once the document is recognised as a template, even if its contents are then refused.
    bool isTemplate;
    // False for a document that is merely something else, such as {"volume": 0.5}: it is passed
    // over without a complaint.
    bool problems;
};

class ConvertRefusedTest : public ConvertTextTest, public ::testing::WithParamInterface<RefusedCase> {};

// The text has to stay empty on refusal, so that a caller cannot write out a half converted
// document.
TEST_P(ConvertRefusedTest, IsNotConverted) {
    const auto c = gc_template::ConvertText(GetParam().text, "UI/Doc");
    EXPECT_FALSE(c.ok);
    EXPECT_TRUE(c.text.empty());
    EXPECT_EQ(c.isTemplate, GetParam().isTemplate);
    EXPECT_EQ(!c.problems.empty(), GetParam().problems);
}

INSTANTIATE_TEST_SUITE_P(
    Documents, ConvertRefusedTest,
    ::testing::Values(
        RefusedCase{"NotJson", R"({"name": )", false, true},
        RefusedCase{"SettingsAsset", R"({"volume": 0.5})", false, false},
        RefusedCase{"ValueThatDoesNotFit",
                    R"({"name": "X", "components": [{"type": "Text", "fields": {"fontSize": "big"}}]})", true, true},
        RefusedCase{
            "ReferenceToNothing",
            R"({"name": "X", "components": [{"type": "Button", "fields": {"targetGraphic": {"ref": "Nope"}}}]})", true,
            true}),
    [](const auto& p) { return std::string(p.param.name); });

} // namespace
} // namespace template_tools_test
