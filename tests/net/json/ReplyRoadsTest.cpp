// Replies mapped to records by the reply road (JsonReply: straight from the text when it reads plainly, else from the
// parsed form), by the parsed form's road alone and by the document road (nlohmann's document, short keys renamed in
// it, the document mapped) give the same records and the same logged errors: for every recorded reply of the
// mapper's fuzz corpus, for account-sized replies whose objects differ from one another the ways replies do (members
// in another order, missing, repeated, null, of another JSON type, a field name beside its short key), and for the
// texts the direct road leaves to the parsed form.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/DateTime.h"
#include "engine/base/FileUtil.h"
#include "engine/base/Log.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/AnyValue.h"
#include "engine/reflect/JsonDepth.h"
#include "engine/reflect/Reflect.h"
#include "net/json/JsonCompressKeyReplace.h"
#include "net/json/JsonReply.h"
#include "net/json/JsonSerializer.h"
#include "support/SourceDir.h"
#include "support/client/ClientTest.h"

namespace reply_roads_test {

enum class Mood : std::uint8_t { Calm, Angry = 5, Sleepy = 200 };
ENG_ENUM(Mood, Calm, Angry, Sleepy)

struct Gem {
    int Id = 0;
    std::string Name;
    std::vector<std::shared_ptr<Gem>> Inside;
};
ENG_RECORD(Gem, ENG_FIELD(Id), ENG_FIELD(Name), ENG_FIELD(Inside))

// The fields the recorded replies fill.
struct Recorded {
    bool Ok = false;
    std::int32_t Code = 0;
    std::int64_t Uid = 0;
    float Rate = 0;
    double Gold = 0;
    std::string Text;
    std::optional<std::string> Note;
    Mood State = Mood::Calm;
    eng::DateTime EndTime;
    eng::Vector3 Position;
    eng::Vector2 Offset;
    eng::Color Tint;
    std::vector<int> Ids;
    std::vector<std::shared_ptr<Gem>> Gems;
    std::map<std::string, int> Counts;
    std::map<std::string, Gem> ById;
    std::set<std::string> Tags;
    Gem Main;
    std::shared_ptr<Gem> Extra;
    eng::reflect::AnyValue Data;
};
ENG_RECORD(Recorded, ENG_FIELD(Ok), ENG_FIELD(Code), ENG_FIELD(Uid), ENG_FIELD(Rate), ENG_FIELD(Gold), ENG_FIELD(Text),
           ENG_FIELD(Note), ENG_FIELD(State), ENG_FIELD(EndTime), ENG_FIELD(Position), ENG_FIELD(Offset),
           ENG_FIELD(Tint), ENG_FIELD(Ids), ENG_FIELD(Gems), ENG_FIELD(Counts), ENG_FIELD(ById), ENG_FIELD(Tags),
           ENG_FIELD(Main), ENG_FIELD(Extra), ENG_FIELD(Data))

struct Moods {
    std::vector<Mood> List;
    std::map<std::string, Mood> ByName;
};
ENG_RECORD(Moods, ENG_FIELD(List), ENG_FIELD(ByName))

// An account as the login reply carries it: records nested four deep, lists of records and of shared records.
struct Stone {
    int Id = 0;
    int Level = 0;
    std::string Kind;
};
ENG_RECORD(Stone, ENG_FIELD(Id), ENG_FIELD(Level), ENG_FIELD(Kind))

struct Equip {
    std::int64_t UID = 0;
    int ItemID = 0;
    int Level = 0;
    bool Locked = false;
    double Rate = 0;
    std::vector<Stone> Gems;
};
ENG_RECORD(Equip, ENG_FIELD(UID), ENG_FIELD(ItemID), ENG_FIELD(Level), ENG_FIELD(Locked), ENG_FIELD(Rate),
           ENG_FIELD(Gems))

struct Role {
    std::string _id;
    int RoleID = 0;
    int Level = 0;
    float Star = 0;
    std::string Name;
    bool IsLeader = false;
    eng::Vector3 Pos;
    eng::DateTime GetTime;
    std::vector<std::shared_ptr<Equip>> Equips;
    std::map<std::string, int> Skills;
};
ENG_RECORD(Role, ENG_FIELD(_id), ENG_FIELD(RoleID), ENG_FIELD(Level), ENG_FIELD(Star), ENG_FIELD(Name),
           ENG_FIELD(IsLeader), ENG_FIELD(Pos), ENG_FIELD(GetTime), ENG_FIELD(Equips), ENG_FIELD(Skills))

struct Account {
    std::string Name;
    std::vector<std::shared_ptr<Role>> RoleList;
    std::vector<Stone> Items;
};
ENG_RECORD(Account, ENG_FIELD(Name), ENG_FIELD(RoleList), ENG_FIELD(Items))

// The two roads and what they give.

using Game::JsonReply;
using Game::JsonSerializer;
using Json = nlohmann::ordered_json;

// What a road gave: the record as plain-name text with what that text rounds away (vectors, dates), and the errors.
struct Outcome {
    bool parsed = false;
    std::string record;
    std::vector<std::string> errors;
};

void Fingerprint(const Recorded& r, std::string& out) {
    for (float c : {r.Position.x, r.Position.y, r.Position.z})
        out += " " + std::to_string(c);
    out += " " + std::to_string(r.EndTime.ticks) + " " + std::to_string(static_cast<int>(r.EndTime.kind));
}
void Fingerprint(const Account& a, std::string& out) {
    for (const auto& role : a.RoleList) {
        if (!role) continue;
        for (float c : {role->Pos.x, role->Pos.y, role->Pos.z})
            out += " " + std::to_string(c);
        out += " " + std::to_string(role->GetTime.ticks) + " " + std::to_string(static_cast<int>(role->GetTime.kind));
    }
}

void Fingerprint(const Moods&, std::string&) {}

template <class T> void Describe(const std::shared_ptr<T>& record, Outcome& out) {
    if (!record) return;
    JsonSerializer::IsUseKey = false;
    out.record = JsonSerializer::SerializeToJson(record).dump(-1, ' ', false, Json::error_handler_t::replace);
    JsonSerializer::IsUseKey = true;
    Fingerprint(*record, out.record);
}

std::vector<std::string> Errors(const eng::log::Capture& log) {
    std::vector<std::string> errors;
    for (const auto& e : log.Entries())
        if (e.level >= eng::log::Level::Error) errors.push_back(e.message);
    return errors;
}

template <class T> Outcome ThroughTheDocument(const std::string& text) {
    Outcome out;
    eng::log::Capture log;
    bool deep = false;
    Json document = eng::reflect::JsonDepth::Parse(text, &deep);
    out.parsed = !document.is_discarded();
    if (out.parsed) {
        Game::JsonCompressKeyReplace::Instance().KeyToName(document);
        Describe(JsonSerializer::Deserialize<T>(document), out);
    }
    out.errors = Errors(log);
    return out;
}

// The reply road; with `held`, into a record the caller holds, which is always filled from the parsed form, by the
// same reads as a new record (a fresh record is what a new one starts from): the parsed form's road alone.
template <class T> Outcome ThroughTheReply(const std::string& text, bool held = false) {
    Outcome out;
    eng::log::Capture log;
    auto reply = JsonReply::Parse(text);
    out.parsed = reply != nullptr;
    if (reply) {
        reply->ExpandShortKeys();
        if (!held) {
            Describe(JsonSerializer::Deserialize<T>(*reply), out);
        } else if (auto record = std::make_shared<T>(); JsonSerializer::Deserialize(*reply, *record)) {
            Describe(record, out);
        }
    }
    out.errors = Errors(log);
    return out;
}

// The document road counts nesting levels one way and the parsed form another, so texts nested about 100 levels deep
// are compared with the parsed form's road only.
template <class T> void ExpectSameRoads(const std::string& text, const std::string& what, bool document = true) {
    const Outcome reply = ThroughTheReply<T>(text);
    if (document) {
        const Outcome byDocument = ThroughTheDocument<T>(text);
        EXPECT_EQ(reply.parsed, byDocument.parsed) << what;
        EXPECT_EQ(reply.record, byDocument.record) << what;
        EXPECT_EQ(reply.errors, byDocument.errors) << what;
    }
    const Outcome parsed = ThroughTheReply<T>(text, true);
    EXPECT_EQ(reply.parsed, parsed.parsed) << what;
    EXPECT_EQ(reply.record, parsed.record) << what;
    EXPECT_EQ(reply.errors, parsed.errors) << what;
}

class ReplyRoads : public ::testing::Test, public gc_test::FreshClientServices {};

// Each recorded input is a key table, a NUL byte and a reply.
TEST_F(ReplyRoads, GiveTheSameRecordsForEveryRecordedReply) {
    const auto folder = gc_test::SourceDir() / "fuzz" / "corpus" / "json_mapper";
    const auto files = eng::FileUtil::ListFilesRecursive(folder.string());
    ASSERT_GT(files.size(), 10u) << folder;
    int mapped = 0;
    for (const std::string& file : files) {
        const auto input = eng::FileUtil::ReadAllText(file);
        ASSERT_TRUE(input) << file;
        const auto nul = input->find('\0');
        const std::string keys = input->substr(0, nul);
        const std::string reply = nul == std::string::npos ? std::string() : input->substr(nul + 1);
        gc_test::FreshClientServices fresh; // a new run: no short keys but this input's
        JsonSerializer::ReadMatchString(keys);
        ExpectSameRoads<Recorded>(reply, file);
        ExpectSameRoads<Account>(reply, file);
        mapped += ThroughTheDocument<Recorded>(reply).record.empty() ? 0 : 1;
    }
    EXPECT_GE(mapped, 3) << "some recorded replies map whole";
}

// Enumerations and optional texts are read in place from texts and integers; every other form (a name in another
// case, a number out of the underlying type's range, null, another JSON type) must give the document road's value
// or failure.
TEST_F(ReplyRoads, GiveTheSameEnumerationsAndOptionalTexts) {
    const std::vector<std::string> states = {"\"Angry\"",
                                             "\"Sleepy\"",
                                             "\"angry\"",
                                             "\"Calm,Angry\"",
                                             "\"Sleepy, Angry\"",
                                             "\"5\"",
                                             "\" 5\"",
                                             "\"\"",
                                             "\"Lazy\"",
                                             "0",
                                             "5",
                                             "200",
                                             "7",
                                             "255",
                                             "256",
                                             "-1",
                                             "300",
                                             "18446744073709551615",
                                             "5.0",
                                             "true",
                                             "null",
                                             "[5]",
                                             "{\"x\":5}"};
    const std::vector<std::string> notes = {
        "\"x\"", "\"\"",     "\"\\u00e9 \\\"quoted\\\"\"", "null", "5", "-7", "1.5", "1e300", "false",
        "[1,2]", "{\"a\":1}"};
    for (const bool shortKeys : {false, true}) {
        gc_test::FreshClientServices fresh;
        if (shortKeys) JsonSerializer::ReadMatchString("State,s\nNote,n\n");
        const std::string state = shortKeys ? "s" : "State";
        const std::string note = shortKeys ? "n" : "Note";
        for (const std::string& v : states) {
            ExpectSameRoads<Recorded>("{\"" + state + "\":" + v + ",\"Code\":3}", "State " + v);
            // Inside a list and a dictionary: a failure names the same element.
            ExpectSameRoads<Moods>(R"({"List":[0,)" + v + R"(,5],"ByName":{"a":5,"b":)" + v + "}}", "Moods " + v);
        }
        for (const std::string& v : notes) {
            ExpectSameRoads<Recorded>("{\"" + note + "\":" + v + "}", "Note " + v);
            // Filled twice: a repeated name keeps its last value.
            ExpectSameRoads<Recorded>("{\"" + note + "\":\"first\",\"" + note + "\":" + v + "}", "Note twice " + v);
        }
    }
}

// Dictionary keys that are short keys are renamed by the expansion (a key beside its field name is dropped); every
// other key stays, whatever it shares with a short key (length, first letter).
TEST_F(ReplyRoads, GiveTheSameDictionariesWhoseKeysAreShortKeys) {
    std::string many;
    for (int i = 0; i < 17; ++i)
        many += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    const std::vector<std::string> counts = {
        "{\"lv\":1,\"x\":2}",       "{\"lx\":1,\"lv\":2,\"vl\":3}", "{\"lv\":1,\"Level\":2}", "{\"Level\":1,\"lv\":2}",
        "{\"\":3,\"e\":4}",         "{\"n\":1,\"nm\":2,\"m\":3}",   "{\"a\":1,\"a\":2}",      "{" + many + "}",
        "{\"n\":1,\"Level\":\"x\"}"};
    gc_test::FreshClientServices fresh;
    JsonSerializer::ReadMatchString("Level,lv\nName,n\nKind,\n");
    for (const std::string& v : counts) {
        ExpectSameRoads<Recorded>("{\"Counts\":" + v + "}", "Counts " + v);
        ExpectSameRoads<Recorded>("{\"ById\":" + v + "}", "ById " + v);
    }
}

constexpr const char* kKeys = "UID,u\nItemID,ii\nLevel,lv\nLocked,lk\nRate,rt\nGems,gm\nRoleID,ri\nStar,st\nName,nm\n"
                              "IsLeader,il\nPos,ps\nGetTime,gt\nEquips,eq\nSkills,sk\nKind,kd\n";

// An account reply of `roles` roles, each object varied at random the ways replies vary.
std::string AccountReply(int roles, bool shortKeys, unsigned seed, bool vary) {
    std::mt19937 rng(seed);
    auto key = [&](const char* name) { return std::string(shortKeys ? JsonSerializer::GetKey(name) : name); };
    auto chance = [&](int inHundred) { return vary && static_cast<int>(rng() % 100) < inHundred; };
    auto object = [&](std::vector<std::pair<std::string, Json>> members) {
        if (chance(10)) std::shuffle(members.begin(), members.end(), rng);
        if (chance(5) && !members.empty()) members.erase(members.begin() + rng() % members.size());
        if (chance(5) && !members.empty()) members.push_back(members[rng() % members.size()]); // a repeated name
        if (chance(3) && !members.empty()) members[rng() % members.size()].second = nullptr;
        if (chance(3) && !members.empty()) {
            auto& m = members[rng() % members.size()].second;
            m = m.is_number() ? Json(m.dump()) : m.is_string() ? Json(7) : Json("x"); // another JSON type
        }
        if (chance(3) && shortKeys && !members.empty()) {
            // A field name beside its short key.
            const auto& m = members[rng() % members.size()];
            const auto& names = JsonSerializer::FieldKeyToNameMap();
            if (auto it = names.find(m.first); it != names.end()) members.push_back({it->second, m.second});
        }
        Json out = Json::object();
        auto& list = static_cast<Json::object_t::Container&>(out.get_ref<Json::object_t&>());
        for (auto& m : members)
            list.emplace_back(m.first, m.second); // repeated names kept as the text would have them
        return out;
    };
    Json roleList = Json::array();
    for (int r = 0; r < roles; ++r) {
        Json equips = Json::array();
        for (int e = 0; e < 5; ++e) {
            Json gems = Json::array();
            for (int g = 0; g < 2; ++g)
                gems.push_back(object({{"Id", 30000 + g}, {key("Level"), g + 1}, {key("Kind"), g ? "Ruby" : "Jade"}}));
            equips.push_back(object({{key("UID"), 9000000000LL + r * 10 + e},
                                     {key("ItemID"), 20000 + e},
                                     {key("Level"), e * 5},
                                     {key("Locked"), e % 2},
                                     {key("Rate"), 0.125 * e},
                                     {key("Gems"), gems}}));
        }
        Json skills = Json::object();
        for (int s = 0; s < 5; ++s)
            skills[std::to_string(500 + s)] = s + 1;
        const std::string date = "2024/" + std::to_string(1 + r % 12) + "/" + std::to_string(1 + r % 31) + " " +
                                 std::to_string(r % 25) + ":" + std::to_string(r % 60) + ":" + std::to_string(r % 61);
        roleList.push_back(object({{"_id", "R" + std::to_string(100000 + r)},
                                   {key("RoleID"), 1000 + r % 80},
                                   {key("Level"), r % 90},
                                   {key("Star"), r % 3 ? Json(r % 6) : Json(r * 0.37)},
                                   {key("Name"), "Role number " + std::to_string(r)},
                                   {key("IsLeader"), r == 0},
                                   {key("Pos"), Json::array({r * 0.5, 1.25, -r * 0.1})},
                                   {key("GetTime"), r % 7 ? Json(date) : Json{{"$date", 1577836800000LL + r}}},
                                   {key("Equips"), equips},
                                   {key("Skills"), skills}}));
    }
    Json items = Json::array();
    for (int i = 0; i < 50; ++i)
        items.push_back(object({{"Id", i}, {key("Level"), i * 3}, {key("Kind"), "I" + std::to_string(i)}}));
    return Json{{key("Name"), "Player"}, {"RoleList", roleList}, {"Items", items}}.dump();
}

TEST_F(ReplyRoads, GiveTheSameAccountForRepliesOfEveryShape) {
    for (const bool shortKeys : {false, true}) {
        gc_test::FreshClientServices fresh;
        if (shortKeys) JsonSerializer::ReadMatchString(kKeys);
        // The plain reply maps whole; the varied ones differ between objects of one record and in one object.
        const std::string plain = AccountReply(200, shortKeys, 1, false);
        ASSERT_FALSE(ThroughTheDocument<Account>(plain).record.empty());
        ExpectSameRoads<Account>(plain, shortKeys ? "plain, short keys" : "plain, field names");
        for (unsigned seed = 1; seed <= 40; ++seed)
            ExpectSameRoads<Account>(AccountReply(30, shortKeys, seed, true),
                                     "varied, seed " + std::to_string(seed) + (shortKeys ? ", short keys" : ""));
    }
}

// Texts the direct road does not read plainly (escapes, another JSON type than the field's, null, numbers it leaves
// to the parsers, repeated names, texts that are not JSON, deep nesting) and texts it reads while passing over what
// no field takes: every road gives the same record, or the same refusal, and the same errors.
TEST_F(ReplyRoads, GiveTheSameRecordsForTextsTheDirectRoadLeavesToTheParsedForm) {
    auto nested = [](const std::string& open, const std::string& close, int levels, const std::string& inside) {
        std::string text;
        for (int i = 0; i < levels; ++i)
            text += open;
        text += inside;
        for (int i = 0; i < levels; ++i)
            text += close;
        return text;
    };
    auto gems = [](int levels) {
        std::string text = "{\"Id\":1}";
        for (int i = 0; i < levels; ++i)
            text = "{\"Id\":" + std::to_string(i) + ",\"Inside\":[" + text + "]}";
        return "{\"Main\":" + text + "}";
    };
    // Two objects of more than 64 members each: a field's name first, `unknown` members no field takes, then `last`.
    auto wide = [](int unknown, const std::string& last) {
        std::string object = "{\"Id\":1";
        for (int i = 0; i < unknown; ++i)
            object += ",\"u" + std::to_string(i) + "\":" + std::to_string(i);
        object += last + "}";
        return "{\"Gems\":[" + object + "," + object + "],\"Code\":1}";
    };
    const std::vector<std::string> texts = {
        // Read plainly, with blanks everywhere and values no field takes passed over.
        " {\n \"Code\" : 3 ,\t\"Ids\" : [ 1 , 2 ] , \"Position\" : [ 1 , 2.5 , -3 , 4 ] }\r\n",
        R"({"Zzz":{"a":[1,{"b":"}]\"{["}],"c":null},"Code":3,"Yyy":"\"}","Xxx":[[],{}],"Www":-1.5e-3})",
        R"({"Text":"h\u00e9llo","Code":1})",
        "{\"Text\":\"\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\",\"Code\":2}",
        R"({"Rate":0.1,"Gold":123.456,"Uid":-900000000000000000,"Code":-2147483648,"Ok":1,"State":5})",
        R"({"Rate":1e5,"Gold":1.5E-7,"Ok":0,"State":"Sleepy","EndTime":"2024/2/30 1:2:3"})",
        R"({"Gold":12345678901234567.5,"Rate":0.000000000000000000000001})",
        R"({"Main":{"Id":1,"Inside":[{"Id":2,"Inside":[]}]},"Extra":{"Name":"x"},"Gems":[{"Id":3},{"Id":4}]})",
        R"({"Counts":{"a":1,"b":2},"ById":{"x":{"Id":1},"y":{"Name":"n"}},"Ids":[]})",
        // Escapes in texts, names and keys.
        R"({"Text":"a\"b\\c\/d\n"})",
        R"({"Te\u0078t":"x","Code":1})",
        R"({"Counts":{"\u0061":1,"b":2}})",
        R"({"Note":"\t","State":"\u0041ngry"})",
        // Another JSON type than the field's, null, values that do not fit.
        R"({"Code":"5"})",
        R"({"Code":1.5,"Uid":2.5})",
        R"({"Code":2147483648})",
        R"({"Ok":"true","Rate":"1.5"})",
        R"({"Ok":2.0})",
        R"({"Text":5,"Note":7})",
        R"({"Text":null,"Note":null,"Code":null,"Extra":null,"Main":null})",
        R"({"Ids":{"a":1}})",
        R"({"Ids":[1,"2",3]})",
        R"({"Gems":5})",
        R"({"Main":[1]})",
        R"({"Position":[1,2]})",
        R"({"Position":[1,"x",3]})",
        R"({"Position":{"x":1}})",
        R"({"EndTime":{"$date":1577836800000}})",
        R"({"EndTime":"2024-01-01"})",
        R"({"State":"Lazy"})",
        R"({"State":7})",
        R"({"Data":{"x":1},"Tags":["a","b","a"],"Offset":{"x":1,"y":2},"Tint":{"r":1}})",
        // Numbers the direct road leaves to the parsers.
        R"({"Uid":9223372036854775807})",
        R"({"Uid":-9223372036854775808})",
        R"({"Uid":18446744073709551615})",
        R"({"Uid":123456789012345678901234567890})",
        R"({"Code":-0,"Gold":-0.0})",
        R"({"Rate":1e400})",
        R"({"Gold":1e-400})",
        R"({"Gold":1.7976931348623157e308})",
        R"({"Gold":4.9e-324})",
        R"({"Gold":0.1234567890123456789012345678901234567890123})",
        // Lists of records, shared and held: empty objects, null and other values among the objects.
        R"({"Gems":[{},{"Id":1},{}],"RoleList":[{},{"Level":1,"Equips":[{},{"UID":2}]}],"Items":[{},{"Id":3}]})",
        R"({"Gems":[{"Id":1},null,{"Id":2}],"RoleList":[null]})",
        R"({"Gems":[5],"Items":[null,{"Id":1}]})",
        R"({"Gems":[{"Id":1},[1]],"RoleList":[{"Level":1},"x"]})",
        R"({"Main":{"Inside":[{"Inside":[null]}]},"Items":[{"Id":1},7]})",
        // Repeated names and two names for one field.
        R"({"Code":1,"Code":2})",
        R"({"Main":{"Id":1},"Main":{"Name":"x"}})",
        R"({"Counts":{"a":1,"a":2}})",
        // A repeated key is found when the dictionary ends: its value read into the first entry, of another type, a
        // record, or followed by a value the direct road does not read.
        R"({"Counts":{"a":1,"b":2,"a":3}})",
        R"({"Counts":{"a":1,"b":2,"a":"x","c":4}})",
        R"({"Counts":{"a":1,"a":2,"b":null}})",
        R"({"ById":{"x":{"Id":1,"Name":"n"},"y":{},"x":{"Id":2}},"Code":5})",
        R"({"ById":{"x":{"Id":1},"x":{"Inside":[{"Id":2}]}},"Counts":{"a":1,"a":1}})",
        R"({"Gems":[{"Id":1,"Id":2}]})",
        // Names past the 64th member, one of them the first name again (the 65th member, and later).
        wide(63, ",\"Id\":2"),
        wide(63, ",\"Name\":\"n\""),
        wide(70, ",\"Id\":2"),
        wide(70, ",\"Name\":\"n\",\"Id\":3"),
        // Not JSON, or not an object.
        "",
        " ",
        R"({"Code":5)",
        R"({"Code":5,)",
        R"({"Code":5,})",
        R"({"Text":"abc)",
        R"({"Code":5}})",
        R"({"Code":5} x)",
        R"({"Code":05})",
        R"({"Code":+5})",
        R"({"Code":.5})",
        R"({"Code":5.})",
        R"({"Code":1e})",
        R"({"Ok":tru})",
        R"({"Ok":truex})",
        R"({'Code':5})",
        R"({Code:5})",
        "[1,2]",
        "5",
        "null",
        "\"text\"",
        "\xEF\xBB\xBF{\"Code\":5}",
        "{\"Text\":\"\xC3\x28\"}",
        "{\"Text\":\"\xC0\xAF\"}",
        "{\"Text\":\"\xED\xA0\x80\"}",
        "{\"Text\":\"\xF4\x90\x80\x80\"}",
        "{\"Text\":\"\xE2\x82\"}",
        R"({"Text":"\ud800"})",
        R"({"Text":"\ud83d\ude00"})",
        R"({"Text":"\x"})",
        R"({"Text":"\u12"})",
        "{\"Text\":\"a\tb\"}",
        std::string("{\"Code\":5,\"Text\":\"a\0b\"}", 22),
        std::string("{\"Code\":5}\0", 11),
        // Deep nesting: within the direct road's limit and past it; records nested deep.
        "{\"Zzz\":" + nested("[", "]", 62, "1") + ",\"Code\":1}",
        "{\"Zzz\":" + nested("[", "]", 63, "1") + ",\"Code\":1}",
        "{\"Zzz\":" + nested("{\"a\":", "}", 120, "1") + "}",
        gems(30),
        gems(31),
        gems(60),
    };
    // About the parsers' own limit.
    const std::vector<std::string> deep = {
        "{\"Zzz\":" + nested("[", "]", 97, "1") + ",\"Code\":1}",
        "{\"Zzz\":" + nested("[", "]", 98, "1") + ",\"Code\":1}",
        "{\"Zzz\":" + nested("[", "]", 99, "1") + ",\"Code\":1}",
        gems(48),
        gems(49),
        gems(50),
    };
    for (const bool shortKeys : {false, true}) {
        gc_test::FreshClientServices fresh;
        if (shortKeys) JsonSerializer::ReadMatchString("Code,Code2\nText,t\nId,i\n");
        for (const std::string& text : texts) {
            ExpectSameRoads<Recorded>(text, text.substr(0, 120));
            ExpectSameRoads<Account>(text, text.substr(0, 120));
        }
        for (const std::string& text : deep)
            ExpectSameRoads<Recorded>(text, text.substr(0, 120), false);
        if (!shortKeys) continue;
        // A short key beside its field name, and a member named like a short key's field where the record has none.
        for (const std::string text : {R"({"t":"a","Text":"b"})", R"({"Text":"b","t":"a"})", R"({"Code2":1,"Code":2})",
                                       R"({"Main":{"i":1,"Id":2}})", R"({"Gems":[{"Id":1},{"i":2},{"i":3,"Id":4}]})"})
            ExpectSameRoads<Recorded>(text, text);
        // A field name and its short key, each at the place the objects before left it: the field name wins.
        for (const std::string text : {R"({"Gems":[{"Id":1,"Name":"a"},{"Name":"b","i":2},{"Id":3},{"Id":5,"i":6}]})",
                                       R"({"Gems":[{"i":1,"Name":"a"},{"Name":"b","Id":2},{"i":3},{"i":5,"Id":6}]})"})
            ExpectSameRoads<Recorded>(text, text);
    }
}

