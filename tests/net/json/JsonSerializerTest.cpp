/*
 * Checks how JsonSerializer maps reflected records to JSON and back. The records at the top are
 * registered through the reflection macros, and one fixture loads a small short-key table before
 * each test. Three tables of cases drive parameterized tests: a written member is compared with
 * JSON text, a text is read and the filled record checked, and a text that does not fit must give
 * null and a logged error. Single tests cover what a table row cannot show, such as member order,
 * polymorphic records, round trips, loading of the key table and nesting limits. Log captures are
 * created before the call under test, because the errors are read from them afterwards.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/RunState.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"
#include "net/json/JsonSerializer.h"
#include "support/client/ClientTest.h"

namespace json_mapper_test {

// The values are 0, 5 and 6. The gap lets the cases tell a value from a position: the text "5"
// must read as Green, and 7, just past Blue, has no name and is written as "7".
enum class Quality { White, Green = 5, Blue };
ENG_ENUM(Quality, White, Green, Blue)

struct Gem {
    int Level = 0;
};
ENG_RECORD(Gem, ENG_FIELD(Level))

struct Owner {
    int OwnerId = 0;
    std::string Note;
};
ENG_RECORD(Owner, ENG_FIELD(OwnerId), ENG_FIELD(Note))

struct Sample : Owner {
    // Optional, so that none and empty stay apart: none is left out of the output, while "" is
    // written as an empty text.
    std::optional<std::string> Name;
    std::string Text;
    int Level = 0;
    std::int64_t Big = 0;
    float Rate = 0;
    bool Flag = false;
    Quality Rank = Quality::White;
    eng::Vector3 Pos;
    eng::DateTime When;
    std::vector<int> Items;
    std::map<std::string, int> Counts;
    std::set<int> Tags;
    // A null here is simply left out, whereas a null element inside Stones makes the whole write
    // fail.
    std::shared_ptr<Gem> Stone;
    std::vector<std::shared_ptr<Gem>> Stones;
    // Not symmetric: a held JSON object is written as an object, but an object that is read
    // arrives as a string holding its JSON text.
    eng::reflect::AnyValue Extra;
    int Cache = 0;
};
// The order of this list is the order of the written members, with those of Owner after them.
// Cache is registered as not mapped, so setting it must leave no trace in the output.
ENG_RECORD_DERIVED(Sample, Owner, ENG_FIELD(Name), ENG_FIELD(Text), ENG_FIELD(Level), ENG_FIELD(Big), ENG_FIELD(Rate),
                   ENG_FIELD(Flag), ENG_FIELD(Rank), ENG_FIELD(Pos), ENG_FIELD(When), ENG_FIELD(Items),
                   ENG_FIELD(Counts), ENG_FIELD(Tags), ENG_FIELD(Stone), ENG_FIELD(Stones), ENG_FIELD(Extra),
                   ENG_FIELD_NOT_MAPPED(Cache))

// Kinds the mapper writes but cannot read back.
struct WriteOnly {
    std::uint8_t Small = 7;
    std::array<int, 2> Pair{1, 2};
};
ENG_RECORD(WriteOnly, ENG_FIELD(Small), ENG_FIELD(Pair))

struct Shape {
    // The virtual destructor makes Shape polymorphic, which typeid needs to report the run-time
    // type of an object reached through a Shape pointer.
    virtual ~Shape() = default;
    int Sides = 0;
};
ENG_RECORD(Shape, ENG_FIELD(Sides))

struct Circle : Shape {
    float Radius = 0;
};
ENG_RECORD_DERIVED(Circle, Shape, ENG_FIELD(Radius))

struct Holder {
    std::shared_ptr<Shape> Item;
};
ENG_RECORD(Holder, ENG_FIELD(Item))

struct Node {
    // A record that holds its own type can nest to any depth, which the nesting limit test relies
    // on.
    std::shared_ptr<Node> Next;
};
ENG_RECORD(Node, ENG_FIELD(Next))

} // namespace json_mapper_test

namespace {

using Game::JsonSerializer;
using json_mapper_test::Gem;
using json_mapper_test::Quality;
using json_mapper_test::Sample;
using Json = nlohmann::ordered_json;

// The result is dereferenced without a check, so the arguments must form a real date and time.
eng::DateTime Local(int y, int mo, int d, int h, int mi, int s) {
    return *eng::DateTime::FromYMDHMS(y, mo, d, h, mi, s, 0, eng::DateTime::Kind::Local);
}

// Name and Level have short keys; nothing else does.
class JsonMapperTest : public ::testing::Test, public gc_test::FreshClientServices {
protected:
    // Each line is a field name, a comma and its short key. Keys go by field name and not by
    // record, so "Level,lv" applies to Gem as well as Sample: a Gem of level 4 becomes {"lv":4}.
    void SetUp() override { JsonSerializer::ReadMatchString("Name,n\nLevel,lv\n"); }
};

// ---- writing ----

struct WriteCase {
    const char* what;
    std::function<void(Sample&)> set;
    // The key as it appears in the output, so a field with a short key is looked up as "n" and not
    // as "Name".
    const char* member;
    const char* expected; // JSON text of the member, or nullptr when it must be left out
};

// GoogleTest finds this by argument-dependent lookup and prints the description for a case instead
// of its raw bytes.
void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.what;
}

// The fixture is already a Test, so only WithParamInterface is added; TestWithParam would bring in
// a second Test base.
class JsonMapperWrites : public JsonMapperTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(JsonMapperWrites, WritesTheMemberAsExpected) {
    const WriteCase& c = GetParam();
    Sample s;
    c.set(s);
    Json out = JsonSerializer::SerializeToJson(s);
    ASSERT_TRUE(out.is_object());
    if (!c.expected) {
        EXPECT_FALSE(out.contains(c.member)) << out.dump();
        return;
    }
    ASSERT_TRUE(out.contains(c.member)) << out.dump();
    // Compares JSON values, so spacing does not matter, but ordered_json objects are equal only
    // when their members come in the same order. Numbers must match as doubles: a float 0.1
    // widened to 0.10000000149 would not equal 0.1.
    EXPECT_EQ(out[c.member], Json::parse(c.expected)) << out.dump();
}

// Each setter changes a default Sample, so an empty setter tests the default itself. The 64-bit
// case uses 2^53 + 1, which a double cannot hold, so a detour through floating point would show.
const WriteCase kWrites[] = {
    {"a none text is left out", [](Sample&) {}, "n", nullptr},
    {"a text field goes under its short key", [](Sample& s) { s.Name = ""; }, "n", R"("")"},
    {"a field with a short key is not written under its name", [](Sample& s) { s.Name = "x"; }, "Name", nullptr},
    {"an empty list is left out", [](Sample&) {}, "Items", nullptr},
    {"an empty dictionary is left out", [](Sample&) {}, "Counts", nullptr},
    {"an empty set is an empty array", [](Sample&) {}, "Tags", "[]"},
    {"a null record is left out", [](Sample&) {}, "Stone", nullptr},
    {"a nested record uses short keys", [](Sample& s) { s.Stone = std::make_shared<Gem>(Gem{4}); }, "Stone",
     R"({"lv":4})"},
    {"dictionary keys are never short keys",
     [](Sample& s) {
         // Inserted out of order on purpose or not, std::map sorts the keys, so "A" is expected
         // before "Level".
         s.Counts = {{"Level", 3}, {"A", 1}};
     },
     "Counts", R"({"A":1,"Level":3})"},
    {"true is 1", [](Sample& s) { s.Flag = true; }, "Flag", "1"},
    {"false is 0", [](Sample&) {}, "Flag", "0"},
    {"a vector is rounded to one decimal, halves to even",
     [](Sample& s) {
         // 1.25 is exact in binary and therefore a true half: it goes to the even digit, 1.2. 0.36
         // is no half and goes to the nearest, 0.4.
         s.Pos = {1.25f, 2.0f, 0.36f};
     },
     "Pos", "[1.2,2,0.4]"},
    {"a date has no leading zeros", [](Sample& s) { s.When = Local(2019, 3, 7, 5, 4, 9); }, "When",
     R"("2019/3/7 5:4:9")"},
    {"an enumeration is written by name", [](Sample& s) { s.Rank = Quality::Green; }, "Rank", R"("Green")"},
    {"an unnamed enumeration value is its number", [](Sample& s) { s.Rank = static_cast<Quality>(7); }, "Rank",
     R"("7")"},
    {"a float keeps its short digits", [](Sample& s) { s.Rate = 0.1f; }, "Rate", "0.1"},
    {"a 64-bit integer is a number", [](Sample& s) { s.Big = 9007199254740993; }, "Big", "9007199254740993"},
    {"an any-value holding an object is written as it is",
     [](Sample& s) { s.Extra.value = std::make_shared<Json>(Json::parse(R"({"a":true})")); }, "Extra", R"({"a":true})"},
    {"a not-mapped field is left out", [](Sample& s) { s.Cache = 5; }, "Cache", nullptr},
};

// ValuesIn makes each table entry a test of its own, with a new fixture and a newly loaded key
// table.
INSTANTIATE_TEST_SUITE_P(Table, JsonMapperWrites, ::testing::ValuesIn(kWrites));

TEST_F(JsonMapperTest, WritesOwnFieldsBeforeInheritedOnesInDeclarationOrder) {
    Sample s;
    s.Name = "a";
    s.Items = {1};
    Json out = JsonSerializer::SerializeToJson(s);
    std::vector<std::string> keys;
    for (const auto& [key, value] : out.items())
        keys.push_back(key);
    // Counts, Stone, Stones and Extra are missing because they are empty or null; Tags stays,
    // since an empty set is written as []. The check works because ordered_json keeps insertion
    // order instead of sorting keys.
    EXPECT_EQ(keys, (std::vector<std::string>{"n", "Text", "lv", "Big", "Rate", "Flag", "Rank", "Pos", "When", "Items",
                                              "Tags", "OwnerId", "Note"}));
}

TEST_F(JsonMapperTest, WritesARecordHeldAsItsBaseByItsRunTimeTypeAndReadsItBackAsTheDeclaredType) {
    json_mapper_test::Holder h;
    auto circle = std::make_shared<json_mapper_test::Circle>();
    circle->Sides = 1;
    circle->Radius = 2.5f;
    h.Item = circle;
    Json out = JsonSerializer::SerializeToJson(h);
    // Radius appears although Item is declared as a Shape, and it precedes Sides because a derived
    // record's own fields come first.
    EXPECT_EQ(out.dump(), R"({"Item":{"Radius":2.5,"Sides":1}})");

    auto back = JsonSerializer::Deserialize<json_mapper_test::Holder>(out);
    ASSERT_TRUE(back && back->Item);
    // Reading knows only the declared type, so a plain Shape is made and Radius is ignored as an
    // unknown member.
    EXPECT_EQ(typeid(*back->Item), typeid(json_mapper_test::Shape));
    EXPECT_EQ(back->Item->Sides, 1);
}

TEST_F(JsonMapperTest, ANullElementInAListFailsTheWholeWriteAndNamesThePlace) {
    Sample s;
    // The first element is valid, so the error must carry the zero-based index of the second,
    // "Stones[1]".
    s.Stones = {std::make_shared<Gem>(), nullptr};
    eng::log::Capture log;
    EXPECT_TRUE(JsonSerializer::SerializeToJson(s).is_null());
    EXPECT_TRUE(log.HasError("Stones[1]"));
}

TEST_F(JsonMapperTest, ANullRecordIsWrittenAsNull) {
    std::shared_ptr<Sample> none;
    // A failed write also returns null, so the result alone does not tell a null record from a
    // failure; the log does.
    EXPECT_TRUE(JsonSerializer::SerializeToJson(none).is_null());
}

// ---- reading ----

struct ReadCase {
    const char* what;
    const char* json;
    std::function<void(const Sample&)> check;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.what << ": " << c.json;
}

class JsonMapperReads : public JsonMapperTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(JsonMapperReads, ReadsTheFieldAsExpected) {
    const ReadCase& c = GetParam();
    eng::log::Capture log;
    auto s = JsonSerializer::DeserializeFromString<Sample>(c.json);
    // Shows the last logged message when the read fails; the empty check is needed because back()
    // on an empty container is undefined.
    ASSERT_TRUE(s) << (log.Entries().empty() ? "" : log.Entries().back().message);
    c.check(*s);
}

auto FlagIs(bool expected) {
    return [expected](const Sample& s) { EXPECT_EQ(s.Flag, expected); };
}
// Captures by value, since the returned check runs long after this call has ended. The kind gets
// its own comparison, so a mismatch between local time and UTC is reported by itself.
auto WhenIs(eng::DateTime expected, eng::DateTime::Kind kind) {
    return [expected, kind](const Sample& s) {
        EXPECT_EQ(s.When, expected);
        EXPECT_EQ(s.When.kind, kind);
    };
}
auto TextIs(const char* expected) {
    return [expected](const Sample& s) { EXPECT_EQ(s.Text, expected); };
}
auto LevelIs(int expected) {
    return [expected](const Sample& s) { EXPECT_EQ(s.Level, expected); };
}
auto NameIs(const char* expected) {
    return [expected](const Sample& s) { EXPECT_EQ(s.Name, std::optional<std::string>(expected)); };
}

// Both maps are sorted by key, so only the contents count and not the order in the text. Sorting
// is by characters, which puts "k10" between "k1" and "k2".
auto CountsAre(std::map<std::string, int> expected) {
    return [expected](const Sample& s) { EXPECT_EQ(s.Counts, expected); };
}

// Not every odd value is a failure: a flag of 2 or "yes" reads as false, and a date in another
// form becomes the minimum date. A field's full name beats its short key in either order, while a
// repeated dictionary key takes the last value.
const ReadCase kReads[] = {
    {"the literal true", R"({"Flag":true})", FlagIs(true)},
    {"the number 1", R"({"Flag":1})", FlagIs(true)},
    {"the text 1", R"({"Flag":"1"})", FlagIs(true)},
    {"the text true", R"({"Flag":"true"})", FlagIs(true)},
    {"the text True", R"({"Flag":"True"})", FlagIs(true)},
    {"the text TRUE", R"({"Flag":"TRUE"})", FlagIs(true)},
    {"the literal false", R"({"Flag":false})", FlagIs(false)},
    {"the number 0", R"({"Flag":0})", FlagIs(false)},
    {"the number 2", R"({"Flag":2})", FlagIs(false)},
    {"the text false", R"({"Flag":"false"})", FlagIs(false)},
    {"the text yes", R"({"Flag":"yes"})", FlagIs(false)},
    {"a vector from any three numbers", R"({"Pos":[1,2.5,-3]})",
     [](const Sample& s) { EXPECT_EQ(s.Pos, eng::Vector3(1, 2.5f, -3)); }},
    {"a date text as local time", R"({"When":"2019/3/7 5:4:9"})",
     WhenIs(Local(2019, 3, 7, 5, 4, 9), eng::DateTime::Kind::Local)},
    {"a $date object as milliseconds since 1970 UTC", R"({"When":{"$date":0}})",
     WhenIs(eng::DateTime::UnixEpoch, eng::DateTime::Kind::Utc)},
    {"a date in another form as the minimum date", R"({"When":"2019-03-07 05:04:09"})",
     [](const Sample& s) { EXPECT_EQ(s.When, eng::DateTime::MinValue); }},
    {"an enumeration by name", R"({"Rank":"Green"})", [](const Sample& s) { EXPECT_EQ(s.Rank, Quality::Green); }},
    {"an enumeration by number text", R"({"Rank":"5"})", [](const Sample& s) { EXPECT_EQ(s.Rank, Quality::Green); }},
    {"a field under its short key", R"({"n":"short"})", NameIs("short")},
    {"the full name after the short key wins", R"({"n":"short","Name":"full"})", NameIs("full")},
    {"the full name before the short key wins", R"({"Name":"full","n":"short"})", NameIs("full")},
    {"a text from a number", R"({"Text":5})", TextIs("5")},
    {"a text from a double", R"({"Text":1.5})", TextIs("1.5")},
    {"a text from a large double in exponent form", R"({"Text":1e20})", TextIs("1E+20")},
    {"a text from a small double in exponent form", R"({"Text":0.00001})", TextIs("1E-05")},
    {"a text from a double just above the exponent form", R"({"Text":0.0001})", TextIs("0.0001")},
    {"a text from a boolean", R"({"Text":true})", TextIs("True")},
    {"an any-value from a nested object holds its JSON text", R"({"Extra":{"a":[1,2]}})",
     [](const Sample& s) {
         ASSERT_TRUE(s.Extra.value);
         // Json built from a string is a JSON string, not a parsed object, so this expects the
         // member's text.
         EXPECT_EQ(*s.Extra.value, Json(R"({"a":[1,2]})"));
     }},
    {"an integer from a double, halves to even", R"({"lv":2.5})", LevelIs(2)},
    {"an integer from a double, halves to even upwards", R"({"lv":3.5})", LevelIs(4)},
    {"an integer from a text", R"({"lv":"12"})", LevelIs(12)},
    {"null makes a text none", R"({"n":null})", [](const Sample& s) { EXPECT_FALSE(s.Name); }},
    {"a missing member keeps the default and unknown members are ignored", R"({"Other":1})", LevelIs(0)},
    {"a dictionary keeps keys that look like short keys", R"({"Counts":{"lv":1,"n":2}})",
     [](const Sample& s) {
         // Short keys stand for record fields only; dictionary keys are data and must come through
         // unchanged.
         EXPECT_EQ(s.Counts, (std::map<std::string, int>{{"lv", 1}, {"n", 2}}));
     }},
    {"dictionary keys in their sorted order", R"({"Counts":{"a":1,"b":2,"b2":3,"c":4}})",
     CountsAre({{"a", 1}, {"b", 2}, {"b2", 3}, {"c", 4}})},
    {"dictionary keys in reverse order", R"({"Counts":{"c":4,"b2":3,"b":2,"a":1}})",
     CountsAre({{"a", 1}, {"b", 2}, {"b2", 3}, {"c", 4}})},
    {"dictionary keys out of order, each before or after the last", R"({"Counts":{"k2":2,"k10":10,"k3":3,"k1":1}})",
     CountsAre({{"k1", 1}, {"k10", 10}, {"k2", 2}, {"k3", 3}})},
    {"a repeated dictionary key takes its last value", R"({"Counts":{"a":1,"b":2,"a":3,"b":4,"b":5}})",
     CountsAre({{"a", 3}, {"b", 5}})},
};

INSTANTIATE_TEST_SUITE_P(Table, JsonMapperReads, ::testing::ValuesIn(kReads));

struct BadReadCase {
    const char* json;
    const char* fragment; // expected in the logged error
};

void PrintTo(const BadReadCase& c, std::ostream* os) {
    *os << c.json;
}

class JsonMapperRejects : public JsonMapperTest, public ::testing::WithParamInterface<BadReadCase> {};

TEST_P(JsonMapperRejects, ReturnsNullAndLogsWhereTheValueDidNotFit) {
    eng::log::Capture log;
    // One bad value rejects the whole record; no partly filled Sample is returned.
    EXPECT_FALSE(JsonSerializer::DeserializeFromString<Sample>(GetParam().json));
    EXPECT_TRUE(log.HasError(GetParam().fragment));
}

// Errors use the field's full name even when the text had the short key: "lv" with "abc" must
// mention Level. 3000000000 is refused because it exceeds the int maximum of 2147483647.
const BadReadCase kRejects[] = {
    {R"({"lv":"abc"})", "Level"},       {R"({"lv":3000000000})", "out of range"},
    {R"({"Rank":"Purple"})", "Purple"}, {R"({"Stone":5})", "Stone"},
    {R"({"Items":"1,2"})", "Items"},    {R"({"Items":[1,"x"]})", "Items[1]"},
    {R"({"When":{"ms":1}})", "$date"},  {R"([1,2])", "not an object"},
    {R"({"Name":)", "not valid JSON"},
};

INSTANTIATE_TEST_SUITE_P(Table, JsonMapperRejects, ::testing::ValuesIn(kRejects));

TEST_F(JsonMapperTest, WritesSmallNumbersAsTextAndFixedArraysAsArraysButReadsNeither) {
    Json out = JsonSerializer::SerializeToJson(json_mapper_test::WriteOnly{});
    EXPECT_EQ(out.dump(), R"({"Small":"7","Pair":[1,2]})");
    // Each member is tried alone, so one being refused cannot hide that the other was accepted.
    for (const char* text : {R"({"Small":"7"})", R"({"Pair":[1,2]})"}) {
        // A new capture for each text keeps the first text's error from satisfying the check for
        // the second.
        eng::log::Capture log;
        EXPECT_FALSE(JsonSerializer::DeserializeFromString<json_mapper_test::WriteOnly>(text)) << text;
        EXPECT_TRUE(log.HasError("cannot read WriteOnly")) << text;
    }
}

TEST_F(JsonMapperTest, ReadsBackWhatItWrote) {
    // The values are chosen to survive writing: Pos has at most one decimal, When has whole
    // seconds and Rate is exact in binary. Extra stays unset, as an object would come back as
    // text.
    Sample s;
    s.OwnerId = 3;
    s.Note = "note";
    s.Name = "name";
    s.Text = "text";
    s.Level = -4;
    // 2^40 does not fit in 32 bits, so a narrowed value would show. The LL suffix is needed
    // because shifting a 32-bit int by 40 is undefined.
    s.Big = 1LL << 40;
    s.Rate = 0.25f;
    s.Flag = true;
    s.Rank = Quality::Blue;
    s.Pos = {1.5f, -2.0f, 3.0f};
    s.When = Local(2024, 12, 31, 23, 59, 58);
    s.Items = {1, 2, 3};
    s.Counts = {{"1001", 2}, {"x", 5}};
    s.Tags = {7, 8};
    s.Stone = std::make_shared<Gem>(Gem{9});
    s.Stones = {std::make_shared<Gem>(Gem{1}), std::make_shared<Gem>(Gem{2})};

    auto back = JsonSerializer::Deserialize<Sample>(JsonSerializer::SerializeToJson(s));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->OwnerId, 3);
    EXPECT_EQ(back->Note, "note");
    EXPECT_EQ(back->Name, s.Name);
    EXPECT_EQ(back->Text, s.Text);
    EXPECT_EQ(back->Level, s.Level);
    EXPECT_EQ(back->Big, s.Big);
    EXPECT_EQ(back->Rate, s.Rate);
    EXPECT_TRUE(back->Flag);
    EXPECT_EQ(back->Rank, s.Rank);
    EXPECT_EQ(back->Pos, s.Pos);
    EXPECT_EQ(back->When, s.When);
    EXPECT_EQ(back->Items, s.Items);
    EXPECT_EQ(back->Counts, s.Counts);
    EXPECT_EQ(back->Tags, s.Tags);
    ASSERT_TRUE(back->Stone);
    EXPECT_EQ(back->Stone->Level, 9);
    ASSERT_EQ(back->Stones.size(), 2u);
    EXPECT_EQ(back->Stones[1]->Level, 2);
}

TEST_F(JsonMapperTest, UsesFieldNamesUntilTheTableIsLoaded) {
    // Drops the table that SetUp loaded.
    Game::RunState::NewRun(); // a new run starts with nothing
    Sample s;
    s.Name = "a";
    EXPECT_TRUE(JsonSerializer::SerializeToJson(s).contains("Name"));
    // Without the table "n" is just an unknown member: the read succeeds and Name stays none.
    EXPECT_FALSE(JsonSerializer::DeserializeFromString<Sample>(R"({"n":"a"})")->Name);

    // Takes effect from the next call on, and the last line needs no line break.
    JsonSerializer::ReadMatchString("Name,n");
    EXPECT_TRUE(JsonSerializer::SerializeToJson(s).contains("n"));
    EXPECT_EQ(JsonSerializer::DeserializeFromString<Sample>(R"({"n":"a"})")->Name, "a");
}

TEST_F(JsonMapperTest, RefusesATextNestedBeyondTheLimitBeforeParsingItWhole) {
    // An ordered object that grows copies its members, so parsing a deep member followed by another one recursed
    // once per level and overflowed the stack before any record was read.
    eng::log::Capture log;
    // The brackets balance, so the text is well formed and only its depth can be the reason for
    // the refusal.
    const std::string text = R"({"Name": )" + std::string(8000, '[') + std::string(8000, ']') + R"(, "lv": 1})";
    EXPECT_FALSE(JsonSerializer::DeserializeFromString<Sample>(text));
    EXPECT_TRUE(log.HasError("is nested deeper than 100 levels"));
}

TEST_F(JsonMapperTest, GivesUpOnRecordsNestedBeyondTheLimitInsteadOfOverflowingTheStack) {
    std::string text;
    for (int i = 0; i < 5000; ++i)
        text += R"({"Next":)";
    // The innermost record is an empty object. With two rounds instead of 5000 the finished text
    // would be {"Next":{"Next":{}}}.
    text += "{}";
    text.append(5000, '}');
    eng::log::Capture log;
    EXPECT_FALSE(JsonSerializer::DeserializeFromString<json_mapper_test::Node>(text));
    EXPECT_TRUE(log.HasError("nested deeper"));
}

} // namespace
