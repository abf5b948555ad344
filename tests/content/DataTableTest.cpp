#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "content/DataTable.h"
#include "engine/reflect/Reflect.h"

namespace data_table_test {

enum class Tier { Common, Rare, Epic };
ENG_ENUM(Tier, Common, Rare, Epic)

struct CellRow {
    std::string ID = "none";
    std::string NAME;
    int Count = 3;
    float Rate = 0.5f;
    bool Flag = false;
    Tier Rank = Tier::Rare;
    std::int64_t Big = 7;
    std::vector<int> List{1};
};
ENG_RECORD(CellRow, ENG_FIELD(ID), ENG_FIELD(NAME), ENG_FIELD(Count), ENG_FIELD(Rate), ENG_FIELD(Flag), ENG_FIELD(Rank),
           ENG_FIELD(Big), ENG_FIELD(List))

// Rows whose empty default text holds memory (reserved for it): made by copies of the first row, or each by its own
// constructor.
std::string ReservedEmpty() {
    std::string s;
    s.reserve(64);
    return s;
}
struct ReservedCopiedRow {
    std::string ID;
    std::string Name = ReservedEmpty();
};
ENG_RECORD(ReservedCopiedRow, ENG_FIELD(ID), ENG_FIELD(Name))
struct ReservedConstructedRow {
    ReservedConstructedRow() { Name.reserve(64); }
    std::string ID;
    std::string Name;
};
ENG_RECORD(ReservedConstructedRow, ENG_FIELD(ID), ENG_FIELD(Name))

} // namespace data_table_test