// A thread's reads keep each list type's last count, and a list of shared records whose type's last list was long is
// read into a list the thread keeps, then handed to the record: replies read one after another, whose long lists are
// longer, shorter or emptier than the last, whose reading is let go inside such a list, whose records hold lists of
// the same type inside them (which must not share the kept list), or whose list is longer than the thread keeps the
// storage of, give the same records on every road.
TEST_F(ReplyRoads, GiveTheSameRecordsForLongListsReadOneAfterAnother) {
    auto gems = [](int outer, int inner, int innermost) {
        Json list = Json::array();
        for (int g = 0; g < outer; ++g) {
            Json inside = Json::array();
            for (int i = 0; i < inner; ++i) {
                Json deepest = Json::array();
                for (int d = 0; d < innermost; ++d)
                    deepest.push_back({{"Id", d}});
                inside.push_back({{"Id", 1000 * g + i}, {"Name", "in" + std::to_string(i)}, {"Inside", deepest}});
            }
            list.push_back({{"Id", g}, {"Name", "gem" + std::to_string(g)}, {"Inside", inside}});
        }
        return Json{{"Code", outer}, {"Gems", list}}.dump();
    };
    // A role's text read plainly in all but the one given, whose name is null (-1: none).
    bool shortKeys = false;
    auto account = [&](int roles, int nullName) {
        std::string text = AccountReply(roles, shortKeys, 1, false);
        if (nullName >= 0) {
            const std::string key = "\"" + std::string(shortKeys ? JsonSerializer::GetKey("Name") : "Name") + "\":";
            const std::string name = key + "\"Role number " + std::to_string(nullName) + "\"";
            const auto at = text.find(name);
            EXPECT_NE(at, std::string::npos) << name;
            if (at != std::string::npos) text.replace(at, name.size(), key + "null");
        }
        return text;
    };
    struct Case {
        std::string what;
        std::string text;
        bool recordsOnly; // Recorded's lists, else an account's
    };
    auto cases = [&]() -> std::vector<Case> {
        return {
            {"70 roles", account(70, -1), false},
            {"70 roles again", account(70, -1), false},
            {"150 roles, more than the last", account(150, -1), false},
            {"66 roles, fewer", account(66, -1), false},
            {"80 roles, the 75th let go", account(80, 75), false},
            {"80 roles after one let go", account(80, -1), false},
            {"no roles", account(0, -1), false},
            {"one role", account(1, -1), false},
            {"90 roles", account(90, -1), false},
            {"90 roles, the first let go", account(90, 0), false},
            {"90 roles, the last let go", account(90, 89), false},
            {"90 roles again", account(90, -1), false},
            {"gems of 70 gems", gems(70, 70, 0), true},
            {"the same again", gems(70, 70, 0), true},
            {"gems of 70 gems of 70 gems", gems(3, 70, 70), true},
            {"three gems of three", gems(3, 3, 0), true},
            {"gems of 70 gems again", gems(70, 70, 0), true},
            // Past what the thread keeps of a list's storage, and after it.
            {"4,200 gems", gems(4200, 0, 0), true},
            {"4,200 gems again", gems(4200, 0, 0), true},
            {"100 gems", gems(100, 0, 0), true},
            {"100 gems again", gems(100, 0, 0), true},
        };
    };
    for (const bool keyed : {false, true}) {
        gc_test::FreshClientServices fresh;
        shortKeys = keyed;
        if (shortKeys) JsonSerializer::ReadMatchString(kKeys);
        for (const Case& c : cases()) {
            const std::string what = c.what + (shortKeys ? ", short keys" : "");
            if (c.recordsOnly)
                ExpectSameRoads<Recorded>(c.text, what);
            else
                ExpectSameRoads<Account>(c.text, what);
        }
    }
}

