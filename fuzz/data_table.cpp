// Comma-separated design tables from packages and patches. The first input byte picks the separator; the rest is
// the table. Every cell in and around the table is read by index and by column name, the rows are built as
// records (straight from the text and from the cell index, which must agree), and lines are split by hand with
// column counts around the header's.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/DataTable.h"
#include "support/FuzzRecords.h"
#include "support/FuzzSupport.h"

namespace gc_fuzz {

struct Row {
    std::string Name;
    int Id = 0;
    std::int64_t Big = 0;
    float Rate = 0;
    bool On = false;
    Mood Kind = Mood::Calm;
    Flags Mask = Flags::None;
    double Unread = 0;
    std::vector<int> Never;
};
ENG_RECORD(Row, ENG_FIELD(Name), ENG_FIELD(Id), ENG_FIELD(Big), ENG_FIELD(Rate), ENG_FIELD(On), ENG_FIELD(Kind),
           ENG_FIELD(Mask), ENG_FIELD(Unread), ENG_FIELD(Never))

} // namespace gc_fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gc_fuzz::QuietLogs();
    gc_fuzz::Cursor input(data, size);
    const std::uint8_t choice = input.Byte();
    const char separator = choice % 4 == 0 ? ',' : choice % 4 == 1 ? '\t' : choice % 4 == 2 ? '|' : char(choice);
    const std::string text(input.Rest());

    // Rows read straight from the text, before any cell is asked for, and later from the index: the same rows.
    const auto straight = Game::DataTable::View(text, separator).CreateDataObjectByTable<gc_fuzz::Row>();

    const Game::DataTable table(text, separator);
    const int rows = table.RecordCount();
    const int columns = table.ColumnCount();
    GC_FUZZ_CHECK(rows >= 0 && columns >= 0);
    for (int row = -1; row <= rows; ++row) {
        for (int column = -1; column <= columns; ++column) {
            (void)table.GetDataByIndex(row, column);
            (void)table.GetIntDataByIndex(row, column);
            (void)table.GetFloatDataByIndex(row, column);
            if (const auto name = table.ColumnName(column)) {
                GC_FUZZ_CHECK(table.ColumnIndex(*name) >= 0);
                (void)table.GetData(row, *name);
                (void)table.GetIntData(row, *name);
                (void)table.GetFloatData(row, *name);
            }
        }
    }
    const auto built = table.CreateDataObjectByTable<gc_fuzz::Row>();
    GC_FUZZ_CHECK(static_cast<int>(built.size()) == rows);
    GC_FUZZ_CHECK(straight.size() == built.size());
    for (std::size_t i = 0; i < built.size(); ++i) {
        const gc_fuzz::Row& a = *straight[i];
        const gc_fuzz::Row& b = *built[i];
        GC_FUZZ_CHECK(a.Name == b.Name && a.Id == b.Id && a.Big == b.Big &&
                      std::bit_cast<std::uint32_t>(a.Rate) == std::bit_cast<std::uint32_t>(b.Rate) && a.On == b.On &&
                      a.Kind == b.Kind && a.Mask == b.Mask);
    }

    const std::string_view all(text);
    const std::string_view firstLine = all.substr(0, all.find('\n'));
    for (const int count : {0, 1, columns, columns + 3}) {
        const auto cells = Game::DataTable::HandMadeSplit(firstLine, separator, count);
        GC_FUZZ_CHECK(static_cast<int>(cells.size()) == count);
    }
    return 0;
}
