/*
 * Checks how JSON member names are swapped for short keys and back, using small literal tables and
 * replies. Most tests first feed "name,key" lines to JsonSerializer, whose static maps then drive
 * JsonCompressKeyReplace, so the table has to be read before a reply is walked. Others fill those
 * maps from a reflected record, a resource or a folder. The last test covers JsonCompress, which
 * gets its keys from registered classes instead of a table.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "engine/reflect/Reflect.h"
#include "net/json/JsonCompress.h"
#include "net/json/JsonCompressKeyReplace.h"
#include "net/json/JsonKeyTable.h"
#include "net/json/JsonSerializer.h"
#include "support/SourceDir.h"
#include "support/client/ClientTest.h"

namespace short_key_test {

struct Pair {
    int Id = 0;
    int Count = 0;
};
ENG_RECORD(Pair, ENG_FIELD(Id), ENG_FIELD(Count))

} // namespace short_key_test

namespace {

using Game::JsonCompressKeyReplace;
using Game::JsonSerializer;
using Json = nlohmann::ordered_json;
using Map = std::map<std::string, std::string>;

// Copying into a std::map makes comparison and failure output independent of the iteration order
// of KeyMap.
Map Sorted(const JsonSerializer::KeyMap& m) {
    return Map(m.begin(), m.end());
}

class ShortKeyTest : public ::testing::Test, public gc_test::FreshClientServices {
protected:
};

struct TableCase {
    const char* what;
    const char* text;
    // Both directions are spelled out because the reverse map is not always a mirror: two names
    // may share one key.
    Map nameToKey;
    Map keyToName;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TableCase. Failures then show the description instead of raw bytes.
void PrintTo(const TableCase& c, std::ostream* os) {
    *os << c.what;
}

class ShortKeyTables : public ShortKeyTest, public ::testing::WithParamInterface<TableCase> {};

TEST_P(ShortKeyTables, FillsBothMaps) {
    JsonSerializer::ReadMatchString(GetParam().text);
    EXPECT_EQ(Sorted(JsonSerializer::FieldNameToKeyMap()), GetParam().nameToKey);
    EXPECT_EQ(Sorted(JsonSerializer::FieldKeyToNameMap()), GetParam().keyToName);
}

// In the first case "Level,lv,extra" gives Level the key lv and ignores the third cell. "Name,x"
// loses to the earlier "Name,n", so x is missing from the reverse map too, and "Bad" adds nothing.
// Repeated names therefore keep the first key, while repeated keys keep the last name.
const TableCase kTables[] = {
    {"CR LF lines with an empty line, an extra cell, a repeated name and a line without a comma",
     "Name,n\r\n\r\nLevel,lv,extra\r\nName,x\r\nBad",
     {{"Level", "lv"}, {"Name", "n"}},
     {{"lv", "Level"}, {"n", "Name"}}},
    {"LF and lone CR line ends",
     "A,a\rB,b\nC,c\n",
     {{"A", "a"}, {"B", "b"}, {"C", "c"}},
     {{"a", "A"}, {"b", "B"}, {"c", "C"}}},
    {"nothing is trimmed", "Name, n", {{"Name", " n"}}, {{" n", "Name"}}},
    {"a key shared by two names belongs to the later one in reverse",
     "A,k\nB,k",
     {{"A", "k"}, {"B", "k"}},
     {{"k", "B"}}},
};

INSTANTIATE_TEST_SUITE_P(Table, ShortKeyTables, ::testing::ValuesIn(kTables));

TEST_F(ShortKeyTest, WarnsAboutKeysThatLookLikeDictionaryKeys) {
    eng::log::Capture log;
    JsonSerializer::ReadMatchString("Name,n\nRoleId,1001\n");
    // Only the all-digit key 1001 is reported; n passes silently.
    EXPECT_EQ(log.Count(eng::log::Level::Warning), 1u);
    EXPECT_TRUE(log.Contains(eng::log::Level::Warning, "\"1001\""));
    EXPECT_EQ(JsonSerializer::GetKey("RoleId"), "1001"); // still used: the table is the authority
}

TEST_F(ShortKeyTest, ExpandsKeysAtEveryDepthKeepingMemberOrder) {
    JsonSerializer::ReadMatchString("Name,n\r\nLevel,lv\r\n");
    // Covers objects in arrays, an array nested in an array, a bare number and the key z, which
    // the table lacks and which stays as it is.
    Json reply = Json::parse(R"({"n":"a","lv":3,"Items":[{"n":"b"},[{"lv":1}],7],"Map":{"lv":2},"z":0})");
    JsonCompressKeyReplace::Instance().KeyToName(reply);
    EXPECT_EQ(reply.dump(), R"({"Name":"a","Level":3,"Items":[{"Name":"b"},[{"Level":1}],7],"Map":{"Level":2},"z":0})");
}

TEST_F(ShortKeyTest, KeepsTheFieldNameWhenAReplyCarriesItBesideItsShortKey) {
    JsonSerializer::ReadMatchString("Name,n\n");
    // The short key comes first here, yet its value "short" is dropped, so the outcome does not
    // depend on which member is met first.
    Json reply = Json::parse(R"({"n":"short","Name":"full","x":1})");
    JsonCompressKeyReplace::Instance().KeyToName(reply);
    EXPECT_EQ(reply.dump(), R"({"Name":"full","x":1})");
}

TEST_F(ShortKeyTest, PassesAReplyWithoutShortKeysOnUnchanged) {
    JsonSerializer::ReadMatchString("Name,n\n");
    const char* text = R"({"Name":"a","List":[{"b":1}],"Map":{"c":[]}})";
    Json reply = Json::parse(text);
    JsonCompressKeyReplace::Instance().KeyToName(reply);
    EXPECT_EQ(reply, Json::parse(text));
}

TEST_F(ShortKeyTest, NameToKeyIsTheReverseWalk) {
    JsonSerializer::ReadMatchString("Name,n\n");
    Json data = Json::parse(R"({"List":[{"Name":"a"}]})");
    // The result is taken from the return value, whereas KeyToName changes its argument in place.
    EXPECT_EQ(JsonCompressKeyReplace::Instance().NameToKey(data).dump(), R"({"List":[{"n":"a"}]})");
}

TEST_F(ShortKeyTest, AddFieldNumbersNamesWithoutAKey) {
    JsonSerializer::ReadMatchString("Id,i\n");
    JsonSerializer::AddClass(eng::reflect::RecordOf<short_key_test::Pair>());
    // Id keeps i from the table, so the table must be read before AddClass. The parentheses around
    // Map stop the macro from splitting its arguments at the commas inside the braces.
    EXPECT_EQ(Sorted(JsonSerializer::FieldNameToKeyMap()), (Map{{"Count", "1"}, {"Id", "i"}}));
}

TEST_F(ShortKeyTest, LoadsTheTableFromTheResources) {
    ASSERT_TRUE(eng::Resources::AddText(Game::JsonKeyTable::AssetPath, "Name,n\n"));
    // A non-fatal check, so the asset is removed even when loading fails. The key is looked up
    // after the removal, which shows that the maps no longer need the text.
    EXPECT_TRUE(Game::JsonKeyTable::LoadFromResources());
    eng::Resources::RemoveMemoryAsset(Game::JsonKeyTable::AssetPath);
    EXPECT_EQ(JsonSerializer::GetKey("Name"), "n");
}

TEST_F(ShortKeyTest, LeavesTheMapsEmptyAndLogsWhenTheTableIsMissing) {
    eng::log::Capture log;
    EXPECT_FALSE(Game::JsonKeyTable::LoadFromFolder("/nonexistent-folder"));
    EXPECT_TRUE(log.HasError("JsonKey.txt"));
    EXPECT_TRUE(JsonSerializer::FieldNameToKeyMap().empty());
}

TEST_F(ShortKeyTest, TheShippedTableGivesTheRoomRecordsTheirKeysWithoutWarnings) {
    auto resources = gc_test::SourceDir() / "resources";
    // Capture has to start before the load, or warnings raised while reading the table would be
    // missed.
    eng::log::Capture log;
    ASSERT_TRUE(Game::JsonKeyTable::LoadFromFolder((resources / "StaticData").string()));
    EXPECT_EQ(log.Count(eng::log::Level::Warning), 0u);
    // A room spawn drops a member named exactly "Data": the fighter data travels only under a short key.
    EXPECT_NE(JsonSerializer::GetKey("Data"), "Data");
    // A status's literal "EndTime" member must beat the mapper's own, written under the short key.
    EXPECT_NE(JsonSerializer::GetKey("EndTime"), "EndTime");
}

// The order matters: text passes unchanged until Pair is registered. After that Id and Count
// travel as 0 and 1, and the zero Id is left out, giving {"1":2}.
TEST(JsonCompressTest, ReplacesRegisteredKeysAndDropsTheirZeroMembers) {
    EXPECT_EQ(Game::JsonCompress::Compress(R"({"Id":0,"Count":2})"), R"({"Id":0,"Count":2})");
    Game::JsonCompress::AddClass(eng::reflect::RecordOf<short_key_test::Pair>());
    EXPECT_EQ(Game::JsonCompress::Compress(R"({"Id":0,"Count":2})"), R"({"1":2})");
    EXPECT_EQ(Game::JsonCompress::DeCompress(R"({"0":5,"1":2})"), R"({"Id":5,"Count":2})");
}

} // namespace