// Dictionaries read one after another, each compared with the last of its type (whose keys the thread keeps): the
// same keys, one fewer or more, one changed, a prefix of another, out of order, repeated, escaped, a value let go,
// past what is kept, and a key that is a short key only once expanding: the same records by every road.
TEST_F(ReplyRoads, GiveTheSameDictionariesReadOneAfterAnother) {
    std::string many;
    for (int i = 0; i < 17; ++i)
        many += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    const std::vector<std::string> counts = {
        R"({"a":1,"b":2,"c":3})",  R"({"a":4,"b":5,"c":6})", R"({"a":7,"b":8,"c":9})",
        R"({"a":1,"b":2})",        R"({"a":1,"b":2,"c":3})", R"({"a":1,"x":2,"c":3})",
        R"({"a":1,"bb":2,"c":3})", R"({"a":1,"b":2,"c":3})", R"({"c":1,"b":2,"a":3})",
        R"({"a":1,"b":2,"b":3})",  R"({"a":1,"b":2})",       R"({"a":1,"b":"x"})",
        R"({"a":5,"b":6})",        R"({"a":1,"\u0062":2})",  R"({"a":3,"b":4})",
        R"({"":1,"a":2})",         R"({"":3,"a":4})",        R"({})",
        R"({"":5,"a":6})",         "{" + many + "}",         "{" + many + "}",
        R"({"k0":0,"k1":1})",      R"({"k0":2,"k1":3})"};
    for (const bool keyed : {false, true}) {
        gc_test::FreshClientServices fresh;
        if (keyed) JsonSerializer::ReadMatchString(kKeys);
        for (const std::string& v : counts) {
            const std::string what = v + (keyed ? ", short keys" : "");
            ExpectSameRoads<Recorded>("{\"Counts\":" + v + "}", what);
            ExpectSameRoads<Recorded>("{ \"Counts\" : " + v + " }", what + ", blanks");
        }
    }
    // Kept from a read that does not expand, "lv" is a short key for the next read, which expands.
    gc_test::FreshClientServices fresh;
    JsonSerializer::ReadMatchString(kKeys);
    for (int i = 0; i < 2; ++i) {
        const auto unexpanded = JsonSerializer::DeserializeFromString<Recorded>(R"({"Counts":{"lv":1,"x":2}})");
        ASSERT_TRUE(unexpanded);
        EXPECT_EQ(unexpanded->Counts, (std::map<std::string, int>{{"lv", 1}, {"x", 2}}));
        ExpectSameRoads<Recorded>(R"({"Counts":{"lv":3,"x":4}})", "lv after a read that does not expand");
    }
}

