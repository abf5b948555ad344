/*
 * Checks that records go to JSON and back without loss, and that bad input is reported without
 * harming its neighbours. One record with a field of each supported kind passes through two small
 * helpers, Write and Read, which wrap the FieldJson calls and their error count. The round trip
 * compares two written generations, so most kinds need no comparison of their own. The bad-value
 * tests start from the same filled sample and compare the written form before and after a faulty
 * read.
 */
#include "engine/assets/FieldJson.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/reflect/Reflect.h"

namespace fieldjson_test {

// The gap in the numbering makes a value differ from its position: Angry is the second name but
// has the number 5, which one test uses as a map key.
enum class Mood { Calm, Angry = 5 };
ENG_ENUM(Mood, Calm, Angry)

struct Inner {
    int a = 0;
    std::string b;
};
ENG_RECORD(Inner, ENG_FIELD(a), ENG_FIELD(b))

struct Base {
    // The virtual destructor makes the type polymorphic, which the dynamic_cast on a pointer read
    // back needs in order to compile.
    virtual ~Base() = default;
    int level = 0;
};
ENG_RECORD(Base, ENG_FIELD(level))

struct Derived : Base {
    std::string extra;
};
ENG_RECORD_DERIVED(Derived, Base, ENG_FIELD(extra))

// One field of every kind the reader and writer handle.
struct AllKinds {
    bool flag = false;
    std::int8_t i8 = 0;
    std::uint8_t u8 = 0;
    std::int16_t i16 = 0;
    std::uint16_t u16 = 0;
    std::int32_t i32 = 0;
    std::uint32_t u32 = 0;
    std::int64_t i64 = 0;
    std::uint64_t u64 = 0;
    float f = 0;
    double d = 0;
    std::string s;
    std::optional<std::string> maybe;
    Mood mood = Mood::Calm;
    eng::DateTime when;
    eng::Vector2 v2;
    eng::Vector3 v3;
    eng::Vector4 v4;
    eng::Quaternion q;
    eng::Color color;
    std::vector<int> list;
    std::array<int, 3> fixed{};
    std::map<std::string, int> dict;
    std::map<Mood, int> byMood;
    std::set<int> set;
    Inner inner;
    std::shared_ptr<Inner> ptr;
    std::shared_ptr<Base> poly;
    std::vector<Inner> records;
    eng::reflect::AnyValue any;
    int hidden = 0;
};
ENG_RECORD(AllKinds, ENG_FIELD(flag), ENG_FIELD(i8), ENG_FIELD(u8), ENG_FIELD(i16), ENG_FIELD(u16), ENG_FIELD(i32),
           ENG_FIELD(u32), ENG_FIELD(i64), ENG_FIELD(u64), ENG_FIELD(f), ENG_FIELD(d), ENG_FIELD(s), ENG_FIELD(maybe),
           ENG_FIELD(mood), ENG_FIELD(when), ENG_FIELD(v2), ENG_FIELD(v3), ENG_FIELD(v4), ENG_FIELD(q),
           ENG_FIELD(color), ENG_FIELD(list), ENG_FIELD(fixed), ENG_FIELD(dict), ENG_FIELD(byMood), ENG_FIELD(set),
           ENG_FIELD(inner), ENG_FIELD(ptr), ENG_FIELD(poly), ENG_FIELD(records), ENG_FIELD(any),
           ENG_FIELD_NOT_MAPPED(hidden))

} // namespace fieldjson_test

