/*
 * Checks how deeply JSON may nest, both on parsed documents and on raw text. Measure and Exceeds
 * take a parsed document, while Parse takes text and reports refusal for depth separately from
 * invalid syntax. Cases are built around MaxDepth, so they follow the limit if it changes.
 */
#include "engine/reflect/JsonDepth.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

using eng::reflect::JsonDepth;
using nlohmann::ordered_json;

namespace {

// Builds nested empty arrays; a depth of 3 gives [[[]]], which measures 3.
std::string Arrays(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']');
}

struct DepthCase {
    // Used as the suffix of the generated test name, so it must be unique and hold only letters,
    // digits or underscores.
    const char* name;
    std::string json;
    int depth;
};

class JsonDepthTest : public ::testing::TestWithParam<DepthCase> {};

TEST_P(JsonDepthTest, CountsTheContainersOnTheDeepestPath) {
    EXPECT_EQ(JsonDepth::Measure(ordered_json::parse(GetParam().json)), GetParam().depth);
}

// A scalar counts 0 and each container on the path counts 1, even an empty one. In
// DeepestPathIsNotTheFirst the outer array, the object and three inner arrays make 5.
INSTANTIATE_TEST_SUITE_P(Documents, JsonDepthTest,
                         ::testing::Values(DepthCase{"Scalar", "7", 0}, DepthCase{"EmptyArray", "[]", 1},
                                           DepthCase{"ObjectOfArrayOfObject", R"({"a": [{"b": 1}], "c": 2})", 3},
                                           DepthCase{"DeepestPathIsNotTheFirst", R"([[1], {"x": [[[2]]]}, 3])", 5},
                                           DepthCase{"AtTheLimit", Arrays(JsonDepth::MaxDepth), JsonDepth::MaxDepth},
                                           // The walk stops once the limit is passed.
                                           DepthCase{"FarPastTheLimit", Arrays(20000), JsonDepth::MaxDepth + 1}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(JsonDepthTest, ExceedsOnlyPastTheLimit) {
    EXPECT_FALSE(JsonDepth::Exceeds(ordered_json::parse(Arrays(JsonDepth::MaxDepth))));
    EXPECT_TRUE(JsonDepth::Exceeds(ordered_json::parse(Arrays(JsonDepth::MaxDepth + 1))));
    // Object, array and array make 3, which is past the explicit limit of 2.
    EXPECT_TRUE(JsonDepth::Exceeds(ordered_json::parse(R"({"a": [[1]]})"), 2));
}

struct ParseCase {
    const char* name;
    std::string text;
    bool parsed;
    // Separate from parsed because malformed shallow text fails without being too deep.
    bool tooDeep;
};

class JsonDepthParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(JsonDepthParseTest, RefusesOnlyWhatNestsPastTheLimit) {
    // Starts as the opposite of the expected value, so the check passes only if Parse writes the
    // flag in both outcomes.
    bool tooDeep = !GetParam().tooDeep;
    const ordered_json doc = JsonDepth::Parse(GetParam().text, &tooDeep);
    EXPECT_EQ(!doc.is_discarded(), GetParam().parsed);
    EXPECT_EQ(tooDeep, GetParam().tooDeep);
    if (GetParam().parsed) {
        EXPECT_EQ(doc, ordered_json::parse(GetParam().text));
    }
}

// ObjectsPast is also malformed, yet depth is the reported reason. Each half of Siblings reaches 1
// + (MaxDepth - 1) levels, exactly the limit, so closing brackets must lower the count again.
INSTANTIATE_TEST_SUITE_P(
    Texts, JsonDepthParseTest,
    ::testing::Values(
        ParseCase{"AtTheLimit", Arrays(JsonDepth::MaxDepth), true, false},
        ParseCase{"OnePast", Arrays(JsonDepth::MaxDepth + 1), false, true},
        ParseCase{"ObjectsPast", std::string(JsonDepth::MaxDepth + 1, '{'), false, true},
        // Brackets inside strings, escaped quotes included, are text, not nesting.
        ParseCase{"BracketsInAString", R"({"a": ")" + std::string(500, '[') + R"("})", true, false},
        ParseCase{"EscapedQuote", R"({"a": "\")" + std::string(500, '[') + R"(", "b": [1]})", true, false},
        ParseCase{"Siblings", "[" + Arrays(JsonDepth::MaxDepth - 1) + "," + Arrays(JsonDepth::MaxDepth - 1) + "]", true,
                  false},
        ParseCase{"InvalidShallow", R"({"a": )", false, false},
        ParseCase{"InvalidAfterClosers", "]]]]" + Arrays(JsonDepth::MaxDepth + 2), false, false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(JsonDepthParseTest, ThrowsOnInvalidTextOnlyWhenAsked) {
    EXPECT_THROW(JsonDepth::Parse("{\"a\":", nullptr, true), ordered_json::parse_error);
    // Asking for exceptions covers syntax errors; text that is too deep does not throw even then.
    EXPECT_NO_THROW(JsonDepth::Parse(Arrays(JsonDepth::MaxDepth + 1), nullptr, true));
    // The last argument replaces the default limit: two levels against a limit of 1 give a
    // discarded document.
    EXPECT_TRUE(JsonDepth::Parse("[[1]]", nullptr, false, 1).is_discarded());
}

} // namespace