// Integers are read up to eight digits at a time: every length up to the longest the direct road reads, signed, and
// followed by each byte that can end one (a word's worth of digits, or more, included), into every number field and
// inside arrays; and the texts just past that road's limits.
TEST_F(ReplyRoads, GiveTheSameNumbersOfEveryLength) {
    const std::string digits = "9876543210123456789012";
    std::vector<std::string> numbers = {"0", "-0.5", "0.5", "0e1", "1E2", "10.25", "7", "-7"};
    for (std::size_t n = 1; n <= 20; ++n) {
        numbers.push_back(digits.substr(0, n));
        numbers.push_back("-" + digits.substr(0, n));
        numbers.push_back("1" + std::string(n - 1, '0'));
        numbers.push_back(digits.substr(0, n) + ".5");
        numbers.push_back(digits.substr(0, n) + "e-3");
    }
    // Fractions of every length after whole parts of several lengths: up to a word of fraction digits and past it, up
    // to fifteen significant digits and past them, with leading zeros, signed, and followed by an exponent.
    for (const std::string whole : {"0", "3", "9876543", "98765432", "98765432101234"}) {
        for (std::size_t n = 1; n <= 10; ++n) {
            numbers.push_back(whole + "." + digits.substr(3, n));
            numbers.push_back("-" + whole + "." + digits.substr(3, n));
            numbers.push_back(whole + "." + std::string(n - 1, '0') + "3");
            numbers.push_back(whole + "." + digits.substr(3, n) + "E-2");
        }
    }
    numbers.insert(numbers.end(), {"-0.0", "0.0", "0.1", "0.3", "2.675", "1.0000001", "0.1e1"});
    for (const std::string& v : numbers) {
        for (const std::string field : {"Uid", "Code", "Gold", "Rate", "Ok", "State"}) {
            ExpectSameRoads<Recorded>("{\"" + field + "\":" + v + "}", field + " " + v);
            ExpectSameRoads<Recorded>("{\"" + field + "\":" + v + ",\"Text\":\"x\"}", field + " " + v + ",");
            ExpectSameRoads<Recorded>("{ \"" + field + "\" : " + v + " }", field + " " + v + " blanks");
        }
        ExpectSameRoads<Recorded>("{\"Ids\":[" + v + "," + v + "],\"Position\":[" + v + ",1," + v + "]}", "lists " + v);
        ExpectSameRoads<Recorded>("{\"Counts\":{\"a\":" + v + "},\"Zzz\":[" + v + "]}", "dictionary " + v);
    }
}

