#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// The reader of every comma-separated design table. The first line names the columns (each header cell trimmed
// of white space; of two equal names the later column wins); every later non-empty line is one record, split at
// each separator with no quoting and no trimming. Lines end at LF, CR LF or a lone CR.
//
// CreateDataObjectByTable<T>() builds one row per record by matching column names to the described fields of T
// (same letters, same case; not-mapped fields take no part). A cell that is absent, empty or exactly "0" keeps
// the field's default; a cell that does not convert keeps it too. Converted kinds: text (as is), enumeration (a
// name in any case, or a number), 32-bit and 64-bit integers (decimal, optional sign, blanks around), 32-bit
// float (fraction and exponent), bool (true for "1" or "true" in any case, false otherwise). Other field kinds
// are never set. An empty text has no header and builds no row.
//
// The table keeps its own copy of the text; the cell views handed out live as long as the table. The cell index
// is built on the first cell or count asked for. One thread per table (also for its const members); several
// tables may be read on different threads at once.
class DataTable {
public:
    explicit DataTable(std::string text, char splitChar = ',');
    DataTable(const DataTable&) = delete;
    DataTable& operator=(const DataTable&) = delete;

    char SplitChar() const { return splitChar_; }
    int RecordCount() const;
    // Number of header cells (a duplicate name counts once per cell).
    int ColumnCount() const { return static_cast<int>(columnNames_.size()); }
    // The column index of a (trimmed) header name, or -1.
    int ColumnIndex(std::string_view name) const;
    // The header cell of a column (trimmed), or none.
    std::optional<std::string_view> ColumnName(int columnIndex) const;

    // The cell, or none when the row or the column is outside the record.
    std::optional<std::string_view> GetDataByIndex(int rowIndex, int columnIndex) const;
    std::optional<std::string_view> GetData(int rowIndex, std::string_view columnName) const;
    // The cell as a decimal number; 0 when absent, empty or not a number.
    int GetIntData(int rowIndex, std::string_view columnName) const;
    int GetIntDataByIndex(int rowIndex, int columnIndex) const;
    float GetFloatData(int rowIndex, std::string_view columnName) const;
    float GetFloatDataByIndex(int rowIndex, int columnIndex) const;

    template <class T> std::vector<std::shared_ptr<T>> CreateDataObjectByTable() const {
        std::vector<std::shared_ptr<T>> rows;
        rows.reserve(RecordCapacity());
        FillRows(eng::reflect::RecordOf<T>(), [&rows]() -> void* {
            rows.push_back(std::make_shared<T>());
            return rows.back().get();
        });
        return rows;
    }
    // The untyped form: `create` makes one default row per record, in record order, and returns its address.
    // Cells are read where they stand in the text (only text fields copy theirs); a table whose cells have not
    // been indexed yet is split and filled in one pass.
    void FillRows(const eng::reflect::RecordDesc& record, eng::reflect::FunctionRef<void*()> create) const;

    // Splits one line into exactly `columnCount` cells; cells after the last one filled stay none. Cells beyond
    // the column count are dropped.
    // A '-'-separated list cell split into its parts, empty parts kept (an empty text gives one empty part).
    static std::vector<std::string> SplitList(std::string_view text, char separator = '-');
    static std::vector<std::optional<std::string>> HandMadeSplit(std::string_view line, char splitChar,
                                                                 int columnCount);

    // The reader's conversion of one cell into a field (the rules above); false when nothing was stored.
    static bool SetCell(const eng::reflect::TypeDesc& type, void* address, std::string_view cell);

private:
    // A record's cells are kept as start offsets into the text; a cell ends one before the next cell's start, the
    // last one at the line end.
    struct Record {
        std::uint32_t firstCell;
        std::uint32_t cellCount;
        std::uint32_t lineEnd;
    };

    std::string_view CellOf(const std::uint32_t* starts, std::size_t cellCount, std::uint32_t lineEnd,
                            std::size_t column) const {
        const std::uint32_t start = starts[column];
        const std::uint32_t stop = column + 1 < cellCount ? starts[column + 1] - 1 : lineEnd;
        return std::string_view(text_.data() + start, stop - start);
    }
    void Parse();
    // The cell index, built on first use: reading rows alone never needs it.
    void EnsureIndex() const;
    // At least the number of records: the count once indexed, else the number of line ends plus one.
    std::size_t RecordCapacity() const;
    template <class OnCell, class OnRecord> void SplitRecords(OnCell&& cell, OnRecord&& record) const;

    std::string text_;
    char splitChar_;
    std::unordered_map<std::string, int> m_ColumnNameIndexMap;
    std::vector<std::string> columnNames_;
    std::uint32_t dataStart_ = 0; // where the line after the header starts; 0 when there is none
    mutable bool indexed_ = false;
    mutable std::vector<std::uint32_t> cells_;
    mutable std::vector<Record> records_;
};

} // namespace Game
