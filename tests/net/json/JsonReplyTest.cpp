/*
 * Checks that a reply read through JsonReply gives the same results as one parsed into an nlohmann
 * document and then mapped. Sample records are filled by both roads from one text, reduced to an
 * Outcome and compared field by field, including the logged errors. A table of texts drives that
 * comparison with short keys expanded and as written, and a second pass over it compares the
 * documents themselves. The remaining tests cover member lookup, document sharing, refusal
 * messages, self-nested records and filling an existing record. The short-key table is static
 * state of JsonSerializer, so each fixture loads it in SetUp before anything is read.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/AnyValue.h"
#include "engine/reflect/JsonDepth.h"
#include "engine/reflect/Reflect.h"
#include "net/json/JsonCompressKeyReplace.h"
#include "net/json/JsonReply.h"
#include "net/json/JsonSerializer.h"
#include "support/client/ClientTest.h"

namespace json_reply_test {

// High follows Mid and is therefore 5. The table gives Rank once as the name "Mid" and once as the
// number 4, which is Mid's value.
enum class Tier { Low, Mid = 4, High };
ENG_ENUM(Tier, Low, Mid, High)

struct Stone {
    int Level = 0;
    std::string Kind;
};
ENG_RECORD(Stone, ENG_FIELD(Level), ENG_FIELD(Kind))

struct Base {
    int Level = 0; // hidden by the derived record's own Level
    std::string Note;
};
ENG_RECORD(Base, ENG_FIELD(Level), ENG_FIELD(Note))

// A field of every kind a reply carries.
struct Reply : Base {
    bool Ok = false;
    // Hides Base::Level, so record.Level in the tests means this one; the key "Level", or "lv"
    // under kKeys, is expected to land here.
    int Level = 0;
    std::int64_t Uid = 0;
    float Rate = 0;
    double Gold = 0;
    std::string Text;
    std::optional<std::string> Name;
    Tier Rank = Tier::Low;
    eng::DateTime When;
    eng::Vector3 Pos;
    eng::Vector2 Offset;
    eng::Color Tint;
    std::vector<int> Ids;
    std::vector<std::shared_ptr<Stone>> Stones;
    std::map<std::string, int> Counts;
    std::map<std::string, Stone> ById;
    std::set<std::string> Tags;
    Stone Main;
    std::shared_ptr<Stone> Extra;
    // Takes JSON of any shape, which is why Nested puts its arrays under this member: the depth
    // cases then depend on the nesting and not on a field type.
    eng::reflect::AnyValue Data;
    // The table expects the text "7" to be refused here, while the int field Level accepts the
    // text "12".
    std::int16_t Small = 0;
};
ENG_RECORD_DERIVED(Reply, Base, ENG_FIELD(Ok), ENG_FIELD(Level), ENG_FIELD(Uid), ENG_FIELD(Rate), ENG_FIELD(Gold),
                   ENG_FIELD(Text), ENG_FIELD(Name), ENG_FIELD(Rank), ENG_FIELD(When), ENG_FIELD(Pos),
                   ENG_FIELD(Offset), ENG_FIELD(Tint), ENG_FIELD(Ids), ENG_FIELD(Stones), ENG_FIELD(Counts),
                   ENG_FIELD(ById), ENG_FIELD(Tags), ENG_FIELD(Main), ENG_FIELD(Extra), ENG_FIELD(Data),
                   ENG_FIELD(Small))

// A record that nests itself, its list before its other fields.
struct Node {
    // Listed first so that, in a text of the same order, Id and Name are still unread when the
    // nested objects are read. A nested read that disturbs the outer one then shows up as a wrong
    // Id or Name.
    std::vector<std::shared_ptr<Node>> Kids;
    int Id = 0;
    std::string Name;
};
ENG_RECORD(Node, ENG_FIELD(Kids), ENG_FIELD(Id), ENG_FIELD(Name))

// A record that holds objects of itself through another record.
struct Team;
// Team and Seat refer to each other, so Team's record is declared here, before Seat's ENG_RECORD
// needs it, and defined once Team is a complete type.
ENG_RECORD_DECLARE(Team)
struct Seat {
    std::vector<std::shared_ptr<Team>> Teams;
    int Slot = 0;
};
ENG_RECORD(Seat, ENG_FIELD(Teams), ENG_FIELD(Slot))
struct Team {
    // First for the same reason as Node's Kids: Id and Name are read after the nested teams have
    // been.
    std::vector<Seat> Seats;
    int Id = 0;
    std::string Name;
};
ENG_RECORD_DEFINE(Team, ENG_FIELD(Seats), ENG_FIELD(Id), ENG_FIELD(Name))

} // namespace json_reply_test

namespace {

using Game::JsonReply;
using Game::JsonSerializer;
using json_reply_test::Reply;
using Json = nlohmann::ordered_json;

// Each line holds a full name, a comma and its short key. With this table {"lv":3} expands to
// {"Level":3}, and the last line lets "X" stand for the vector component x.
constexpr const char* kKeys = "Name,n\nLevel,lv\nKind,k\nStones,st\nx,X\n";
// "Name" has two short keys; "Kind" and "Note" share one, which expands to the later name.
constexpr const char* kTwoKeys = "Name,n\nName,nm\nKind,kn\nNote,kn\n";

// What a read gave: the record as its plain-name text (empty when refused), what that text leaves out (the
// vector is written rounded, the date without milliseconds and kind), and the errors logged on the way.
struct Outcome {
    // Tells a text the parser refused from one that parsed but could not be mapped; record is
    // empty in both cases.
    bool parsed = false;
    std::string record;
    std::vector<float> pos;
    std::int64_t whenTicks = 0;
    int whenKind = 0;
    std::vector<std::string> errors;
};

// Messages keep the order in which they were logged, so comparing two of these lists checks
// wording, count and order together. Entries below Error are dropped.
std::vector<std::string> Errors(const eng::log::Capture& log) {
    std::vector<std::string> errors;
    for (const auto& e : log.Entries())
        if (e.level >= eng::log::Level::Error) errors.push_back(e.message);
    return errors;
}

// The text read as a record of T from the parsed reply, checked against the record the document road reads from the
// same text (equal when written out) and for errors logged on the way; null when the reply road refused it.
template <class T> std::shared_ptr<T> ReadByBothRoads(const std::string& text) {
    // Opened before the first parse so that it covers both roads; the check for no errors below
    // applies to the two together.
    eng::log::Capture log;
    const auto reply = JsonReply::Parse(text);
    if (!reply) {
        ADD_FAILURE() << "not parsed: " << text;
        return nullptr;
    }
    auto record = JsonSerializer::Deserialize<T>(*reply);
    // This parse throws on malformed text, but it is reached only after the reply road has
    // accepted the same text.
    const auto viaDocument = JsonSerializer::Deserialize<T>(Json::parse(text));
    EXPECT_TRUE(Errors(log).empty());
    EXPECT_TRUE(viaDocument);
    // A null record from the reply road skips the comparison and is returned as it is, so callers
    // must check the result before using it.
    if (record && viaDocument) {
        EXPECT_EQ(JsonSerializer::SerializeToJson(record), JsonSerializer::SerializeToJson(viaDocument));
    }
    return record;
}

// Fills the record part of an Outcome. A null record leaves the defaults in place, and the empty
// text then stands for a refused mapping.
void Describe(const std::shared_ptr<Reply>& record, Outcome& out) {
    if (!record) return;
    // A static switch, turned off so that the record is written with plain names, and left on when
    // this function returns. Both roads pass through here, so their texts are written under the
    // same setting.
    JsonSerializer::IsUseKey = false;
    // With the replace handler, invalid UTF-8 in a field is written as a replacement character;
    // the default handler would throw and end the test before the comparison.
    out.record = JsonSerializer::SerializeToJson(record).dump(-1, ' ', false, Json::error_handler_t::replace);
    JsonSerializer::IsUseKey = true;
    out.pos = {record->Pos.x, record->Pos.y, record->Pos.z};
    out.whenTicks = record->When.ticks;
    out.whenKind = static_cast<int>(record->When.kind);
}

// The road replies took before: the document parser with the depth limit, short keys renamed in the document,
// the document mapped.
Outcome ThroughTheDocument(const std::string& text, bool expand) {
    Outcome out;
    eng::log::Capture log;
    bool deep = false;
    // A refusal comes back as a discarded value and not as an exception, so refused texts can be
    // compared like the others.
    Json document = eng::reflect::JsonDepth::Parse(text, &deep);
    out.parsed = !document.is_discarded();
    if (out.parsed) {
        // Renaming has to come before mapping, which reads the keys as they then stand in the
        // document. Without expand the mapper is handed the keys as written.
        if (expand) Game::JsonCompressKeyReplace::Instance().KeyToName(document);
        Describe(JsonSerializer::Deserialize<Reply>(document), out);
    }
    out.errors = Errors(log);
    return out;
}

// The counterpart of ThroughTheDocument, with the same steps in the same order, so that a
// difference between the two Outcomes comes from the road taken. Here a null pointer marks the
// refusal.
Outcome ThroughTheReply(const std::string& text, bool expand) {
    Outcome out;
    eng::log::Capture log;
    auto reply = JsonReply::Parse(text);
    out.parsed = reply != nullptr;
    if (reply) {
        if (expand) reply->ExpandShortKeys();
        Describe(JsonSerializer::Deserialize<Reply>(*reply), out);
    }
    out.errors = Errors(log);
    return out;
}

// One row of the table. The keys are loaded by the fixture before the text is read, and maps
// describes the run with short keys expanded.
struct ShapeCase {
    const char* what;
    const char* keys;
    std::string text;
    bool maps; // whether the old road gave a record (checked, so that a case cannot quietly stop testing)
};

// GoogleTest finds this by argument-dependent lookup and names a failing case by its description
// instead of dumping the bytes of the struct.
void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.what;
}

// Builds a text whose containers nest exactly depth levels, counting the outer object: Nested(3)
// gives {"Data":[[]]}. The depth must be at least 1, since 0 would turn -1 into a huge unsigned
// length.
std::string Nested(int depth) {
    std::string text = R"({"Data":)";
    text.append(static_cast<std::size_t>(depth - 1), '[');
    text.append(static_cast<std::size_t>(depth - 1), ']');
    return text + "}";
}

const ShapeCase kShapes[] = {
    {"every kind by field name", kKeys,
     R"({"Ok":true,"Level":3,"Uid":9007199254740993,"Rate":0.1,"Gold":1e20,"Text":"t","Name":"a","Rank":"Mid",)"
     R"("When":"2019/3/7 5:4:9","Pos":[1.25,2,-3.75],"Offset":{"x":1,"y":2},"Tint":{"r":0.5,"a":1},)"
     R"("Ids":[1,2,3],"Stones":[{"Level":1,"Kind":"Jade"},{}],"Counts":{"1001":2,"x":5},)"
     R"("ById":{"a":{"Level":7}},"Tags":["b","a","b"],"Main":{"Kind":"Ruby"},"Extra":{"Level":2},)"
     R"("Data":{"n":[1,{"lv":2}]},"Note":"base"})",
     true},
    {"every kind by short key", kKeys,
     R"({"lv":3,"n":"a","st":[{"lv":1,"k":"Jade"}],"Main":{"k":"Ruby","lv":4},"Offset":{"X":1,"y":2}})", true},
    {"a field name before its short key", kKeys, R"({"Name":"full","n":"short","lv":1})", true},
    {"a field name after its short key", kKeys, R"({"n":"short","Name":"full","Level":2,"lv":1})", true},
    {"a repeated member keeps its last value", kKeys, R"({"Text":"a","Level":1,"Text":"b","lv":5,"Level":2})", true},
    {"a repeated member whose first value does not fit", kKeys, R"({"Ids":"x","Ids":[4]})", true},
    {"a repeated member whose last value does not fit", kKeys, R"({"Ids":[4],"Ids":"x"})", false},
    {"two short keys of one name, one repeated", kTwoKeys, R"({"n":"1","nm":"2","n":"3"})", true},
    {"a short key shared by two names", kTwoKeys, R"({"kn":"shared","Main":{"kn":"inner"}})", true},
    {"dictionary keys that are short keys", kKeys, R"({"Counts":{"lv":1,"n":2,"Level":3},"ById":{"n":{}}})", true},
    {"a repeated dictionary key", kKeys, R"({"Counts":{"a":"x","b":2,"a":1}})", true},
    {"a big dictionary with repeats", kKeys,
     R"({"Counts":{"k0":0,"k1":1,"k2":2,"k3":3,"k4":4,"k5":5,"k6":6,"k7":7,"k8":8,"k9":9,"k10":10,"k11":11,)"
     R"("k12":12,"k13":13,"k14":14,"k15":15,"k16":16,"k17":17,"k3":33,"lv":1,"Level":2}})",
     true},
    {"a date object, repeated", kKeys, R"({"When":{"$date":1000,"$date":1577836800000.5}})", true},
    {"a date beyond 64 bits of milliseconds", kKeys, R"({"When":{"$date":18446744073709551615}})", true},
    {"texts from numbers, booleans, objects and arrays", kKeys,
     R"({"Text":[1,"a",{"lv":null}],"Name":false,"Note":-0,"Rank":4,"Data":1.5})", true},
    {"numbers from texts and booleans", kKeys, R"({"Level":"12","Uid":true,"Rate":"2.5","Gold":"1e3","Ok":"1"})", true},
    {"nulls", kKeys, R"({"Name":null,"Extra":null,"Level":null,"Stones":null,"Data":null})", true},
    {"an integer beyond 64 bits read as a double", kKeys, R"({"Text":123456789012345678901234567890})", true},
    {"an integer beyond 64 bits for an integer field", kKeys, R"({"Uid":18446744073709551616})", false},
    {"the largest unsigned integer", kKeys, R"({"Text":18446744073709551615,"Gold":18446744073709551615})", true},
    {"a byte order mark before the reply", kKeys, "\xEF\xBB\xBF{\"lv\":5}", true},
    {"an object for a list and a set", kKeys, R"({"Ids":{},"Tags":{"a":1}})", true},
    {"a text for a list", kKeys, R"({"Ids":"1,2"})", false},
    {"an element that does not fit", kKeys, R"({"st":[{"lv":1},{"lv":"x"}]})", false},
    {"an integer out of range", kKeys, R"({"lv":3000000000})", false},
    {"an unknown enumeration name", kKeys, R"({"Rank":"Top"})", false},
    {"a number for a record", kKeys, R"({"Main":5})", false},
    {"a date object without $date", kKeys, R"({"When":{"ms":1}})", false},
    {"a value for a 16-bit field", kKeys, R"({"Small":"7"})", false},
    {"a text for a vector", kKeys, R"({"Pos":"1,2,3"})", false},
    {"a vector component that is no number", kKeys, R"({"Pos":[1,"2",3]})", false},
    {"objects of one record listing the same names", kKeys,
     R"({"Stones":[{"Level":1,"Kind":"a"},{"Level":2,"Kind":"b"},{"Level":3,"Kind":"c"}]})", true},
    {"objects of one record in another order, fewer and more names", kKeys,
     R"({"st":[{"lv":1,"k":"a"},{"k":"b","lv":2},{"lv":3},{"lv":4,"k":"d"},{"lv":5,"k":"e","Level":6}]})", true},
    {"objects of one record, each with a field name beside its short key", kKeys,
     R"({"st":[{"Level":1,"lv":2},{"Level":3,"lv":4},{"lv":5,"Level":6},{"lv":7,"Level":8}]})", true},
    {"objects of one record whose names come to compete for a field", kKeys,
     R"({"st":[{"k":"a","lv":1},{"Level":2},{"Level":6,"lv":5},{"Level":7,"lv":8}]})", true},
    {"objects of one record, each repeating a member", kKeys,
     R"({"st":[{"k":"a","lv":1,"k":"b"},{"k":"c","lv":2,"k":"d"},{"k":"e","lv":3,"k":"f"}]})", true},
    {"objects of one record listing the same names, a later value that does not fit", kKeys,
     R"({"st":[{"lv":1,"k":"a"},{"lv":2,"k":"b"},{"lv":"x","k":"c"}]})", false},
    {"a top-level array", kKeys, R"([{"lv":1}])", false},
    {"a top-level null", kKeys, "null", false},
    {"a nesting at the limit", kKeys, Nested(eng::reflect::JsonDepth::MaxDepth), true},
    {"a nesting past the limit", kKeys, Nested(eng::reflect::JsonDepth::MaxDepth + 1), false},
    {"truncated text", kKeys, R"({"Name":)", false},
    {"text after the reply", kKeys, R"({"lv":1} x)", false},
    {"an error text instead of a reply", kKeys, "E1002_NoSuchItem", false},
    {"an empty text", kKeys, "", false},
    {"invalid UTF-8 in a text", kKeys, "{\"Text\":\"\xFF\"}", false},
    {"a lone surrogate escape", kKeys, R"({"Text":"\ud800"})", false},
    {"a number out of the double range", kKeys, R"({"Gold":1e400})", false},
};

class JsonReplyShapes : public ::testing::TestWithParam<ShapeCase>, public gc_test::FreshClientServices {
protected:
    // Loads the keys of this row, which both roads then share; a row using kTwoKeys does not see
    // the names in kKeys.
    void SetUp() override { JsonSerializer::ReadMatchString(GetParam().keys); }
};

TEST_P(JsonReplyShapes, GivesTheRecordAndTheErrorsOfTheDocumentRoad) {
    const ShapeCase& c = GetParam();
    // Both modes parse the text afresh, because expansion changes the reply or document it is
    // applied to.
    for (const bool expand : {true, false}) {
        SCOPED_TRACE(expand ? "short keys expanded" : "as written");
        const Outcome before = ThroughTheDocument(c.text, expand);
        const Outcome after = ThroughTheReply(c.text, expand);
        EXPECT_EQ(after.parsed, before.parsed);
        EXPECT_EQ(after.record, before.record);
        EXPECT_EQ(after.pos, before.pos);
        EXPECT_EQ(after.whenTicks, before.whenTicks);
        EXPECT_EQ(after.whenKind, before.whenKind);
        EXPECT_EQ(after.errors, before.errors);
        // The maps column is checked for the expanded run alone; as written, the two roads merely
        // have to agree with each other.
        if (expand) {
            EXPECT_EQ(!before.record.empty(), c.maps) << before.record;
        }
    }
}

// Compares the documents themselves, so a difference in a member that Reply has no field for is
// noticed as well.
TEST_P(JsonReplyShapes, BuildsTheDocumentTheDocumentParserBuilds) {
    bool deep = false;
    Json expected = eng::reflect::JsonDepth::Parse(GetParam().text, &deep);
    auto reply = JsonReply::Parse(GetParam().text);
    // Both parsers must accept or both must refuse; after this check a null reply means an agreed
    // refusal, and there is nothing further to compare.
    ASSERT_EQ(reply != nullptr, !expected.is_discarded());
    if (!reply) return;
    Game::JsonCompressKeyReplace::Instance().KeyToName(expected);
    reply->ExpandShortKeys();
    EXPECT_EQ(reply->Document(), expected);
    // Equality of nlohmann values treats 1 and 1.0 as equal. The written texts differ there, so
    // this also catches a number stored as another kind.
    EXPECT_EQ(reply->Document().dump(), expected.dump());
}

INSTANTIATE_TEST_SUITE_P(Table, JsonReplyShapes, ::testing::ValuesIn(kShapes));

class JsonReplyTest : public ::testing::Test, public gc_test::FreshClientServices {
protected:
    void SetUp() override { JsonSerializer::ReadMatchString(kKeys); }
};

// Lookup goes by the names as they currently stand: "n" is found before expansion and "Name" after
// it. The repeated "lv" resolves to its last value, 2, and keys inside the nested Map are renamed
// too.
TEST_F(JsonReplyTest, ReadsTopMembersByTheirNamesBeforeAndAfterExpansion) {
    auto reply = JsonReply::Parse(R"({"n":"a","Utc":1700000000,"lv":1,"lv":2,"Map":{"lv":3}})");
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->Contains("n"));
    EXPECT_FALSE(reply->Contains("Name"));
    EXPECT_EQ(reply->MemberText("Utc"), "1700000000");
    reply->ExpandShortKeys();
    EXPECT_FALSE(reply->Contains("n"));
    EXPECT_EQ(reply->MemberText("Name"), "a");
    EXPECT_EQ(reply->Member("Level"), Json(2));
    EXPECT_EQ(reply->Member("Map"), Json::parse(R"({"Level":3})"));
    EXPECT_FALSE(reply->Member("Other"));
}

TEST_F(JsonReplyTest, TheDocumentIsBuiltOnceAndEditsToItAreWhatLaterReadsSee) {
    auto reply = JsonReply::Parse(R"({"lv":1})");
    ASSERT_TRUE(reply);
    // Expanding first turns "lv" into "Level", so the assignment below replaces the value 1 and
    // does not add a second member beside it.
    reply->ExpandShortKeys();
    Json& document = reply->Document();
    document["Level"] = 9;
    // The addresses are compared, not the contents: a rebuilt document would lose the edit, and
    // the reads that follow would give 1 instead of 9.
    EXPECT_EQ(&reply->Document(), &document);
    EXPECT_EQ(reply->Member("Level"), Json(9));
    EXPECT_EQ(reply->Deserialize<Reply>()->Level, 9);
}

TEST_F(JsonReplyTest, AReplyMadeOfADocumentExpandsItInPlace) {
    // The test keeps its own pointer to the document, so the renaming done through the reply can
    // be seen here without asking the reply for it.
    auto document = std::make_shared<Json>(Json::parse(R"({"n":"a","st":[{"lv":1}]})"));
    JsonReply reply(document);
    reply.ExpandShortKeys();
    reply.ExpandShortKeys(); // a second call does nothing
    EXPECT_EQ(document->dump(), R"({"Name":"a","Stones":[{"Level":1}]})");
    auto record = JsonSerializer::Deserialize<Reply>(reply);
    ASSERT_TRUE(record && record->Stones.size() == 1);
    EXPECT_EQ(record->Stones[0]->Level, 1);
}

TEST_F(JsonReplyTest, TellsTooDeepFromNotJsonAndWordsTheRefusal) {
    std::string error;
    // Starts as true so that the first check proves Parse clears the flag for a text that is
    // merely malformed.
    bool tooDeep = true;
    EXPECT_FALSE(JsonReply::Parse(R"({"a":)", &error, &tooDeep));
    EXPECT_FALSE(tooDeep);
    EXPECT_NE(error.find("parse error"), std::string::npos) << error;

    // The brackets are balanced, so depth is the sole reason to refuse this text.
    EXPECT_FALSE(JsonReply::Parse(std::string(5000, '[') + std::string(5000, ']'), &error, &tooDeep));
    EXPECT_TRUE(tooDeep);
    EXPECT_NE(error.find("deeper than 100"), std::string::npos) << error;
}

// Objects of one record that list the names of the one before are read by the names' table of reads; an object of
// the same record nested in one of them, with its names in another order, makes that table again while the outer
// object is still being read.
TEST_F(JsonReplyTest, AnObjectNestedInOneOfTheSameRecordKeepsTheOuterObjectsReads) {
    // Objects a, b and c list Kids, Id, Name, while x, nested in b, lists Name, Id, Kids. When x
    // is read, b still has Id and Name to come, then c follows, and the root's own Id and Name are
    // last, so a disturbed table would show in one of these.
    const std::string text = R"({"Kids":[{"Kids":[],"Id":1,"Name":"a"},)"
                             R"({"Kids":[{"Name":"x","Id":9,"Kids":[]}],"Id":2,"Name":"b"},)"
                             R"({"Kids":[],"Id":3,"Name":"c"}],"Id":0,"Name":"root"})";
    const auto root = ReadByBothRoads<json_reply_test::Node>(text);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->Name, "root");
    ASSERT_EQ(root->Kids.size(), 3u);
    const std::vector<std::pair<int, std::string>> kids = {{1, "a"}, {2, "b"}, {3, "c"}};
    for (std::size_t i = 0; i < kids.size(); ++i) {
        EXPECT_EQ(root->Kids[i]->Id, kids[i].first) << i;
        EXPECT_EQ(root->Kids[i]->Name, kids[i].second) << i;
    }
    ASSERT_EQ(root->Kids[1]->Kids.size(), 1u);
    EXPECT_EQ(root->Kids[1]->Kids[0]->Id, 9);
    EXPECT_EQ(root->Kids[1]->Kids[0]->Name, "x");
}

// The same when the nested object is reached through an object of another record.
TEST_F(JsonReplyTest, AnObjectNestedThroughAnotherRecordKeepsTheOuterObjectsReads) {
    // Team b holds a seat that holds team x, whose names come in another order. After x has been
    // read, the inner seat's Slot and then b's Id and Name are still to be read.
    const std::string text = R"({"Seats":[{"Teams":[{"Seats":[],"Id":1,"Name":"a"}],"Slot":1},)"
                             R"({"Teams":[{"Seats":[{"Teams":[{"Name":"x","Id":9,"Seats":[]}],"Slot":3}],)"
                             R"("Id":2,"Name":"b"}],"Slot":2}],"Id":0,"Name":"root"})";
    const auto root = ReadByBothRoads<json_reply_test::Team>(text);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->Name, "root");
    ASSERT_EQ(root->Seats.size(), 2u);
    ASSERT_EQ(root->Seats[1].Teams.size(), 1u);
    const json_reply_test::Team& b = *root->Seats[1].Teams[0];
    EXPECT_EQ(b.Id, 2);
    EXPECT_EQ(b.Name, "b");
    ASSERT_EQ(b.Seats.size(), 1u);
    ASSERT_EQ(b.Seats[0].Teams.size(), 1u);
    EXPECT_EQ(b.Seats[0].Teams[0]->Id, 9);
    EXPECT_EQ(b.Seats[0].Teams[0]->Name, "x");
}

// This overload writes into an existing record and reports success as a bool. Members missing from
// the text keep their values, as Note does, and "lv" reaches Level although ExpandShortKeys was
// not called.
TEST_F(JsonReplyTest, FillsARecordTheCallerHolds) {
    auto reply = JsonReply::Parse(R"({"lv":4,"Text":"t"})");
    ASSERT_TRUE(reply);
    Reply record;
    record.Note = "kept";
    EXPECT_TRUE(JsonSerializer::Deserialize(*reply, record));
    EXPECT_EQ(record.Level, 4);
    EXPECT_EQ(record.Text, "t");
    EXPECT_EQ(record.Note, "kept");
}

} // namespace
