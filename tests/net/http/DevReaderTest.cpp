/*
 * Checks the two ways DevReader takes members out of a request's JSON. The lenient reads, Int,
 * Text and Bool, give a value whatever they find, falling back or clamping where the member does
 * not fit; the checked reads give either the value or a refusal with an exact text. Two tables
 * feed small JSON documents to a reader, one document per row, and the plain tests cover texts,
 * flags and reading on inside nested objects and lists.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <string>

#include "devserver/DevReader.h"

using devserver::DevBounds;
using devserver::DevReader;
using nlohmann::ordered_json;

namespace {

constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();

struct IntCase {
    const char* name;
    const char* data; // the request's data object
    int fallback;
    // Holds for the fallback as well as for the member: with {1, 1000}, a missing member and a
    // fallback of 0 give 1. An empty {} lets -12 through.
    DevBounds range;
    int expected;
};

class DevReaderIntTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(DevReaderIntTest, ReadsTheCountTheServerHasAlwaysMadeOfTheMember) {
    const ordered_json data = ordered_json::parse(GetParam().data);
    EXPECT_EQ(DevReader(data).Int("n", GetParam().fallback, GetParam().range), GetParam().expected);
}

// A text counts when all of it is an integer, with a leading space and plus sign allowed: " +42"
// gives 42, "42x" the fallback 7. A number too large for an int stops at 2147483647 instead of
// wrapping, even 18446744073709551615, which a cast to signed 64 bits would turn into -1. A text
// past 64 bits gets the fallback, not the limit, and 2.5 is not rounded.
INSTANTIATE_TEST_SUITE_P(
    Members, DevReaderIntTest,
    ::testing::Values(IntCase{"Integer", R"({"n": -12})", 7, {}, -12},
                      IntCase{"WholeIntegerText", R"({"n": " +42"})", 7, {}, 42},
                      IntCase{"TextWithATail", R"({"n": "42x"})", 7, {}, 7},
                      IntCase{"TextPast64Bits", R"({"n": "99999999999999999999"})", 7, {}, 7},
                      IntCase{"True", R"({"n": true})", 7, {}, 1}, IntCase{"Fraction", R"({"n": 2.5})", 7, {}, 7},
                      IntCase{"Null", R"({"n": null})", 7, {}, 7}, IntCase{"Missing", R"({})", 7, {}, 7},
                      IntCase{"SaturatedTo32Bits", R"({"n": 5000000000})", 0, {}, 2147483647},
                      IntCase{"UnsignedPast64Bits", R"({"n": 18446744073709551615})", 0, {}, 2147483647},
                      IntCase{"ClampedToTheMost", R"({"n": 5000})", 0, {1, 1000}, 1000},
                      IntCase{"ClampedToTheLeast", R"({"n": -5})", 0, {.least = 0}, 0},
                      IntCase{"FallbackClampedToo", R"({})", 0, {1, 1000}, 1},
                      IntCase{"NoObjectHasNoMembers", R"([1, 2])", 7, {}, 7}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(DevReaderTest, TextIsTheMemberAsTextAndEmptyWhenMissing) {
    const ordered_json data = ordered_json::parse(R"({"t": "abc", "n": 1, "b": false, "o": {"x": [1]}, "z": null})");
    const DevReader reader(data);
    EXPECT_EQ(reader.Text("t"), "abc");
    EXPECT_EQ(reader.Text("n"), "1");
    EXPECT_EQ(reader.Text("b"), "false");
    // A member that is no text comes back as compact JSON, so the space after the colon in the
    // input is gone.
    EXPECT_EQ(reader.Text("o"), R"({"x":[1]})");
    EXPECT_EQ(reader.Text("z"), "");
    EXPECT_EQ(reader.Text("missing"), "");
    const ordered_json flags = ordered_json::parse(R"({"one": "1", "yes": "yes", "true": true, "zero": 0})");
    // Bool takes true and the text "1" as set; a word such as "yes" counts as unset, like 0 and a
    // missing member.
    EXPECT_TRUE(DevReader(flags).Bool("one"));
    EXPECT_TRUE(DevReader(flags).Bool("true"));
    EXPECT_FALSE(DevReader(flags).Bool("yes"));
    EXPECT_FALSE(DevReader(flags).Bool("zero"));
    EXPECT_FALSE(DevReader(flags).Bool("missing"));
}

struct CheckedCase {
    const char* name;
    const char* data; // the member "m"
    const char* kind; // "text", "int", "object" or "list"
    // What is bounded depends on the kind: the bytes of a text, the value of an int, the members
    // of an object, the items of a list.
    DevBounds bounds;
    const char* refusal; // the refusal's text; "" when the read succeeds
};

class DevReaderCheckedTest : public ::testing::TestWithParam<CheckedCase> {};

TEST_P(DevReaderCheckedTest, RefusesAMemberThatIsMissingOfTheWrongTypeOrOutOfBounds) {
    const ordered_json data = ordered_json::parse(GetParam().data);
    const DevReader reader(data);
    const std::string kind = GetParam().kind;
    // Generic, because the reads may return different types; it needs only a conversion to bool
    // and Refusal. A row that expects success has an empty refusal, whose first character is the
    // terminator, and Refusal is asked for only after a failed read.
    const auto check = [&](const auto& read) {
        EXPECT_EQ(static_cast<bool>(read), *GetParam().refusal == '\0');
        if (read) return;
        EXPECT_TRUE(read.Refusal().isError);
        EXPECT_EQ(read.Refusal().text, GetParam().refusal);
    };
    // A kind that matches none of these four lines would run no check and the row would pass, so a
    // new kind needs its own line here.
    if (kind == "text") check(reader.CheckedText("m", GetParam().bounds));
    if (kind == "int") check(reader.CheckedInt("m", GetParam().bounds));
    if (kind == "object") check(reader.CheckedObject("m", GetParam().bounds));
    if (kind == "list") check(reader.CheckedList("m", GetParam().bounds));
}

// Null is refused as missing, while an empty text is present and fails on its bounds. Nothing is
// converted: "3" and true are refused as integers, although the lenient Int accepts both forms. In
// IntPast64Bits the limit is one below the signed 64-bit maximum, so the value has to be refused
// even if it is first cut down to that maximum.
INSTANTIATE_TEST_SUITE_P(
    Members, DevReaderCheckedTest,
    ::testing::Values(
        CheckedCase{"TextMissing", R"({})", "text", {}, "RequestError_m is missing"},
        CheckedCase{"TextNull", R"({"m": null})", "text", {}, "RequestError_m is missing"},
        CheckedCase{"TextThatIsANumber", R"({"m": 12})", "text", {}, "RequestError_m must be a text"},
        CheckedCase{"TextEmpty", R"({"m": ""})", "text", {1, 4}, "RequestError_m must be at least 1 byte"},
        CheckedCase{"TextTooLong", R"({"m": "abcde"})", "text", {1, 4}, "RequestError_m must be at most 4 bytes"},
        CheckedCase{"TextWithinBounds", R"({"m": "abcd"})", "text", {1, 4}, ""},
        CheckedCase{"IntAsText", R"({"m": "3"})", "int", {}, "RequestError_m must be an integer"},
        CheckedCase{"IntAsBool", R"({"m": true})", "int", {}, "RequestError_m must be an integer"},
        CheckedCase{"IntAsFraction", R"({"m": 1.5})", "int", {}, "RequestError_m must be an integer"},
        CheckedCase{"IntBelowTheLeast", R"({"m": -1})", "int", {.least = 0}, "RequestError_m must be at least 0"},
        CheckedCase{"IntAboveTheMost", R"({"m": 11})", "int", {0, 10}, "RequestError_m must be at most 10"},
        CheckedCase{"IntAtTheMost", R"({"m": 10})", "int", {0, 10}, ""},
        CheckedCase{"IntPast64Bits",
                    R"({"m": 18446744073709551615})",
                    "int",
                    {.most = kInt64Max - 1},
                    "RequestError_m must be at most 9223372036854775806"},
        CheckedCase{"ObjectThatIsAList", R"({"m": []})", "object", {}, "RequestError_m must be an object"},
        CheckedCase{"ObjectEmpty", R"({"m": {}})", "object", {.least = 1}, "RequestError_m must be at least 1 member"},
        CheckedCase{"ObjectTooLarge",
                    R"({"m": {"a": 1, "b": 2}})",
                    "object",
                    {.most = 1},
                    "RequestError_m must be at most 1 member"},
        CheckedCase{"ListThatIsAnObject", R"({"m": {}})", "list", {}, "RequestError_m must be a list"},
        CheckedCase{
            "ListTooLong", R"({"m": [1, 2, 3]})", "list", {.most = 2}, "RequestError_m must be at most 2 items"},
        CheckedCase{"ListWithinBounds", R"({"m": [1, 2]})", "list", {.most = 2}, ""}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(DevReaderTest, ACheckedReadGivesTheValueAndAReaderOfWhatItHolds) {
    const ordered_json data = ordered_json::parse(R"({"n": 5, "t": "x", "lines": {"u1": 2}, "list": [{"id": 7}]})");
    const DevReader reader(data);
    EXPECT_EQ(*reader.CheckedInt("n"), 5);
    EXPECT_EQ(*reader.CheckedText("t"), "x");
    // ValueOr turns the refusal of a missing member into a default.
    EXPECT_EQ(reader.CheckedText("none").ValueOr("Android"), "Android");
    const auto lines = reader.CheckedObject("lines");
    // Dereferencing needs a read that succeeded, so the test ends here on a refusal.
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->Int("u1"), 2);
    const auto list = reader.CheckedList("list");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Json().size(), 1u);
    // List items have no member name to read by, so the item gets a reader of its own.
    EXPECT_EQ(DevReader(list->Json()[0]).Text("id"), "7");
}

} // namespace