// Texts of every length about the strings' own buffer (fifteen bytes), ASCII or ending in a character of several bytes,
// alone or followed by more members, into a text field, a list of records and a dictionary's records: the same texts.
TEST_F(ReplyRoads, GiveTheSameTextsOfEveryLength) {
    const std::string letters = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJ";
    std::vector<std::string> texts;
    for (std::size_t n = 0; n <= 40; ++n) {
        texts.push_back(letters.substr(0, n));
        if (n >= 2) texts.push_back(letters.substr(0, n - 2) + "\xC3\xA9");     // é
        if (n >= 3) texts.push_back(letters.substr(0, n - 3) + "\xE2\x82\xAC"); // €
        if (n >= 1) texts.push_back(letters.substr(0, n - 1) + "\\u0041");      // an escape last
    }
    for (const std::string& t : texts) {
        const std::string text = "\"" + t + "\"";
        ExpectSameRoads<Recorded>("{\"Text\":" + text + "}", "Text " + t);
        ExpectSameRoads<Recorded>("{\"Text\":" + text + ",\"Code\":1,\"Note\":" + text + "}", "Text, Note " + t);
        ExpectSameRoads<Recorded>(R"({"Gems":[{"Name":)" + text + R"(},{"Id":1,"Name":)" + text +
                                      R"(}],"ById":{"k":{"Name":)" + text + "}}}",
                                  "Gems " + t);
    }
}