namespace eng {
namespace {

using fieldjson_test::AllKinds;
using nlohmann::ordered_json;

// Any error while writing fails the calling test here, so callers can use the result without
// checking it.
ordered_json Write(const AllKinds& value) {
    FieldJson::Context ctx;
    ordered_json out;
    FieldJson::WriteRecord(reflect::RecordOf<AllKinds>(), &value, out, ctx);
    EXPECT_EQ(ctx.errors, 0);
    return out;
}

// Returns the number of errors instead of failing, since some tests expect them. The asset name
// set here is what the bad-value tests look for in the log.
int Read(AllKinds& value, const ordered_json& j) {
    FieldJson::Context ctx;
    ctx.asset = "Test/Asset";
    FieldJson::ReadRecord(reflect::RecordOf<AllKinds>(), &value, j, ctx);
    return ctx.errors;
}

// Fills the fields with values that are easy to lose: the limits of several integer types, a leap
// day, an infinity, a string with quotes and a non-ASCII letter. They differ from the defaults, so
// a field that was skipped or reset shows up in a comparison.
AllKinds Sample() {
    AllKinds v;
    v.flag = true;
    v.i8 = -128;
    v.u8 = 255;
    v.i16 = -32768;
    v.u16 = 65535;
    v.i32 = -7;
    v.u32 = 4000000000u;
    v.i64 = std::numeric_limits<std::int64_t>::min();
    v.u64 = std::numeric_limits<std::uint64_t>::max();
    v.f = 0.1f;
    v.d = -std::numeric_limits<double>::infinity();
    v.s = "h\u00e9llo \"quoted\"";
    // An empty string is not the same as no value: this one has to come back as a string, while an
    // unset optional is written as null.
    v.maybe = "";
    v.mood = fieldjson_test::Mood::Angry;
    v.when = *DateTime::FromYMDHMS(2024, 2, 29, 23, 59, 58, 123);
    v.v2 = {1.5f, -2};
    v.v3 = {1, 2, 3};
    v.v4 = {4, 3, 2, 1};
    v.q = Quaternion::Euler(0, 90, 0);
    v.color = {0.25f, 0.5f, 0.75f, 0.5f};
    v.list = {3, 1, 2};
    v.fixed = {7, 8, 9};
    v.dict = {{"b", 2}, {"a", 1}};
    v.byMood = {{fieldjson_test::Mood::Angry, 9}};
    v.set = {5, -1};
    v.inner = {4, "four"};
    v.ptr = std::make_shared<fieldjson_test::Inner>(fieldjson_test::Inner{6, "six"});
    auto derived = std::make_shared<fieldjson_test::Derived>();
    derived->level = 3;
    derived->extra = "more";
    // The field is declared as a pointer to Base, so the reader can only make a Derived again if
    // the document names the type.
    v.poly = derived;
    v.records = {{1, "x"}, {2, "y"}};
    v.any.value = std::make_shared<ordered_json>(ordered_json::parse(R"({"free": [1, "two", null]})"));
    v.hidden = 42;
    return v;
}

TEST(FieldJsonTest, EveryKindReadsBackWhatWasWritten) {
    const AllKinds original = Sample();
    const ordered_json written = Write(original);
    AllKinds copy;
    EXPECT_EQ(Read(copy, written), 0) << written.dump(2);
    // The second generation must be identical to the first: nothing lost or altered in either direction.
    EXPECT_EQ(Write(copy), written);
    EXPECT_EQ(copy.i64, original.i64);
    EXPECT_EQ(copy.u64, original.u64);
    EXPECT_EQ(copy.f, original.f);
    EXPECT_TRUE(std::isinf(copy.d) && copy.d < 0);
    EXPECT_EQ(copy.maybe, std::optional<std::string>(""));
    EXPECT_EQ(copy.when, original.when);
    auto* derived = dynamic_cast<fieldjson_test::Derived*>(copy.poly.get());
    ASSERT_NE(derived, nullptr) << "the pointee's run-time type is kept";
    EXPECT_EQ(derived->extra, "more");
    // Reading makes an object of its own; the two records must not share the pointee.
    EXPECT_NE(copy.ptr, original.ptr);
    EXPECT_EQ(copy.hidden, 0) << "not-mapped fields are neither written nor read";
}

TEST(FieldJsonTest, WritesTheReadableFormsTheDocumentsUse) {
    const ordered_json j = Write(Sample());
    // 0.1f is not exactly 0.1, and widened to a double it would print as about 0.10000000149; the
    // written number has to stay short.
    EXPECT_EQ(j["f"].dump(), "0.1");
    // JSON has no number for infinity, so it is written as a string.
    EXPECT_EQ(j["d"], "-inf");
    EXPECT_EQ(j["mood"], "Angry");
    // The fraction has seven digits, so 123 milliseconds become 1230000.
    EXPECT_EQ(j["when"], "2024-02-29T23:59:58.1230000");
    EXPECT_EQ(j["v3"], ordered_json::parse("[1.0, 2.0, 3.0]"));
    EXPECT_EQ(j["byMood"], ordered_json::parse(R"({"Angry": 9})"));
    EXPECT_EQ(j["poly"]["$type"], "Derived");
    EXPECT_FALSE(j.contains("hidden"));
    AllKinds none;
    EXPECT_TRUE(Write(none)["maybe"].is_null());
    EXPECT_TRUE(Write(none)["ptr"].is_null());
}

TEST(FieldJsonTest, AcceptsTheAlternativeFormsOfVectorsEnumsAndNumbers) {
    AllKinds v;
    // The nines show that an object form with only y changes that component and leaves the others.
    v.v3 = {9, 9, 9};
    // 4.0 is accepted for an integer because it has no fraction; 1.5 is among the bad values
    // below. The map key "5" stands for Angry by number, the name "angry" matches despite its
    // case, and the date has a space in place of the T.
    const auto j = ordered_json::parse(R"({"v3": {"y": 5}, "color": [1, 0, 0], "mood": "angry", "i32": 4.0,
                                         "byMood": {"5": 1}, "when": "2020-01-02 03:04:05", "f": "nan"})");
    EXPECT_EQ(Read(v, j), 0);
    EXPECT_EQ(v.v3.x, 9);
    EXPECT_EQ(v.v3.y, 5);
    EXPECT_EQ(v.color.a, 1.0f) << "three colour numbers mean an opaque colour";
    EXPECT_EQ(v.mood, fieldjson_test::Mood::Angry);
    EXPECT_EQ(v.i32, 4);
    EXPECT_EQ(v.byMood.at(fieldjson_test::Mood::Angry), 1);
    EXPECT_EQ(v.when, *DateTime::FromYMDHMS(2020, 1, 2, 3, 4, 5));
    EXPECT_TRUE(std::isnan(v.f));
}

// Gives that many arrays, each inside the other: 2 levels make [[]].
std::string DeepArrays(int levels) {
    return std::string(static_cast<std::size_t>(levels), '[') + std::string(static_cast<std::size_t>(levels), ']');
}

struct BadValue {
    std::string json;
    const char* fragment; // expected in the logged error
};

class FieldJsonBadValueTest : public ::testing::TestWithParam<BadValue> {};

TEST_P(FieldJsonBadValueTest, LogsTheFieldAndKeepsItsValueWhileReadingTheRest) {
    // Starting from filled fields matters: with defaults, a reader that reset the bad field could
    // not be told from one that left it alone.
    AllKinds v = Sample();
    const ordered_json before = Write(v);
    ordered_json j = ordered_json::parse(GetParam().json);
    // In an ordered document a new member goes last, so for most cases this one is read after the
    // bad field and proves that reading went on.
    j["s"] = "still read";
    log::Capture capture;
    EXPECT_GT(Read(v, j), 0);
    EXPECT_TRUE(capture.HasError("Test/Asset")) << "the asset is named";
    EXPECT_TRUE(capture.HasError(GetParam().fragment)) << "the place is named: " << GetParam().fragment;
    EXPECT_EQ(v.s, "still read");
    ordered_json after = Write(v);
    // The one field that was meant to change is set back, so the comparison covers all the other
    // written fields.
    after["s"] = before["s"];
    EXPECT_EQ(after, before) << "the bad field was left as it was";
}

// Several numbers lie just outside their type: 256 is one above the largest uint8, -129 one below
// the smallest int8, and 1e300 is far beyond a float. "Inner" is a known record, but it does not
// derive from Base and so cannot fill poly.
INSTANTIATE_TEST_SUITE_P(
    Values, FieldJsonBadValueTest,
    ::testing::Values(BadValue{R"({"i32": "seven"})", "i32"}, BadValue{R"({"u8": 256})", "u8"},
                      BadValue{R"({"i8": -129})", "i8"}, BadValue{R"({"u32": -1})", "u32"},
                      BadValue{R"({"i32": 1.5})", "i32"}, BadValue{R"({"flag": 1})", "flag"},
                      BadValue{R"({"f": 1e300})", "f"}, BadValue{R"({"maybe": 5})", "maybe"},
                      BadValue{R"({"mood": "Sleepy"})", "mood"}, BadValue{R"({"when": "yesterday"})", "when"},
                      BadValue{R"({"v3": [1, 2]})", "v3"}, BadValue{R"({"v3": {"q": 1}})", "v3"},
                      BadValue{R"({"inner": [1]})", "inner"}, BadValue{R"({"poly": {"$type": "Inner"}})", "poly"},
                      BadValue{R"({"noSuchField": 1})", "noSuchField"}, BadValue{R"({"hidden": 1})", "hidden"},
                      // Copying or dumping these would recurse once per level and overflow the stack
                      // (fuzz/corpus/field_json/deep_nesting.json).
                      // (The deep member comes last: a member added after it would copy it.)
                      BadValue{R"({"s": "", "any": )" + DeepArrays(8000) + "}", "nests deeper than 100 levels"},
                      BadValue{R"({"s": "", "poly": {"$type": )" + DeepArrays(8000) + "}}", "\"$type\" an array"}));

TEST(FieldJsonTest, OneBadElementLeavesTheOthersRead) {
    AllKinds v;
    log::Capture capture;
    // Two errors are expected: the text in the second record's a, and the map key that is no Mood.
    EXPECT_EQ(Read(v, ordered_json::parse(R"({"records": [{"a": 1}, {"a": "x"}, {"a": 3}],
                                            "byMood": {"Sleepy": 1, "Calm": 2}})")),
              2);
    EXPECT_TRUE(capture.HasError("records[1].a"));
    EXPECT_TRUE(capture.HasError("byMood.Sleepy"));
    EXPECT_EQ(v.byMood, (std::map<fieldjson_test::Mood, int>{{fieldjson_test::Mood::Calm, 2}}));
    ASSERT_EQ(v.records.size(), 3u);
    EXPECT_EQ(v.records[0].a, 1);
    // The faulty element keeps its place in the list with a at its default, so the third record
    // does not move up to index 1.
    EXPECT_EQ(v.records[1].a, 0);
    EXPECT_EQ(v.records[2].a, 3);
}

} // namespace
} // namespace eng
