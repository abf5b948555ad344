// Every cell of every shipped design table, and a set of cells at the edges of the rules, read into a field of each
// kind the reader converts, on both row roads (straight from the text, and from the cell index), against the cell
// rules as DataTable.h documents them, written here on their own from the standard library's conversions.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "content/DataTable.h"
#include "engine/base/FileUtil.h"
#include "engine/base/Log.h"
#include "engine/reflect/Reflect.h"
#include "support/SourceDir.h"

namespace table_cell_rules_test {

enum class Tier { Common, Rare, Epic };
ENG_ENUM(Tier, Common, Rare, Epic)

// Defaults that no cell of the rules gives, so that a kept default shows.
struct Probe {
    std::string Text = "default";
    std::optional<std::string> Note;
    int Count = -77;
    std::int64_t Big = -7777777777;
    float Rate = -0.75f;
    bool Flag = true;
    Tier Rank = Tier::Rare;
};
ENG_RECORD(Probe, ENG_FIELD(Text), ENG_FIELD(Note), ENG_FIELD(Count), ENG_FIELD(Big), ENG_FIELD(Rate), ENG_FIELD(Flag),
           ENG_FIELD(Rank))

} // namespace table_cell_rules_test

namespace {

using table_cell_rules_test::Probe;
using table_cell_rules_test::Tier;

// ---- the documented rules ----

bool KeepsDefault(std::string_view cell) {
    return cell.empty() || cell == "0";
}

// Numbers: blanks around the cell and one leading '+' are accepted; the rest must be the whole number.
std::string_view NumberText(std::string_view cell) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const auto first = cell.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    cell = cell.substr(first, cell.find_last_not_of(kBlanks) - first + 1);
    if (cell.front() == '+') {
        cell.remove_prefix(1);
        if (!cell.empty() && cell.front() == '-') return {};
    }
    return cell;
}

template <class N> void ExpectedNumber(std::string_view cell, N& field) {
    if (KeepsDefault(cell)) return;
    const std::string_view s = NumberText(cell);
    if (s.empty()) return;
    N value{};
    std::from_chars_result r;
    if constexpr (std::is_floating_point_v<N>)
        r = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    else
        r = std::from_chars(s.data(), s.data() + s.size(), value, 10);
    if (r.ec == std::errc() && r.ptr == s.data() + s.size()) field = value;
}

Probe Expected(std::string_view cell) {
    Probe p;
    if (KeepsDefault(cell)) return p;
    p.Text = std::string(cell);
    p.Note = std::string(cell);
    ExpectedNumber(cell, p.Count);
    ExpectedNumber(cell, p.Big);
    ExpectedNumber(cell, p.Rate);
    std::string lower(cell);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    p.Flag = cell == "1" || lower == "true";
    // An enumeration takes what its description parses: a name in any case, or a number that fits.
    const auto& tiers = eng::reflect::EnumOf<Tier>();
    std::int64_t rank = 0;
    if (tiers.Parse(cell, true, rank) && tiers.Fits(rank)) p.Rank = static_cast<Tier>(rank);
    return p;
}

// ---- the cells ----