// Dates of the form "yyyy/M/d H:m:s" are read straight from the text; every text near that form (parts of one digit,
// two or three, a leading zero, other separators, blanks, something after the seconds, impossible dates) gives the
// same date as the general road, or the same failure.
TEST_F(ReplyRoads, GiveTheSameDates) {
    const std::vector<std::string> dates = {"2024/1/2 3:4:5",
                                            "2024/12/31 23:59:59",
                                            "2024/01/02 03:04:05",
                                            "0001/1/1 0:0:0",
                                            "9999/12/31 23:59:59",
                                            "2024/2/29 12:0:0",
                                            "2023/2/29 12:0:0",
                                            "2024/2/30 1:2:3",
                                            "2024/13/1 0:0:0",
                                            "2024/0/1 0:0:0",
                                            "2024/1/0 0:0:0",
                                            "2024/1/1 24:0:0",
                                            "2024/1/1 0:60:0",
                                            "2024/1/1 0:0:60",
                                            "2024/1/1 0:0:99",
                                            "2024/123/1 0:0:0",
                                            "2024/1/123 0:0:0",
                                            "2024/1/1 123:0:0",
                                            "2024/1/1 0:0:123",
                                            "202/1/1 0:0:0",
                                            "20245/1/1 0:0:0",
                                            "2024/1/1 0:0",
                                            "2024/1/1 0:0:",
                                            "2024/1/1 0:0:0 ",
                                            " 2024/1/1 0:0:0",
                                            "2024/1/1  0:0:0",
                                            "2024/1/1T0:0:0",
                                            "2024-01-01 00:00:00",
                                            "2024/1/1 0:0:0:0",
                                            "2024/1/1 0:0:0.5",
                                            "2024/1/1 0:0:0Z",
                                            "2024/1/1",
                                            "",
                                            "2024/a/1 0:0:0",
                                            "2024/1/1 0:0:x",
                                            "-024/1/1 0:0:0",
                                            "2024/+1/1 0:0:0",
                                            "2024/1/1 0:-1:0",
                                            "2024/1/1 1:2:3",
                                            "2024/1/1 01:02:3"};
    for (const std::string& d : dates) {
        ExpectSameRoads<Recorded>("{\"EndTime\":\"" + d + "\",\"Code\":1}", "EndTime " + d);
        ExpectSameRoads<Account>(R"({"RoleList":[{"GetTime":")" + d + R"("},{"GetTime":")" + d + R"(","Level":2}]})",
                                 "GetTime " + d);
    }
}

