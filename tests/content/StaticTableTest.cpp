/*
 * Checks the containers that hold the rows of design tables: StaticTable finds a row by its key,
 * StaticList keeps rows in table order and can group them, and LevelTable files them by group and
 * level. Rules shared by the first two run as typed tests over both. A test fills a store from a
 * short text and flattens the rows to strings, so content and order are compared in one step. A
 * filled store ignores further unforced fills until a new run empties it; NewRun is a static call
 * that reaches the stores by itself, and so a moved table has to stay within its reach. Log
 * captures show what the column check and failed lookups report.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/LevelTable.h"
#include "content/StaticList.h"
#include "content/StaticTable.h"
#include "content/TableColumnCheck.h"
#include "core/RunState.h"
#include "engine/base/Log.h"
#include "engine/reflect/Reflect.h"

namespace static_table_test {

// ID is the key of a table made without a key function. Level mostly serves to tell rows with the
// same ID apart.
struct Row {
    std::string ID;
    int Level = 0;
};
ENG_RECORD(Row, ENG_FIELD(ID), ENG_FIELD(Level))

template <class Rows> std::vector<std::string> IdsOf(const Rows& rows) {
    // A row with ID B and Level 1 becomes "B:1", so one comparison covers which rows are there,
    // their values and their order.
    std::vector<std::string> ids;
    for (const auto& row : rows)
        ids.push_back(row->ID + ":" + std::to_string(row->Level));
    return ids;
}
template <class Store> std::vector<std::string> Ids(const Store& store) {
    return IdsOf(store.Rows());
}

// The two stores of a table's rows, for the rules they share: by key, and as a list.
struct KeyedStore {
    // A type list such as ::testing::Types takes types, not templates, so each store template is
    // wrapped in a struct. A typed test then names its store as "typename TypeParam::template
    // Of<Row>"; both keywords are needed because Of depends on the test's type parameter.
    template <class R> using Of = Game::StaticTable<R>;
};
struct ListStore {
    template <class R> using Of = Game::StaticList<R>;
};
template <class Kind> class EveryStoreTest : public ::testing::Test {};
using StoreKinds = ::testing::Types<KeyedStore, ListStore>;
TYPED_TEST_SUITE(EveryStoreTest, StoreKinds);

// A row with a field of every kind the reader fills, and fields it never reads from a column.
struct CheckedRow {
    std::string ID;
    int MAX_HP = 0;
    float CD_TIME = 0;
    bool Flag = false;
    std::vector<int> Parts; // a list: the reader never fills it
    int Derived = 0;        // worked out by the table class
};
// Derived is marked as not mapped and Parts is of a kind no cell fills, so neither may be reported
// when a table lacks a column of that name.
ENG_RECORD(CheckedRow, ENG_FIELD(ID), ENG_FIELD(MAX_HP), ENG_FIELD(CD_TIME), ENG_FIELD(Flag), ENG_FIELD(Parts),
           ENG_FIELD_NOT_MAPPED(Derived))

TYPED_TEST(EveryStoreTest, AFillDuringALoadNamesTheTableAndEveryColumnItsRowsReadThatTheTextLacks) {
    struct Case {
        const char* name;
        const char* text;
        const char* error; // a fragment of the one error, or none
    };
    // A column the rows don't read is no error. Names must match in case, so max_hp doesn't stand
    // in for MAX_HP. Two missing columns make a single error that lists both in field order, and
    // an empty text is reported for its missing header, not for each column it lacks.
    const Case cases[] = {
        {"every column", "ID,MAX_HP,CD_TIME,Flag\nA,5,1,1\n", nullptr},
        {"extra columns too", "ID,Note,MAX_HP,CD_TIME,Flag\nA,x,5,1,1\n", nullptr},
        {"one missing", "ID,CD_TIME,Flag\nA,1,1\n", "StaticData/Checked: the design table lacks the column MAX_HP;"},
        {"two missing", "ID,Flag\nA,1\n", "lacks the columns MAX_HP, CD_TIME;"},
        {"another case", "ID,max_hp,CD_TIME,Flag\nA,5,1,1\n", "the column MAX_HP;"},
        {"no header", "", "StaticData/Checked: the design table has no header line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        typename TypeParam::template Of<CheckedRow> table("StaticData/Checked");
        eng::log::Capture log;
        {
            // The check is on while this object lives. The inner braces end it before the second
            // fill, which has to log nothing.
            const Game::TableColumnCheck::Scope loading;
            table.Fill(c.text, true);
        }
        EXPECT_EQ(log.Count(eng::log::Level::Error), c.error ? 1u : 0u);
        if (c.error) {
            EXPECT_TRUE(log.HasError(c.error));
        }
        log.Clear();
        // Forced, because an unforced fill of a filled store doesn't read the text, and its
        // silence would prove nothing.
        table.Fill(c.text, true);
        EXPECT_EQ(log.Count(eng::log::Level::Error), 0u) << "a fill outside a load is not checked";
    }
}

TEST(StaticTableColumnsTest, TheReadColumnsAreTheMappedFieldsOfTheKindsACellFills) {
    // The columns come from the record's description alone, without a table or a text. The order
    // is that of the fields, which is also the order in which an error lists them.
    const auto columns = Game::TableColumnCheck::ReadColumns(eng::reflect::RecordOf<CheckedRow>());
    EXPECT_EQ(std::vector<std::string>(columns.begin(), columns.end()),
              (std::vector<std::string>{"ID", "MAX_HP", "CD_TIME", "Flag"}));
}

TEST(StaticTableTest, ALaterRowOfAKeyReplacesTheEarlierOneInItsPlace) {
    Game::StaticTable<Row> table("StaticData/Test");
    // The second B takes the slot of the first, so the list reads B:3, A:2; dropping the old row
    // and adding the new one at the end would give A:2, B:3.
    table.Fill("ID,Level\nB,1\nA,2\nB,3\n", false);
    EXPECT_EQ(Ids(table), (std::vector<std::string>{"B:3", "A:2"}));
    EXPECT_EQ(table.Find("A")->Level, 2);
}

// Every kind of key, under both rules for a repeated key: the list, and the key finding the later row.
TEST(StaticTableTest, ARepeatedKeyReplacesItsRowOrIsListedAsWellAsTheTableSays) {
    // The two B rows are equal in both fields, so the same text repeats a key whether the key is
    // the ID, the pair or the level. As their values can't tell them apart, the checks below
    // compare pointers.
    const std::string text = "ID,Level\nB,1\nA,2\nB,1\n";
    // The last listed row of id B.
    const auto lastB = [](const auto& rows) {
        std::shared_ptr<Row> found;
        // Goes on after a match, so a later B takes the place of an earlier one.
        for (const auto& row : rows)
            if (row->ID == "B") found = row;
        return found;
    };
    for (const auto repeated : {Game::RepeatedKey::Replace, Game::RepeatedKey::Append}) {
        const bool append = repeated == Game::RepeatedKey::Append;
        SCOPED_TRACE(append ? "append" : "replace");
        const std::vector<std::string> listed =
            append ? std::vector<std::string>{"B:1", "A:2", "B:1"} : std::vector<std::string>{"B:1", "A:2"};

        Game::StaticTable<Row> byText("StaticData/Test", repeated);
        byText.Fill(text, false);
        EXPECT_EQ(Ids(byText), listed);
        // Under either rule the key leads to the later row; the rule decides just whether the
        // earlier one stays in the list.
        EXPECT_EQ(byText.Find("B"), lastB(byText.Rows()));
        EXPECT_EQ(append, byText.Rows().front() != byText.Find("B")) << "appended: the first B stays listed";

        Game::StaticTable<Row, std::pair<std::string, int>> byPair(
            "StaticData/Test", [](const Row& row) { return std::pair(row.ID, row.Level); }, repeated);
        byPair.Fill(text, false);
        EXPECT_EQ(byPair.Size(), listed.size());
        EXPECT_EQ(byPair.Find(std::pair(std::string("B"), 1)), lastB(byPair.Rows()));

        // Keyed by level, the rows have the keys 1, 2 and 1, so the third row repeats the first
        // here too.
        Game::StaticTable<Row, int> byNumber(
            "StaticData/Test", [](const Row& row) { return row.Level; }, repeated);
        byNumber.Fill(text, false);
        EXPECT_EQ(byNumber.Size(), listed.size());
        EXPECT_EQ(byNumber.Get(1), lastB(byNumber.Rows()));

        // A forced fill starts the list again under either rule.
        byText.Fill("ID,Level\nC,5\nC,6\n", true);
        EXPECT_EQ(Ids(byText), append ? (std::vector<std::string>{"C:5", "C:6"}) : (std::vector<std::string>{"C:6"}));
        EXPECT_EQ(byText.Find("C")->Level, 6);
    }
}

TYPED_TEST(EveryStoreTest, AFilledStoreIsFilledAgainOnlyWhenForced) {
    typename TypeParam::template Of<Row> table("StaticData/Test");
    EXPECT_TRUE(table.Fill("ID,Level\nA,1\n", false));
    // The answer tells whether the text was read. This one is ignored as a whole: C isn't added
    // next to A.
    EXPECT_FALSE(table.Fill("ID,Level\nC,5\n", false));
    EXPECT_EQ(Ids(table), (std::vector<std::string>{"A:1"}));
    EXPECT_TRUE(table.Fill("ID,Level\nC,5\n", true));
    EXPECT_EQ(Ids(table), (std::vector<std::string>{"C:5"}));
    EXPECT_EQ(table.Find("A"), nullptr);
}

TYPED_TEST(EveryStoreTest, ANewRunEmptiesTheStoreAndTheNextFillReadsAgain) {
    typename TypeParam::template Of<Row> table("StaticData/Test");
    table.Fill("ID,Level\nA,1\nB,2\n", false);
    // Read before the new run for comparison. Code that keeps something worked out from the rows
    // can hold on to this number and work it out again once the number differs.
    const auto before = table.Generation();
    Game::RunState::NewRun();
    EXPECT_TRUE(table.Empty());
    EXPECT_TRUE(table.Rows().empty());
    EXPECT_EQ(table.Find("A"), nullptr);
    EXPECT_NE(table.Generation(), before) << "what was worked out from the rows is stale";
    // Not forced: the store is empty again after the new run, so a plain fill reads the text.
    EXPECT_TRUE(table.Fill("ID,Level\nC,3\n", false));
    EXPECT_EQ(Ids(table), (std::vector<std::string>{"C:3"}));
}

TEST(StaticTableTest, ATableMovedIntoPlaceIsEmptiedByANewRunAndItsSourceEndsQuietly) {
    using Store = Game::StaticTable<Row>;
    // Held by pointer so that the source can be destroyed while the moved table lives on.
    auto source = std::make_unique<Store>("StaticData/Test");
    source->Fill("ID,Level\nA,1\n", false);
    Store moved(std::move(*source));
    source.reset();
    EXPECT_EQ(Ids(moved), (std::vector<std::string>{"A:1"}));
    // Must reach the table at its new address. A link left to the source would now lead to a
    // destroyed object, and a link lost in the move would leave the row A in place.
    Game::RunState::NewRun();
    EXPECT_TRUE(moved.Empty());
}

TEST(StaticTableTest, GetLogsAMissingRowOnceAndFindNever) {
    Game::StaticTable<Row> table("StaticData/Test");
    table.Fill("ID,Level\nA,1\n", false);
    // Started after the fill, so it holds the messages of the lookups alone.
    eng::log::Capture log;
    EXPECT_EQ(table.Find("Z"), nullptr);
    EXPECT_EQ(log.Count(eng::log::Level::Warning), 0u);
    EXPECT_EQ(table.Get("Z"), nullptr);
    EXPECT_EQ(table.Get("Z"), nullptr);
    // Two failed Gets of the same key give one warning, so code that asks again and again doesn't
    // flood the log.
    EXPECT_EQ(log.Count(eng::log::Level::Warning), 1u);
    EXPECT_TRUE(log.Contains(eng::log::Level::Warning, "StaticData/Test"));
}

TEST(StaticTableTest, AKeyFunctionChoosesTheKey) {
    // The second template argument is the key's type and must fit what the function returns. Here
    // rows are found by level, so 9 leads to B.
    Game::StaticTable<Row, int> table("StaticData/Test", [](const Row& row) { return row.Level; });
    table.Fill("ID,Level\nA,7\nB,9\n", false);
    EXPECT_EQ(table.Get(9)->ID, "B");
}

TEST(StaticTableTest, ATextKeyIsFoundByAViewAndAnEmptyKeyIsNotLogged) {
    Game::StaticTable<Row> table("StaticData/Test");
    table.Fill("ID,Level\nAB,1\n", false);
    const std::string text = "xABx";
    // The view covers "AB" in the middle of "xABx", with no terminator after it, so the lookup has
    // to go by the view's length. The next view covers "xA", which is no key.
    EXPECT_EQ(table.Get(std::string_view(text).substr(1, 2))->Level, 1);
    EXPECT_FALSE(table.Contains(std::string_view(text).substr(0, 2)));
    eng::log::Capture log;
    // An empty key counts as no reference at all: the answer is null as for any missing row, but
    // without a warning.
    EXPECT_EQ(table.Get(std::string_view()), nullptr);
    EXPECT_EQ(log.Count(eng::log::Level::Warning), 0u);
}

TEST(StaticTableTest, ATwoPartKeyTellsRowsApartByBothParts) {
    Game::StaticTable<Row, std::pair<std::string, int>> table(
        "StaticData/Test", [](const Row& row) { return std::pair(row.ID, row.Level); });
    // The fourth row repeats both parts of the first and so replaces it, leaving three rows. A,1
    // and A,2 differ in the level, A,1 and B,1 in the ID.
    table.Fill("ID,Level\nA,1\nA,2\nB,1\nA,1\n", false);
    EXPECT_EQ(table.Size(), 3u);
    EXPECT_NE(table.Find(std::pair(std::string("A"), 2)), nullptr);
    EXPECT_EQ(table.Find(std::pair(std::string("B"), 2)), nullptr);
    eng::log::Capture log;
    EXPECT_EQ(table.Get(std::pair(std::string("B"), 2)), nullptr);
    // A key of two parts is written in the warning with a slash between them.
    EXPECT_TRUE(log.Contains(eng::log::Level::Warning, "B/2"));
}

TYPED_TEST(EveryStoreTest, AFillHandsEachRowToTheSideIndexOnlyWhenItFills) {
    typename TypeParam::template Of<Row> table("StaticData/Test");
    std::vector<std::string> seen;
    // A side index built in such a callback stays in step with the rows: the unforced second fill
    // reads nothing, so C is not handed over either.
    auto note = [&seen](const auto& row) { seen.push_back(row->ID); };
    EXPECT_TRUE(table.Fill("ID,Level\nA,1\nB,2\n", false, note));
    EXPECT_FALSE(table.Fill("ID,Level\nC,3\n", false, note));
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "B"}));
}

Game::StaticList<Row> ById() {
    return Game::StaticList<Row>("StaticData/Test", [](const Row& row) { return row.ID; });
}

// Each group's key and rows, in the order the list gives them.
std::vector<std::string> GroupsOf(const Game::StaticList<Row>& list) {
    std::vector<std::string> groups;
    for (const auto& [key, rows] : list.Groups()) {
        // Joins the levels as digits and doesn't add them up: a group B with the levels 1 and 3
        // becomes "B=13".
        std::string text = key + "=";
        for (const auto& row : rows)
            text += std::to_string(row->Level);
        groups.push_back(text);
    }
    return groups;
}

TEST(StaticListTest, EveryRowStaysInTableOrderARepeatedKeyIncluded) {
    Game::StaticList<Row> list("StaticData/Test");
    // The blank line isn't a row, which is why four are counted. The last B,1 equals the first row
    // in full and still stays.
    list.Fill("ID,Level\nB,1\nA,2\nB,3\n\nB,1\n", false);
    EXPECT_EQ(Ids(list), (std::vector<std::string>{"B:1", "A:2", "B:3", "B:1"}));
    EXPECT_EQ(list.Size(), 4u);
    EXPECT_FALSE(list.Grouped());
    EXPECT_TRUE(list.Groups().empty()) << "a list without a group function keeps no groups";
}

TEST(StaticListTest, GroupsHoldTheirRowsInListOrderAndAreListedByTheirFirstRows) {
    auto list = ById();
    list.Fill("ID,Level\nB,1\nA,2\nB,3\nC,4\nA,5\n", false);
    // B leads because its first row comes first in the table; groups aren't sorted by key.
    EXPECT_EQ(GroupsOf(list), (std::vector<std::string>{"B=13", "A=25", "C=4"}));
    const std::string text = "xAx";
    ASSERT_NE(list.Find(std::string_view(text).substr(1, 1)), nullptr) << "a text key is found by a view";
    EXPECT_EQ(IdsOf(*list.Find("A")), (std::vector<std::string>{"A:2", "A:5"}));
    // For a missing group Find answers null while RowsOf answers an empty list, so the result of
    // RowsOf can be looped over without a check.
    EXPECT_EQ(list.Find("Z"), nullptr);
    EXPECT_TRUE(list.RowsOf("Z").empty());
    EXPECT_EQ(list.RowsOf("C").size(), 1u);
    EXPECT_TRUE(list.Contains("B"));
    EXPECT_FALSE(list.Contains("b"));
    // Looks through the rows of group B, with levels 1 and 3, and takes the first that passes: 3.
    // No match and no such group both give null.
    EXPECT_EQ(list.FindFirst("B", [](const Row& row) { return row.Level > 1; })->Level, 3);
    EXPECT_EQ(list.FindFirst("B", [](const Row& row) { return row.Level > 5; }), nullptr);
    EXPECT_EQ(list.FindFirst("Z", [](const Row&) { return true; }), nullptr);
    // A row put in by code joins its group at the end.
    auto row = std::make_shared<Row>();
    row->ID = "A";
    row->Level = 9;
    list.Add(row);
    EXPECT_EQ(GroupsOf(list), (std::vector<std::string>{"B=13", "A=259", "C=4"}));
    EXPECT_EQ(list.Rows().back(), row);
}

TEST(StaticListTest, AGroupKeyOfNumbersOrOfTwoPartsTellsGroupsApart) {
    Game::StaticList<Row, int> byLevel("StaticData/Test", [](const Row& row) { return row.Level; });
    byLevel.Fill("ID,Level\nA,2\nB,1\nC,2\n", false);
    EXPECT_EQ(IdsOf(byLevel.RowsOf(2)), (std::vector<std::string>{"A:2", "C:2"}));
    Game::StaticList<Row, std::pair<std::string, int>> byBoth(
        "StaticData/Test", [](const Row& row) { return std::pair(row.ID, row.Level); });
    // The two A,1 rows share a group, so four rows make three groups. A,2 and B,1 each match A,1
    // in one part only and stay apart.
    byBoth.Fill("ID,Level\nA,1\nA,2\nA,1\nB,1\n", false);
    EXPECT_EQ(byBoth.Groups().size(), 3u);
    EXPECT_EQ(byBoth.RowsOf(std::pair(std::string("A"), 1)).size(), 2u);
    EXPECT_EQ(byBoth.Find(std::pair(std::string("B"), 2)), nullptr);
}

TEST(StaticListTest, AnEachThatAnswersFalseLeavesTheRowOutAndSeesTheRowsKeptBeforeIt) {
    auto list = ById();
    std::vector<int> dropped;
    // The callback runs before the row is listed, so Contains sees just the rows kept so far; if
    // the row were already in, it would find itself and be dropped. A,1 and B,2 are kept, A,3 and
    // B,5 repeat an id, and level 4 has none.
    list.Fill("ID,Level\nA,1\nB,2\nA,3\n,4\nB,5\n", false, [&](const std::shared_ptr<Row>& row) {
        // The first row of each id, and no row without one.
        if (row->ID.empty() || list.Contains(row->ID)) {
            dropped.push_back(row->Level);
            return false;
        }
        return true;
    });
    EXPECT_EQ(Ids(list), (std::vector<std::string>{"A:1", "B:2"}));
    EXPECT_EQ(GroupsOf(list), (std::vector<std::string>{"A=1", "B=2"}));
    EXPECT_EQ(dropped, (std::vector<int>{3, 4, 5}));
}

TEST(StaticListTest, AStableSortOrdersTheRowsAndTheGroupsFollow) {
    auto list = ById();
    // Three rows share level 1, in the table order B, A, B, and a sort that isn't stable could mix
    // them up. After the sort B still leads the groups because one of its rows comes first, and
    // A's rows have turned from 3, 1 to 1, 3.
    list.Fill("ID,Level\nA,3\nB,1\nA,1\nC,2\nB,1\n", false);
    const auto before = list.Generation();
    list.StableSort([](const Row& a, const Row& b) { return a.Level < b.Level; });
    EXPECT_EQ(Ids(list), (std::vector<std::string>{"B:1", "A:1", "B:1", "C:2", "A:3"}))
        << "rows of one level keep their table order";
    EXPECT_EQ(GroupsOf(list), (std::vector<std::string>{"B=11", "A=13", "C=2"}))
        << "each group in the new order, listed by its first row in it";
    // Sorting keeps the same rows but changes their order, so it counts as a change for anything
    // worked out from the list.
    EXPECT_NE(list.Generation(), before);
    EXPECT_EQ(list.Find("A")->front()->Level, 1);
}

// Group and Level together name a row; Exp is the payload that shows which of two rows with the
// same name was kept.
struct LevelRow {
    std::string Group;
    int Level = 0;
    int Exp = 0;
};
ENG_RECORD(LevelRow, ENG_FIELD(Group), ENG_FIELD(Level), ENG_FIELD(Exp))

TEST(LevelTableTest, KeepsTheFirstRowOfALevelAndListsEachGroupByLevel) {
    Game::LevelTable<LevelRow> table("StaticData/Levels");
    std::vector<int> repeats;
    // Unlike in a StaticTable, the first row wins: g,1 keeps Exp 10, and the later row with 11
    // goes to the callback instead. The row without a group is dropped without being reported as a
    // repeat, so 99 doesn't appear there.
    table.Fill("Group,Level,Exp\ng,3,30\ng,1,10\n,1,99\nh,1,5\ng,1,11\ng,2,20\n", false,
               [&repeats](const LevelRow& row) { repeats.push_back(row.Exp); });
    EXPECT_EQ(repeats, (std::vector<int>{11}));
    ASSERT_NE(table.Group("g"), nullptr);
    std::vector<int> exps;
    for (const auto& row : *table.Group("g"))
        exps.push_back(row->Exp);
    // The text gives g the levels 3, 1, 2; the group lists them as 1, 2, 3, so the Exp values come
    // out rising.
    EXPECT_EQ(exps, (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(table.Get("g", 1)->Exp, 10);
    EXPECT_EQ(table.Find("", 1), nullptr); // a row without a group is dropped
    EXPECT_EQ(table.Group("none"), nullptr);
}

TEST(StaticTableColumnsTest, ALevelTableIsCheckedUnderItsName) {
    Game::LevelTable<LevelRow> levels("StaticData/Levels");
    eng::log::Capture log;
    // Has to exist before the fill, since the column check is made only during a load. The error
    // must carry the name given to the level table, as that is what leads a reader of the log to
    // the right text.
    const Game::TableColumnCheck::Scope loading;
    levels.Fill("Group,Exp\ng,10\n", true, [](const LevelRow&) {});
    EXPECT_TRUE(log.HasError("StaticData/Levels: the design table lacks the column Level;"));
}

} // namespace static_table_test