// Cells at the edges of the rules: empty and "0", signs, blanks, exponents, one and two digits beside the bytes next
// to the digits' codes ('/' and ':'), digit counts around the integer limits and the word sizes the reader reads at
// once (digits before and after the point in one word or two, a byte next to the digits' codes in either word),
// decimals beyond 2^53 or halfway between two floats, forms that are no number, and the bool and enumeration texts.
const char* const kEdgeCells[] = {"",
                                  "0",
                                  "-0",
                                  "+0",
                                  "00",
                                  "000000000",
                                  "7",
                                  "-7",
                                  "+7",
                                  " 7",
                                  "7 ",
                                  "\t-7\t",
                                  " +7 ",
                                  "+-7",
                                  "-+7",
                                  "--7",
                                  "7-",
                                  "-",
                                  "+",
                                  ".",
                                  "-.",
                                  "1e3",
                                  "1E3",
                                  "2.5e-3",
                                  "-2.5E+3",
                                  "1e",
                                  "e5",
                                  ".5",
                                  "5.",
                                  "-.5",
                                  "0.0",
                                  "-0.0",
                                  "0x10",
                                  "12a",
                                  "a12",
                                  "1 2",
                                  "abc",
                                  "true",
                                  "TRUE",
                                  "tRuE",
                                  "true ",
                                  " true",
                                  "1",
                                  "01",
                                  "yes",
                                  "False",
                                  "Epic",
                                  "ePiC",
                                  "Common",
                                  "2",
                                  "3",
                                  "-1",
                                  "99",
                                  "-99",
                                  "9a",
                                  "a9",
                                  "1-",
                                  "-9-",
                                  "/0",
                                  "0/",
                                  ":9",
                                  "9:",
                                  "12345678",
                                  "123456789",
                                  "-123456789",
                                  "999999999",
                                  "1000000000",
                                  "2147483647",
                                  "-2147483648",
                                  "2147483648",
                                  "-2147483649",
                                  "1234567890123456",
                                  "-1234567890123456",
                                  "12345678901234567",
                                  "123456789012345678",
                                  "9223372036854775807",
                                  "-9223372036854775808",
                                  "9223372036854775808",
                                  "99999999999999999999",
                                  "00000000000000000001",
                                  "12345678.12345678",
                                  "1234567.1234567",
                                  "12345678.123456789",
                                  "123456789.5",
                                  "0.12345678",
                                  "0.123456789",
                                  "16777217",
                                  "16777219",
                                  "9007199254740993",
                                  "9007199254740992.5",
                                  "1.00000005960464477539",
                                  "1.000000059604644775390625",
                                  "1.648836076259613",
                                  "0.08603334054350853",
                                  "34.94547462463379",
                                  "142.714286",
                                  "0.1",
                                  "0.3",
                                  "3.4028235e38",
                                  "3.5e38",
                                  "1e39",
                                  "1e-46",
                                  "1.17549435e-38",
                                  "0.0000000000000000001",
                                  "nan",
                                  "inf",
                                  "-inf",
                                  "12345678.9",
                                  "123456789.25",
                                  "1.234567890123",
                                  "-123456789012345",
                                  "1234567.12345678",
                                  "-1234567.1234567",
                                  "12345678901234.5",
                                  "12345678a",
                                  "123456789a",
                                  "1:3",
                                  "1/3",
                                  "9/",
                                  "1.5.5",
                                  "1..5",
                                  "5..",
                                  "\v5"};

std::vector<std::string> ShippedCells() {
    std::vector<std::string> cells;
    const std::string folder = (gc_test::SourceDir() / "resources" / "StaticData").string();
    for (const std::string& file : eng::FileUtil::ListFilesRecursive(folder, "*.txt")) {
        const auto text = eng::FileUtil::ReadAllText(file);
        if (!text) continue;
        const Game::DataTable table{*text};
        for (int r = 0; r < table.RecordCount(); ++r)
            for (int c = 0;; ++c) {
                const auto cell = table.GetDataByIndex(r, c);
                if (!cell) break;
                cells.emplace_back(*cell);
            }
    }
    return cells;
}

// ---- the comparison ----

std::string Describe(const Probe& p) {
    return "Text \"" + p.Text + "\", Note " + (p.Note ? "\"" + *p.Note + "\"" : std::string("none")) + ", Count " +
           std::to_string(p.Count) + ", Big " + std::to_string(p.Big) + ", Rate " + std::to_string(p.Rate) + " (" +
           std::to_string(std::bit_cast<std::uint32_t>(p.Rate)) + "), Flag " + (p.Flag ? "true" : "false") + ", Rank " +
           std::to_string(static_cast<int>(p.Rank));
}

bool Same(const Probe& a, const Probe& b) {
    return a.Text == b.Text && a.Note == b.Note && a.Count == b.Count && a.Big == b.Big &&
           std::bit_cast<std::uint32_t>(a.Rate) == std::bit_cast<std::uint32_t>(b.Rate) && a.Flag == b.Flag &&
           a.Rank == b.Rank;
}

// One line per cell, the cell under every column; the last line has no line end, so that its last cell ends the text.
std::string ProbeTable(const std::vector<std::string>& cells, const char* lineEnd) {
    std::string text = "Text,Note,Count,Big,Rate,Flag,Rank";
    for (const std::string& cell : cells) {
        text += lineEnd;
        text += cell + "," + cell + "," + cell + "," + cell + "," + cell + "," + cell + "," + cell;
    }
    return text;
}