// The top members a text-form reply gives without a parsed form are the document's, before and after expansion:
// repeated names, short keys beside their names, escaped names, nested short keys, every JSON type.
TEST_F(ReplyRoads, GiveTheDocumentsTopMembers) {
    std::string many = R"({"lv":1,"n":"a")";
    for (int i = 0; i < 20; ++i)
        many += ",\"k" + std::to_string(i) + "\":" + std::to_string(i);
    many += R"(,"Level":2,"lv":3,"Map":{"lv":4}})";
    const std::vector<std::string> texts = {
        many,
        R"({"n":"a","Utc":1700000000,"lv":1,"lv":2,"Map":{"lv":3,"x":[{"n":1}]},"Neg":-5,"F":1.25,"B":true,"Z":null})",
        R"({"lv":1,"Level":2,"n":"x","Name":"y","Name":"z"})",
        R"({"N\u0061me":"e","lv":[1,{"lv":2}],"S":"q\"uote"})",
        R"({"Level":1,"lv":2,"lv":3})",
        R"({})",
    };
    const std::vector<std::string> names = {"n", "Name", "Utc", "lv", "Level", "Map",   "Neg", "F",
                                            "B", "Z",    "S",   "x",  "",      "Other", "k19"};
    gc_test::FreshClientServices fresh;
    JsonSerializer::ReadMatchString("Name,n\nLevel,lv\n");
    for (const std::string& text : texts) {
        for (const bool expand : {false, true}) {
            Json document = Json::parse(text);
            if (expand) Game::JsonCompressKeyReplace::Instance().KeyToName(document);
            auto reply = JsonReply::Parse(text);
            ASSERT_TRUE(reply) << text;
            if (expand) reply->ExpandShortKeys();
            for (const std::string& name : names) {
                const std::string what = text + " " + name + (expand ? " expanded" : "");
                const auto it = document.find(name);
                const bool present = it != document.end();
                EXPECT_EQ(reply->Contains(name), present) << what;
                const auto member = reply->Member(name);
                ASSERT_EQ(member.has_value(), present) << what;
                if (!present) continue;
                EXPECT_EQ(member->dump(), it->dump()) << what;
                EXPECT_EQ(reply->MemberText(name), it->is_string() ? it->get<std::string>() : it->dump()) << what;
            }
            // The parsed form, made later, agrees with what was read before it.
            EXPECT_EQ(reply->Document().dump(), document.dump()) << text;
        }
    }
}

} // namespace reply_roads_test