namespace {

using data_table_test::CellRow;
using data_table_test::Tier;

struct Expected {
    std::string ID = "none";
    std::string NAME;
    int Count = 3;
    float Rate = 0.5f;
    bool Flag = false;
    Tier Rank = Tier::Rare;
    std::int64_t Big = 7;
};

struct Case {
    const char* name;
    std::string text;
    int records;
    Expected first;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class DataTableCells : public ::testing::TestWithParam<Case> {};

void ExpectFirstRow(const std::vector<std::shared_ptr<CellRow>>& rows, const Case& c) {
    ASSERT_EQ(static_cast<int>(rows.size()), c.records);
    if (rows.empty()) {
        return;
    }
    const CellRow& r = *rows.front();
    EXPECT_EQ(r.ID, c.first.ID);
    EXPECT_EQ(r.NAME, c.first.NAME);
    EXPECT_EQ(r.Count, c.first.Count);
    EXPECT_FLOAT_EQ(r.Rate, c.first.Rate);
    EXPECT_EQ(r.Flag, c.first.Flag);
    EXPECT_EQ(r.Rank, c.first.Rank);
    EXPECT_EQ(r.Big, c.first.Big);
    EXPECT_EQ(r.List, std::vector<int>{1}) << "list fields are never set by the reader";
}

TEST_P(DataTableCells, BuildsTheFirstRowByTheCellRules) {
    const Case& c = GetParam();
    Game::DataTable table{c.text};
    ASSERT_EQ(table.RecordCount(), c.records);
    ExpectFirstRow(table.CreateDataObjectByTable<CellRow>(), c);
}

TEST_P(DataTableCells, BuildsTheSameRowsWhenNoCellWasAskedForFirst) {
    const Game::DataTable table{GetParam().text};
    ExpectFirstRow(table.CreateDataObjectByTable<CellRow>(), GetParam());
}

template <class Text> constexpr bool kViewTakes = requires(Text text) {
    Game::DataTable::View(std::move(text));
};
static_assert(kViewTakes<std::string_view> && kViewTakes<const std::string&> && kViewTakes<const char*>);
static_assert(!kViewTakes<std::string>, "a view of a temporary string would dangle");

TEST_P(DataTableCells, BuildsTheSameRowsOverAViewOfTheText) {
    const auto table = Game::DataTable::View(GetParam().text);
    ExpectFirstRow(table.CreateDataObjectByTable<CellRow>(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DataTableCells,
    ::testing::Values(
        Case{"BlanksAroundHeaderNames", " ID ,\tNAME \n1,abc\n", 1, {.ID = "1", .NAME = "abc"}},
        Case{"CrLfAndEmptyLinesAreNotRecords", "ID,NAME\r\n1,abc\r\n\r\n2,def\r\n", 2, {.ID = "1", .NAME = "abc"}},
        Case{"LoneCarriageReturnsEndLines", "ID,NAME\r1,abc\r2,x", 2, {.ID = "1", .NAME = "abc"}},
        Case{"DataCellsAreNotTrimmed", "ID,NAME,Count\n1, abc, 5\n", 1, {.ID = "1", .NAME = " abc", .Count = 5}},
        Case{"ZeroCellsKeepDefaults", "ID,NAME,Count,Rate,Big,Rank\n0,0,0,0,0,0\n", 1, {}},
        Case{"EmptyCellsKeepDefaults", "ID,NAME,Count,Rate,Flag\n,,,,\n", 1, {}},
        Case{"MissingTrailingCellsKeepDefaults", "ID,NAME,Count,Rate\n9\n", 1, {.ID = "9"}},
        Case{"UnparsableNumbersKeepDefaults", "ID,Count,Rate,Big\n1,1.5,abc,9x\n", 1, {.ID = "1"}},
        Case{"NumbersWithSignsAndExponents",
             "ID,Count,Rate,Big\n1,-4,2.5e1,+9000000000\n",
             1,
             {.ID = "1", .Count = -4, .Rate = 25.0f, .Big = 9000000000}},
        Case{"BoolTrueInAnyCase", "ID,Flag\n1,True\n", 1, {.ID = "1", .Flag = true}},
        Case{"BoolOneIsTrue", "ID,Flag\n1,1\n", 1, {.ID = "1", .Flag = true}},
        Case{"BoolYesIsFalse", "ID,Flag\n1,yes\n", 1, {.ID = "1", .Flag = false}},
        Case{"EnumNameInAnyCase", "ID,Rank\n1,ePiC\n", 1, {.ID = "1", .Rank = Tier::Epic}},
        Case{"EnumNumber", "ID,Rank\n1,2\n", 1, {.ID = "1", .Rank = Tier::Epic}},
        Case{"UnknownEnumNameKeepsDefault", "ID,Rank\n1,Legend\n", 1, {.ID = "1"}},
        Case{"LaterDuplicateHeaderWins", "ID,NAME,NAME\n1,first,second\n", 1, {.ID = "1", .NAME = "second"}},
        Case{"UnknownColumnsChangeNothing", "ID,Other,NAME\n1,zz,n\n", 1, {.ID = "1", .NAME = "n"}},
        Case{"HeaderOnly", "ID,NAME", 0, {}}, Case{"EmptyText", "", 0, {}}),
    [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

TEST(DataTable, KeepsEmptyMiddleAndTrailingCells) {
    Game::DataTable table{std::string("A,B,C\n1,,3\n1,2,\n")};
    ASSERT_EQ(table.RecordCount(), 2);
    EXPECT_EQ(table.GetDataByIndex(0, 1), std::optional<std::string_view>(""));
    EXPECT_EQ(table.GetDataByIndex(0, 2), std::optional<std::string_view>("3"));
    EXPECT_EQ(table.GetDataByIndex(1, 2), std::optional<std::string_view>(""));
    EXPECT_EQ(table.GetDataByIndex(1, 3), std::nullopt);
}

TEST(DataTable, AnswersNoneOutsideTheTable) {
    Game::DataTable table{std::string("ID,N\n 5,x\n")};
    EXPECT_EQ(table.GetData(-1, "ID"), std::nullopt);
    EXPECT_EQ(table.GetData(1, "ID"), std::nullopt);
    EXPECT_EQ(table.GetData(0, "Missing"), std::nullopt);
    EXPECT_EQ(table.GetIntData(0, "Missing"), 0);
    EXPECT_EQ(table.GetIntData(0, "ID"), 5);
    EXPECT_EQ(table.GetData(0, "ID"), std::optional<std::string_view>(" 5"));
}

// Lines of every length around the reader's block size, cells of every length, every kind of line end and blank
// lines, checked against a plain split of the same text: by cell, and by rows built with and without the index.
TEST(DataTable, SplitsLinesAndCellsOfAnyLengthLikeAPlainSplit) {
    std::mt19937 rng(7);
    const char* ends[] = {"\n", "\r\n", "\r", "\n\n", "\r\n\r\n"};
    std::string text = "ID,NAME,Count";
    std::vector<std::vector<std::string>> expected;
    for (int line = 0; line < 400; ++line) {
        text += ends[rng() % 5];
        std::vector<std::string> cells(1 + rng() % 5);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            cells[i].assign(rng() % 40, static_cast<char>('a' + rng() % 26));
            if (i > 0) text += ',';
            text += cells[i];
        }
        if (cells.size() == 1 && cells[0].empty()) {
            continue; // an empty line: no record
        }
        expected.push_back(cells);
    }
    const Game::DataTable unindexed{text};
    const auto rows = unindexed.CreateDataObjectByTable<CellRow>();
    const Game::DataTable table{text};
    ASSERT_EQ(table.RecordCount(), static_cast<int>(expected.size()));
    ASSERT_EQ(rows.size(), expected.size());
    const auto indexedRows = table.CreateDataObjectByTable<CellRow>();
    for (std::size_t r = 0; r < expected.size(); ++r) {
        const auto& cells = expected[r];
        for (std::size_t c = 0; c < cells.size(); ++c)
            EXPECT_EQ(table.GetDataByIndex(static_cast<int>(r), static_cast<int>(c)),
                      std::optional<std::string_view>(cells[c]))
                << "row " << r << " cell " << c;
        EXPECT_EQ(table.GetDataByIndex(static_cast<int>(r), static_cast<int>(cells.size())), std::nullopt);
        const std::string id = cells[0].empty() ? "none" : cells[0];
        const std::string name = cells.size() > 1 ? cells[1] : "";
        EXPECT_EQ(rows[r]->ID, id) << "row " << r;
        EXPECT_EQ(rows[r]->NAME, name) << "row " << r;
        EXPECT_EQ(indexedRows[r]->ID, id) << "row " << r;
        EXPECT_EQ(indexedRows[r]->NAME, name) << "row " << r;
    }
}

TEST(DataTable, HandMadeSplitFillsExactlyTheColumnCount) {
    const auto cells = Game::DataTable::HandMadeSplit("a,,b", ',', 5);
    ASSERT_EQ(cells.size(), 5u);
    EXPECT_EQ(cells[0], "a");
    EXPECT_EQ(cells[1], "");
    EXPECT_EQ(cells[2], "b");
    EXPECT_EQ(cells[3], std::nullopt);
}

} // namespace

namespace {

TEST(DataTableSplitListTest, KeepsEmptyPartsAndGivesOneEmptyPartForAnEmptyText) {
    using Game::DataTable;
    EXPECT_EQ(DataTable::SplitList("1-2-3"), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(DataTable::SplitList("a--b-"), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(DataTable::SplitList(""), (std::vector<std::string>{""}));
    EXPECT_EQ(DataTable::SplitList("x|y", '|'), (std::vector<std::string>{"x", "y"}));
}

} // namespace

namespace data_table_test {

// A row type that hands out shared pointers to itself.
struct SelfSharingRow : std::enable_shared_from_this<SelfSharingRow> {
    std::string ID;
};
ENG_RECORD(SelfSharingRow, ENG_FIELD(ID))

// A row whose default text is too long for the string's own buffer, so that a default row owns memory.
struct LongDefaultRow {
    std::string ID;
    std::string Note = std::string(40, 'd');
};
ENG_RECORD(LongDefaultRow, ENG_FIELD(ID), ENG_FIELD(Note))

// A row with members of no initialiser beside defaults of every size, one of them owning memory.
struct PlainDefaultRow {
    std::string ID;
    std::string Note = std::string(40, 'd');
    std::string Tag = "tag";
    int Count;
    float Rate;
    std::int64_t Big;
    bool Flag;
    std::vector<int> List{4, 5};
};
ENG_RECORD(PlainDefaultRow, ENG_FIELD(ID), ENG_FIELD(Note), ENG_FIELD(Tag), ENG_FIELD(Count), ENG_FIELD(Rate),
           ENG_FIELD(Big), ENG_FIELD(Flag), ENG_FIELD(List))

// A row whose default a copy would share: it declares its constructor, so that each row gets a default of its own.
struct SharedDefaultRow {
    SharedDefaultRow() = default;
    std::string ID;
    std::shared_ptr<int> Shared = std::make_shared<int>(1);
};
ENG_RECORD(SharedDefaultRow, ENG_FIELD(ID))

} // namespace data_table_test

namespace {

// The row of a one-record table whose Count, Rate and Big cells are all `cell`, beside what the single-cell
// conversion (DataTable::SetCell) makes of that cell on a default row, by the same keep-the-default rules.
struct NumberPair {
    CellRow row;
    CellRow expected;
};

NumberPair ConvertBothWays(const std::string& cell) {
    const Game::DataTable table{"Count,Rate,Big\n" + cell + "," + cell + "," + cell + "\n"};
    const auto rows = table.CreateDataObjectByTable<CellRow>();
    NumberPair pair;
    if (rows.size() == 1) {
        pair.row = *rows.front();
    }
    if (!cell.empty() && cell != "0") {
        const auto& record = eng::reflect::RecordOf<CellRow>();
        for (const char* name : {"Count", "Rate", "Big"}) {
            const auto* field = record.Find(name);
            Game::DataTable::SetCell(*field->type, field->Address(&pair.expected), cell);
        }
    }
    return pair;
}

void ExpectSameNumbers(const NumberPair& pair, const std::string& cell) {
    EXPECT_EQ(pair.row.Count, pair.expected.Count) << "int cell \"" << cell << '"';
    EXPECT_EQ(pair.row.Big, pair.expected.Big) << "int64 cell \"" << cell << '"';
    EXPECT_EQ(std::bit_cast<std::uint32_t>(pair.row.Rate), std::bit_cast<std::uint32_t>(pair.expected.Rate))
        << "float cell \"" << cell << "\": " << pair.row.Rate << " against " << pair.expected.Rate;
}

// Cells at the edges of the rows' number reading: digit counts around the integer limits, floats beyond 2^53 in
// their digits, halfway between two floats, or just beside halfway so that the nearest double is the halfway
// value ("1.648836076259613") or so that the digits times the nearest double to a power of ten is, or is on the
// other side ("0.4587025195360184", "8.722488880157471"), forms other than a plain decimal, and sixteen bytes of
// digits and dot with the dot first, last or absent (sixteen digits below 2^53 leave the register's road).
const char* const kEdgeNumberCells[] = {"7",
                                        "-7",
                                        "-0",
                                        "00012",
                                        "999999999",
                                        "-999999999",
                                        "2147483647",
                                        "-2147483648",
                                        "2147483648",
                                        "99999999999",
                                        "999999999999999999",
                                        "9223372036854775807",
                                        "-9223372036854775808",
                                        "9223372036854775808",
                                        "+5",
                                        " 5",
                                        "5 ",
                                        "-",
                                        "+",
                                        "--1",
                                        "1-",
                                        "12a",
                                        "1e3",
                                        "0.0",
                                        "-0.0",
                                        "-.0",
                                        "-0.",
                                        ".0",
                                        "000.000",
                                        "-00.0000",
                                        "0.5",
                                        "-0.25",
                                        "5.",
                                        ".5",
                                        ".",
                                        "-.5",
                                        "142.714286",
                                        "16777217",
                                        "16777219",
                                        "33554435",
                                        "1.00000005960464477539",
                                        "0.1",
                                        "0.3",
                                        "1.648836076259613",
                                        "0.4587025195360184",
                                        "8.722488880157471",
                                        "2.324417948722839",
                                        "65268.955078125",
                                        "0.08603334054350853",
                                        "34.94547462463379",
                                        "3.4028235e38",
                                        "1e39",
                                        "1e-50",
                                        "0.0000000000000000001",
                                        "1234567890123456789",
                                        "12345678901234567890",
                                        "9007199254740993",
                                        "9007199254740992.5",
                                        "0.99999999999999999999",
                                        "2.5e1",
                                        "1;5",
                                        "nan",
                                        "inf",
                                        "9999999999999999",
                                        "999999999999999.9",
                                        "900719925474099.3",
                                        "9007199254740.993",
                                        ".9999999999999999",
                                        "9999999999999999.",
                                        "0000000000000001",
                                        "1.000000000000000",
                                        "-0.000000000000001",
                                        "16777216.50000000",
                                        "16777217.00000001",
                                        "4503599627370497",
                                        "-1000000000000000",
                                        "999999999999999.",
                                        ".000000000000001",
                                        "-.00000000000001"};

TEST(DataTableRows, ReadNumberCellsAsTheSingleCellConversionDoes) {
    for (const char* cell : kEdgeNumberCells) {
        ExpectSameNumbers(ConvertBothWays(cell), cell);
    }
}

// The same cells in a long table, each record with many bytes after it, so that they are read from the records'
// windows and their batches as the cells of a shipped table are.
TEST(DataTableRows, ReadNumberCellsInALongTableAsTheSingleCellConversionDoes) {
    std::string text = "Count,Rate,Big,ID";
    for (int round = 0; round < 3; ++round) {
        for (const char* cell : kEdgeNumberCells) {
            text += std::string("\n") + cell + "," + cell + "," + cell + ",row" + std::to_string(round);
        }
    }
    text += "\n" + std::string(200, 'x');
    const auto rows = Game::DataTable::View(text).CreateDataObjectByTable<CellRow>();
    const std::size_t count = std::size(kEdgeNumberCells);
    ASSERT_EQ(rows.size(), 3 * count + 1);
    for (std::size_t i = 0; i < 3 * count; ++i) {
        const std::string cell = kEdgeNumberCells[i % count];
        NumberPair pair;
        pair.row = *rows[i];
        if (cell != "0") {
            const auto& record = eng::reflect::RecordOf<CellRow>();
            for (const char* name : {"Count", "Rate", "Big"}) {
                const auto* field = record.Find(name);
                Game::DataTable::SetCell(*field->type, field->Address(&pair.expected), cell);
            }
        }
        ExpectSameNumbers(pair, cell);
    }
}

// Random plain decimals, checked against the library's correctly rounded reading of the same text.
TEST(DataTableRows, ReadRandomDecimalsAsTheNearestFloat) {
    std::mt19937 rng(11);
    for (int i = 0; i < 3000; ++i) {
        std::string cell = rng() % 3 == 0 ? "-" : "";
        const int whole = 1 + static_cast<int>(rng() % 10);
        for (int d = 0; d < whole; ++d)
            cell += static_cast<char>('0' + rng() % 10);
        if (rng() % 4 != 0) {
            cell += '.';
            const int fraction = 1 + static_cast<int>(rng() % 12);
            for (int d = 0; d < fraction; ++d)
                cell += static_cast<char>('0' + rng() % 10);
        }
        float nearest = 0.5f;
        const auto r = std::from_chars(cell.data(), cell.data() + cell.size(), nearest);
        ASSERT_EQ(r.ec, std::errc()) << cell;
        const NumberPair pair = ConvertBothWays(cell);
        if (cell == "0") {
            nearest = 0.5f; // a "0" cell keeps the field's default
        }
        EXPECT_EQ(std::bit_cast<std::uint32_t>(pair.row.Rate), std::bit_cast<std::uint32_t>(nearest)) << cell;
        ExpectSameNumbers(pair, cell);
    }
}

// Random runs of 1 to 19 digits, some signed, some with a point anywhere in them, some with one byte among them
// that is no digit (the bytes beside the digits' codes, a second point, a sign, a blank, a letter), in a long table
// whose cells are read straight from the text (each with many bytes after it, as in a shipped table): every row holds
// what the single-cell conversion makes of its cell.
TEST(DataTableRows, ReadRandomDigitRunsInALongTableAsTheSingleCellConversionDoes) {
    std::mt19937 rng(23);
    const char strays[] = {'/', ':', '.', '-', '+', ' ', 'e', 'a', '\t', '\x10', static_cast<char>(0xB0)};
    std::vector<std::string> cells;
    std::string text = "Count,Rate,Big,ID";
    for (int i = 0; i < 20000; ++i) {
        std::string cell = rng() % 4 == 0 ? "-" : "";
        const std::size_t digits = 1 + rng() % 19;
        for (std::size_t d = 0; d < digits; ++d)
            cell += static_cast<char>('0' + rng() % 10);
        if (rng() % 2 == 0) cell.insert(cell.begin() + static_cast<std::ptrdiff_t>(rng() % (cell.size() + 1)), '.');
        if (rng() % 4 == 0) cell[rng() % cell.size()] = strays[rng() % std::size(strays)];
        text += "\n" + cell + "," + cell + "," + cell + ",row" + std::to_string(i);
        cells.push_back(std::move(cell));
    }
    const auto rows = Game::DataTable::View(text).CreateDataObjectByTable<CellRow>();
    ASSERT_EQ(rows.size(), cells.size());
    const auto& record = eng::reflect::RecordOf<CellRow>();
    int failures = 0;
    for (std::size_t i = 0; i < cells.size() && failures < 20; ++i) {
        CellRow expected;
        if (cells[i] != "0") {
            for (const char* name : {"Count", "Rate", "Big"}) {
                const auto* field = record.Find(name);
                Game::DataTable::SetCell(*field->type, field->Address(&expected), cells[i]);
            }
        }
        const CellRow& got = *rows[i];
        if (got.Count != expected.Count || got.Big != expected.Big ||
            std::bit_cast<std::uint32_t>(got.Rate) != std::bit_cast<std::uint32_t>(expected.Rate)) {
            ++failures;
            ADD_FAILURE() << "cell \"" << cells[i] << "\": read " << got.Count << ", " << got.Big << ", " << got.Rate
                          << "; expected " << expected.Count << ", " << expected.Big << ", " << expected.Rate;
        }
    }
}

// Bool cells: true for "1" and for "true" in any mix of cases, false for every near miss, on the straight road and
// on the indexed one alike, with the text ending at the cell and with further records after it (so that the cell is
// read among a record's first 64 bytes, with many bytes after it).
TEST(DataTableRows, ReadBoolCellsAsTrueOnlyForOneAndTrueInAnyCase) {
    const struct {
        const char* cell;
        bool flag;
    } cases[] = {{"1", true},      {"true", true},       {"TRUE", true}, {"tRuE", true},   {"True", true},
                 {"01", false},    {"2", false},         {"tru", false}, {"truex", false}, {"true ", false},
                 {" true", false}, {"4rue", false},      {"trUE", true}, {"t2ue", false},  {"tRU\x05", false},
                 {"yes", false},   {"\x54RU\x45", true}, {"-1", false}};
    std::string later;
    for (int i = 0; i < 40; ++i)
        later += "\nlater,0";
    for (const auto& c : cases) {
        for (const std::string& tail : {std::string(), later}) {
            const std::string text = std::string("ID,Flag\n1,") + c.cell + "\n2," + c.cell + tail;
            const auto straight = Game::DataTable::View(text).CreateDataObjectByTable<CellRow>();
            const Game::DataTable indexed{text};
            ASSERT_EQ(indexed.RecordCount(), tail.empty() ? 2 : 42) << c.cell;
            const auto converted = indexed.CreateDataObjectByTable<CellRow>();
            for (const auto* rows : {&straight, &converted}) {
                ASSERT_EQ(rows->size(), tail.empty() ? 2u : 42u) << c.cell;
                EXPECT_EQ((*rows)[0]->Flag, c.flag) << '"' << c.cell << '"' << (tail.empty() ? "" : " before more");
                EXPECT_EQ((*rows)[1]->Flag, c.flag)
                    << '"' << c.cell << '"' << (tail.empty() ? " at the end of the text" : " before more");
            }
        }
    }
}

// Random cells of number-like text (signs, points, exponents, blanks, long digit runs, "0") under every column kind,
// with every kind of line end: the rows read straight from the text equal the rows converted cell by cell from the
// index. Enough rows that their storage takes the large-block road as well.
TEST(DataTableRows, ReadStraightFromTheTextAsFromTheIndex) {
    std::mt19937 rng(5);
    const char* pieces[] = {"0", "7", "-", "+", ".", "e5", " ", "12", "1234567890123", "x", "true", "Epic", "-0"};
    const char* ends[] = {"\n", "\r\n", "\r", "\n\n"};
    std::string text = "Count,ID,Rate,Other,Big,Flag,Rank,NAME";
    for (int line = 0; line < 24000; ++line) {
        text += ends[rng() % 4];
        const std::size_t cells = rng() % 10;
        for (std::size_t c = 0; c < cells; ++c) {
            if (c > 0) text += ',';
            for (std::size_t n = rng() % 4; n > 0; --n)
                text += pieces[rng() % std::size(pieces)];
        }
    }
    const auto straight = Game::DataTable::View(text).CreateDataObjectByTable<CellRow>();
    const Game::DataTable indexed{text};
    ASSERT_EQ(static_cast<int>(straight.size()), indexed.RecordCount());
    const auto converted = indexed.CreateDataObjectByTable<CellRow>();
    ASSERT_EQ(straight.size(), converted.size());
    for (std::size_t r = 0; r < straight.size(); ++r) {
        const CellRow& a = *straight[r];
        const CellRow& b = *converted[r];
        ASSERT_TRUE(a.ID == b.ID && a.NAME == b.NAME && a.Count == b.Count &&
                    std::bit_cast<std::uint32_t>(a.Rate) == std::bit_cast<std::uint32_t>(b.Rate) && a.Flag == b.Flag &&
                    a.Rank == b.Rank && a.Big == b.Big)
            << "row " << r << ": " << *indexed.GetDataByIndex(static_cast<int>(r), 0);
    }
}

// Records of every shape the straight road reads differently, mixed in one table, at counts around the 64 records
// that are converted together: all cells short; the bound cells short with a long unbound tail; fewer cells than the
// bound columns; a bound cell long enough to run past the first 64 bytes; a blank line or CR LF before the next. Each
// row equals the row converted cell by cell from the index, and is the row of its own record.
TEST(DataTableRows, ReadRecordsOfEveryShapeInTheirOrderAtAnyCount) {
    const auto record = [](int i) {
        const std::string id = "id" + std::to_string(i);
        const std::string cells = id + "," + std::to_string(i % 100) + ",o,n" + std::to_string(i) + "," +
                                  std::to_string(i % 50) + ".25," + std::to_string(i * 1000003LL) + "," +
                                  (i % 2 == 0 ? "true" : "0") + ",Epic";
        switch (i % 6) {
        case 0:
            return cells + ",t\n";
        case 1:
            return cells + "," + std::string(90, 'x') + "\n";
        case 2:
            return id + "," + std::to_string(i % 100) + "\n";
        case 3:
            return id + ",5,o," + std::string(70, 'n') + ",1.5,9,1,Rare\n";
        case 4:
            return cells + "\r\n\n";
        default:
            return cells + "\r";
        }
    };
    for (const int count : {1, 5, 63, 64, 65, 127, 128, 129, 300}) {
        std::string text = "ID,Count,Other,NAME,Rate,Big,Flag,Rank,Tail\n";
        for (int i = 0; i < count; ++i)
            text += record(i);
        const auto straight = Game::DataTable::View(text).CreateDataObjectByTable<CellRow>();
        const Game::DataTable indexed{text};
        ASSERT_EQ(indexed.RecordCount(), count);
        const auto converted = indexed.CreateDataObjectByTable<CellRow>();
        ASSERT_EQ(straight.size(), static_cast<std::size_t>(count)) << count << " records";
        for (int r = 0; r < count; ++r) {
            const CellRow& a = *straight[static_cast<std::size_t>(r)];
            const CellRow& b = *converted[static_cast<std::size_t>(r)];
            EXPECT_EQ(a.ID, "id" + std::to_string(r)) << "record " << r << " of " << count;
            ASSERT_TRUE(a.ID == b.ID && a.NAME == b.NAME && a.Count == b.Count &&
                        std::bit_cast<std::uint32_t>(a.Rate) == std::bit_cast<std::uint32_t>(b.Rate) &&
                        a.Flag == b.Flag && a.Rank == b.Rank && a.Big == b.Big)
                << "record " << r << " of " << count << ": " << *indexed.GetDataByIndex(r, 0);
        }
    }
}

// Text cells of every length around the fifteen bytes a short cell is copied by, in a long table so that they are
// read from the records' batches, into a field still empty (made anew) and into one with a default (replaced): each
// field holds its cell exactly, no byte of the cells after it and none cut off.
TEST(DataTableRows, ReadTextCellsOfEveryShortLengthExactly) {
    const std::string letters = "abcdefghijklmnopqrstu";
    std::string text = "NAME,ID,Count";
    std::vector<std::string> cells;
    for (int round = 0; round < 8; ++round) {
        for (std::size_t length = 1; length <= 20; ++length) {
            cells.push_back(letters.substr(round % 2, length));
            text += "\n" + cells.back() + "," + cells.back() + ",98765";
        }
    }
    text += "\n" + std::string(200, 'x');
    const auto rows = Game::DataTable::View(text).CreateDataObjectByTable<CellRow>();
    ASSERT_EQ(rows.size(), cells.size() + 1);
    for (std::size_t r = 0; r < cells.size(); ++r) {
        EXPECT_EQ(rows[r]->NAME, cells[r]) << "row " << r;
        EXPECT_EQ(rows[r]->ID, cells[r]) << "row " << r;
        EXPECT_EQ(rows[r]->Count, 98765) << "row " << r;
    }
}

// An empty default text that holds memory, in a row copied from its run's first row or made by its constructor,
// is replaced by each short cell read from the batches with none of that memory lost (the sanitizer build's leak
// check) and the cell's text kept whole.
template <class Row> void ExpectShortCellsReplaceReservedEmptyTexts() {
    std::string text = "ID,Name";
    for (int i = 0; i < 300; ++i) {
        text += "\nid" + std::to_string(i) + ",n" + std::to_string(i);
    }
    text += "\n" + std::string(200, 'x');
    const auto rows = Game::DataTable::View(text).CreateDataObjectByTable<Row>();
    ASSERT_EQ(rows.size(), 301u);
    for (std::size_t r = 0; r < 300; ++r) {
        EXPECT_EQ(rows[r]->ID, "id" + std::to_string(r));
        EXPECT_EQ(rows[r]->Name, "n" + std::to_string(r));
    }
}

TEST(DataTableRows, ShortCellsReplaceEmptyDefaultTextsThatHoldMemory) {
    ExpectShortCellsReplaceReservedEmptyTexts<data_table_test::ReservedCopiedRow>();
    ExpectShortCellsReplaceReservedEmptyTexts<data_table_test::ReservedConstructedRow>();
}

// A long table whose lines are long where the reader samples it and short elsewhere, so that the rows outnumber the
// estimate made from the samples: every record still becomes its row, in order.
TEST(DataTableRows, AllRecordsOfALongTableOfUnevenLinesBecomeRows) {
    std::string text = "ID,NAME";
    std::vector<std::string> ids;
    auto add = [&](int count, std::size_t nameLength) {
        for (int i = 0; i < count; ++i) {
            ids.push_back(std::to_string(ids.size() + 1));
            text += "\n" + ids.back() + (nameLength != 0 ? "," + std::string(nameLength, 'n') : "");
        }
    };
    add(5000, 90); // half a megabyte of long lines on either side of a narrow band of many short ones
    add(8000, 0);
    add(5000, 90);
    const auto rows = Game::DataTable::View(text).CreateDataObjectByTable<CellRow>();
    ASSERT_EQ(rows.size(), ids.size());
    for (std::size_t r = 0; r < rows.size(); ++r)
        ASSERT_EQ(rows[r]->ID, ids[r]) << "row " << r;
    EXPECT_EQ(rows[0]->NAME, std::string(90, 'n'));
}

// Rows share their allocations; each row must stay whole while held, whatever else is dropped.
TEST(DataTableRows, AHeldRowOutlivesItsTableAndTheOtherRows) {
    std::string text = "ID,NAME";
    for (int i = 0; i < 300; ++i)
        text += "\n" + std::to_string(i) + ",name of row number " + std::to_string(i);
    std::shared_ptr<CellRow> first;
    std::shared_ptr<CellRow> late;
    {
        auto rows = Game::DataTable(std::move(text)).CreateDataObjectByTable<CellRow>();
        ASSERT_EQ(rows.size(), 300u);
        first = rows.front();
        late = rows[271];
    }
    EXPECT_EQ(first->ID, "none") << "a \"0\" cell keeps the default";
    EXPECT_EQ(first->NAME, "name of row number 0");
    EXPECT_EQ(late->ID, "271");
    EXPECT_EQ(late->NAME, "name of row number 271");
}

TEST(DataTableRows, ARowThatSharesItselfSharesItsOwnPointer) {
    const auto rows =
        Game::DataTable(std::string("ID\na\nb\n")).CreateDataObjectByTable<data_table_test::SelfSharingRow>();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1]->ID, "b");
    const std::shared_ptr<data_table_test::SelfSharingRow> again = rows[1]->shared_from_this();
    EXPECT_EQ(again, rows[1]);
    EXPECT_EQ(rows[1].use_count(), 2);
}

// Tables split by other bytes, the NUL byte among them, each ending in a short record with no line end: the rows
// read straight from the text equal the plain split, and nothing past the text is read (the text is copied into an
// allocation of exactly its length, which the sanitizer build guards).
TEST(DataTableRows, ReadTablesOfOtherSeparatorsUpToTheirLastByte) {
    for (const char sep : {'\t', ';', '|', '\0'}) {
        for (const std::size_t lines : {1u, 3u, 40u}) {
            std::string text = std::string("ID") + sep + "NAME" + sep + "Count";
            for (std::size_t i = 0; i < lines; ++i) {
                text += "\n" + std::to_string(i + 1) + sep + "n" + std::to_string(i) + sep + std::to_string(i * 7);
            }
            text += "\nlast";
            const auto copy = std::make_unique<char[]>(text.size());
            std::copy(text.begin(), text.end(), copy.get());
            const auto rows = Game::DataTable::View(std::string_view(copy.get(), text.size()), sep)
                                  .CreateDataObjectByTable<CellRow>();
            const std::string where =
                "separator " + std::to_string(static_cast<int>(sep)) + ", " + std::to_string(lines) + " lines";
            ASSERT_EQ(rows.size(), lines + 1) << where;
            for (std::size_t i = 0; i < lines; ++i) {
                EXPECT_EQ(rows[i]->ID, std::to_string(i + 1)) << where;
                EXPECT_EQ(rows[i]->NAME, "n" + std::to_string(i)) << where;
                EXPECT_EQ(rows[i]->Count, i == 0 ? 3 : static_cast<int>(i * 7)) << where;
            }
            EXPECT_EQ(rows.back()->ID, "last") << where;
            EXPECT_EQ(rows.back()->NAME, "") << where;
            EXPECT_EQ(rows.back()->Count, 3) << where;
        }
    }
}

// A long table, whose rows are made ahead of its records from an estimate: exactly one row per record comes back,
// the rows made beyond them are destroyed (the leak checker sees their default texts), and each row reads its own line.
TEST(DataTableRows, ALongTableGivesOneRowPerRecordAndNoMore) {
    for (const int records : {20000, 20001, 20063, 20064, 20065}) {
        std::string text = "ID";
        for (int i = 0; i < records; ++i) {
            text += "\nrow number " + std::to_string(i);
        }
        const auto rows = Game::DataTable::View(text).CreateDataObjectByTable<data_table_test::LongDefaultRow>();
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(records));
        EXPECT_EQ(rows.front()->ID, "row number 0");
        EXPECT_EQ(rows.back()->ID, "row number " + std::to_string(records - 1));
        EXPECT_EQ(rows.back()->Note, std::string(40, 'd'));
    }
}

// A table none of whose columns fills a field (unknown names, a name in another case) still gives one default row per
// record, at counts around the runs and batches of 64 and past the size whose rows take a block of huge pages.
TEST(DataTableRows, ATableThatFillsNoFieldGivesADefaultRowPerRecord) {
    for (const char* header : {"Other,Tail", "id,name,count"}) {
        for (const int records : {1, 63, 64, 65, 129, 30001}) {
            std::string text = header;
            for (int i = 0; i < records; ++i) {
                text += (i % 2 == 0 ? "\n" : "\r\n") + std::to_string(i) + ",n" + std::to_string(i) + ",5";
            }
            const auto rows = Game::DataTable::View(text).CreateDataObjectByTable<CellRow>();
            const std::string where = std::string(header) + ", " + std::to_string(records) + " records";
            ASSERT_EQ(rows.size(), static_cast<std::size_t>(records)) << where;
            for (const auto& row : {rows.front(), rows.back()}) {
                EXPECT_EQ(row->ID, "none") << where;
                EXPECT_EQ(row->NAME, "") << where;
                EXPECT_EQ(row->Count, 3) << where;
            }
        }
    }
}

// Rows are made in runs ahead of their records: whatever the records before wrote, a record of empty cells in any
// place of a run gets the defaults, members without an initialiser reading zero, and no row shares another's texts.
TEST(DataTableRows, ARowOfEmptyCellsKeepsEveryDefaultWhereverItsRunStarts) {
    std::string text = "ID,Note,Tag,Count,Rate,Big,Flag";
    const int records = 200; // more than three runs of rows
    for (int i = 0; i < records; ++i) {
        text += i % 3 == 0 ? "\nfilled " + std::to_string(i) + ",a note long enough to own its memory,t,9,2.5,-8,1"
                           : "\n,,,,,,";
    }
    for (const bool indexedFirst : {false, true}) {
        const Game::DataTable table{std::string(text)};
        if (indexedFirst) {
            ASSERT_EQ(table.RecordCount(), records);
        }
        const auto rows = table.CreateDataObjectByTable<data_table_test::PlainDefaultRow>();
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(records));
        for (int i = 0; i < records; ++i) {
            const data_table_test::PlainDefaultRow& r = *rows[static_cast<std::size_t>(i)];
            const std::string where = "row " + std::to_string(i) + (indexedFirst ? ", indexed first" : "");
            if (i % 3 == 0) {
                EXPECT_EQ(r.ID, "filled " + std::to_string(i)) << where;
                EXPECT_EQ(r.Note, "a note long enough to own its memory") << where;
                EXPECT_EQ(r.Count, 9) << where;
                EXPECT_EQ(r.Big, -8) << where;
                EXPECT_TRUE(r.Flag) << where;
                continue;
            }
            EXPECT_EQ(r.ID, "") << where;
            EXPECT_EQ(r.Note, std::string(40, 'd')) << where;
            EXPECT_EQ(r.Tag, "tag") << where;
            EXPECT_EQ(r.Count, 0) << where;
            EXPECT_EQ(r.Rate, 0.0f) << where;
            EXPECT_EQ(r.Big, 0) << where;
            EXPECT_FALSE(r.Flag) << where;
            EXPECT_EQ(r.List, (std::vector<int>{4, 5})) << where;
        }
        rows[1]->Note[0] = 'x';
        EXPECT_EQ(rows[2]->Note, std::string(40, 'd')) << "each row owns its own default text";
    }
}

TEST(DataTableRows, ARowTypeWithAConstructorGetsADefaultOfItsOwnInEveryRow) {
    const auto rows =
        Game::DataTable(std::string("ID\na\nb\nc\n")).CreateDataObjectByTable<data_table_test::SharedDefaultRow>();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2]->ID, "c");
    EXPECT_NE(rows[0]->Shared, rows[1]->Shared);
    EXPECT_NE(rows[1]->Shared, rows[2]->Shared);
    EXPECT_EQ(rows[0]->Shared.use_count(), 1);
}

} // namespace