void ExpectRows(const std::vector<std::string>& cells, const char* lineEnd) {
    const std::string text = ProbeTable(cells, lineEnd);
    const auto straight = Game::DataTable::View(text).CreateDataObjectByTable<Probe>();
    const Game::DataTable indexed{text};
    ASSERT_EQ(indexed.RecordCount(), static_cast<int>(cells.size()));
    const auto converted = indexed.CreateDataObjectByTable<Probe>();
    ASSERT_EQ(straight.size(), cells.size());
    ASSERT_EQ(converted.size(), cells.size());
    int failures = 0;
    for (std::size_t i = 0; i < cells.size() && failures < 20; ++i) {
        const Probe expected = Expected(cells[i]);
        for (const auto* rows : {&straight, &converted}) {
            const Probe& got = *(*rows)[i];
            if (!Same(got, expected)) {
                ++failures;
                ADD_FAILURE() << (rows == &straight ? "straight" : "indexed") << " road, cell \"" << cells[i]
                              << "\":\n  read     " << Describe(got) << "\n  expected " << Describe(expected);
            }
        }
    }
}

TEST(TableCellRules, EveryShippedCellReadsByTheRulesOnBothRoads) {
    const std::vector<std::string> cells = ShippedCells();
    ASSERT_GT(cells.size(), 10000u) << "the shipped tables were not found";
    ExpectRows(cells, "\r\n");
}

// Malformed, empty, signed, exponent, blank-padded and overlong cells, the largest and smallest integers and the
// cells past them: each gives the rule's value, and a cell that does not convert keeps the default silently (nothing
// is logged for it, on either road).
TEST(TableCellRules, EdgeCellsReadByTheRulesOnBothRoads) {
    const std::vector<std::string> cells(std::begin(kEdgeCells), std::end(kEdgeCells));
    for (const char* lineEnd : {"\n", "\r\n", "\r"}) {
        const eng::log::Capture log;
        ExpectRows(cells, lineEnd);
        EXPECT_EQ(log.Count(eng::log::Level::Warning) + log.Count(eng::log::Level::Error), 0u)
            << (log.Entries().empty() ? std::string() : log.Entries().front().message);
    }
}

// A cell alone in a text shorter than the words the reader reads at once, at the end of a longer text, and after a
// header of one letter: nothing is read outside the text (the sanitizer build checks) and the value is the rule's.
TEST(TableCellRules, CellsAtTheEdgesOfShortTextsReadByTheRules) {
    for (const char* cell : kEdgeCells) {
        const Probe expected = Expected(cell);
        for (const char* header : {"Count", "Big", "Rate"}) {
            for (const std::string& text :
                 {std::string(header) + "\n" + cell, std::string(header) + "\r\n" + cell + "\n",
                  std::string(header) + ",Text\n" + cell + "," + cell}) {
                // Exactly as long as the text: a byte read past it is outside the allocation.
                const auto copy = std::make_unique<char[]>(text.size());
                std::copy(text.begin(), text.end(), copy.get());
                const auto rows =
                    Game::DataTable::View(std::string_view(copy.get(), text.size())).CreateDataObjectByTable<Probe>();
                const std::size_t records =
                    std::string_view(cell).empty() && text.find(',') == std::string::npos ? 0 : 1;
                ASSERT_EQ(rows.size(), records) << '"' << cell << "\" in \"" << text << '"';
                if (records == 0) continue;
                const Probe& got = *rows.front();
                const std::string_view name = header;
                const std::string where = '"' + std::string(cell) + "\" in \"" + text + '"';
                if (name == "Count") {
                    EXPECT_EQ(got.Count, expected.Count) << where;
                } else if (name == "Big") {
                    EXPECT_EQ(got.Big, expected.Big) << where;
                } else {
                    EXPECT_EQ(std::bit_cast<std::uint32_t>(got.Rate), std::bit_cast<std::uint32_t>(expected.Rate))
                        << where << ": " << got.Rate << " against " << expected.Rate;
                }
            }
        }
    }
}

} // namespace
