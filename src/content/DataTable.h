#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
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
// A table made from a std::string keeps that string; one made with View reads the caller's text in place. Either
// way the cell views handed out live as long as the table. The cell index is built on the first cell or count
// asked for. One thread per table (also for its const members); several tables may be read on different threads
// at once.
class DataTable {
public:
    explicit DataTable(std::string text, char splitChar = ',');
    // A table over text that the caller keeps alive and unchanged for the table's whole life: nothing is copied.
    static DataTable View(std::string_view text, char splitChar = ',') { return DataTable(Viewed{}, text, splitChar); }
    // A temporary string would be gone before the table: take it with the constructor instead.
    template <class Text>
    requires std::is_same_v<Text, std::string>
    static DataTable View(Text&& text, char splitChar = ',') = delete;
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

    // Rows are made in one block per call, sized by the number of records, and each row's pointer shares the block's
    // ownership: the block lives while any of its rows is held. A block of 2 MiB or more is laid out in huge pages
    // where the system offers them, so that its fresh memory costs one page fault per 2 MiB rather than per 4 KiB.
    // The records of a short table are counted; those of a long one are estimated from samples of its text, and
    // should the estimate fall short, further rows go to blocks of an eighth of it (at least kRowsPerRun). A row
    // type that hands out shared pointers to itself (shared_from_this) is made one allocation per row instead.
    static constexpr std::size_t kRowsPerRun = 64;
    template <class T> std::vector<std::shared_ptr<T>> CreateDataObjectByTable() const {
        std::vector<std::shared_ptr<T>> rows;
        const std::size_t count = EstimateRecords();
        rows.reserve(count);
        if constexpr (requires(T & row) { row.weak_from_this(); }) {
            FillRows(eng::reflect::RecordOf<T>(), [&rows]() -> RowRun {
                rows.push_back(std::make_shared<T>());
                return {reinterpret_cast<char*>(rows.back().get()), sizeof(T), 1, true};
            });
        } else {
            // Rows are made a run at a time; those of the last run that no record filled are dropped again.
            std::vector<std::shared_ptr<RowBlock<T>>> blocks;
            std::size_t made = 0;
            const std::size_t filled = FillRows(eng::reflect::RecordOf<T>(), [&blocks, &made, count]() -> RowRun {
                if (blocks.empty() || blocks.back()->Full()) {
                    const std::size_t more = count / 8 > kRowsPerRun ? count / 8 : kRowsPerRun;
                    blocks.push_back(std::make_shared<RowBlock<T>>(blocks.empty() && count != 0 ? count : more));
                }
                RowBlock<T>& block = *blocks.back();
                const std::size_t n = block.Room() < kRowsPerRun ? block.Room() : kRowsPerRun;
                made += n;
                return {reinterpret_cast<char*>(block.AddRun(n)), sizeof(T), n,
                        n == 1 || (std::is_aggregate_v<T> && std::is_copy_constructible_v<T>)};
            });
            if (!blocks.empty()) {
                blocks.back()->DropLast(made - filled);
            }
            // Each block is held by a few owners, the rows' pointers sharing them in turn: neighbouring pointers
            // then count on different owners, so that making and releasing them do not wait on one count.
            constexpr std::size_t kOwners = 4;
            for (const auto& block : blocks) {
                std::array<std::shared_ptr<const void>, kOwners> owners;
                for (std::size_t k = 0; k < kOwners && k < block->Made(); ++k) {
                    owners[k] = std::make_shared<std::shared_ptr<RowBlock<T>>>(block);
                }
                for (std::size_t i = 0; i < block->Made(); ++i) {
                    rows.emplace_back(owners[i % kOwners], block->At(i));
                }
            }
        }
        return rows;
    }
    // The untyped form: `more` makes a run of default rows in place and returns it (every row of one call the same
    // type, `record`'s); the records fill the rows in order, and the count of rows filled is returned (the rest of
    // the last run stays default). The columns are bound to their fields once per call, as a plan of the field's
    // place in the row and the conversion of its kind; each bound cell is then written into its field straight from
    // the text (only a text field copies its cell). A table whose cells have not been indexed yet is read in one
    // pass, each cell converted as its end is found.
    struct RowRun {
        char* first = nullptr;  // the first row
        std::size_t stride = 0; // bytes from one row to the next
        std::size_t count = 0;
        bool copies = false; // every row after the first made as a copy of it (so a run of one row is)
    };
    std::size_t FillRows(const eng::reflect::RecordDesc& record, eng::reflect::FunctionRef<RowRun()> more) const;

    // A '-'-separated list cell split into its parts, empty parts kept (an empty text gives one empty part).
    static std::vector<std::string> SplitList(std::string_view text, char separator = '-');
    // Splits one line into exactly `columnCount` cells; cells after the last one filled stay none. Cells beyond
    // the column count are dropped.
    static std::vector<std::optional<std::string>> HandMadeSplit(std::string_view line, char splitChar,
                                                                 int columnCount);

    // The reader's conversion of one cell into a field (the rules above); false when nothing was stored.
    static bool SetCell(const eng::reflect::TypeDesc& type, void* address, std::string_view cell);
    // Whether a column fills fields of that kind (the converted kinds above).
    static bool ReadsKind(eng::reflect::Kind kind);

private:
    // A record's cells are kept as start offsets into the text; a cell ends one before the next cell's start, the
    // last one at the line end.
    struct Record {
        std::uint32_t firstCell;
        std::uint32_t cellCount;
        std::uint32_t lineEnd;
    };

    // Storage for up to `capacity` rows made in place, in order; destroys the rows made and frees the storage.
    template <class T> class RowBlock {
    public:
        explicit RowBlock(std::size_t capacity)
            : capacity_(capacity), rows_(static_cast<T*>(AllocateRows(capacity * sizeof(T), alignof(T)))) {}
        RowBlock(const RowBlock&) = delete;
        RowBlock& operator=(const RowBlock&) = delete;
        ~RowBlock() {
            std::destroy_n(rows_, made_);
            FreeRows(rows_, capacity_ * sizeof(T), alignof(T));
        }
        bool Full() const { return made_ == capacity_; }
        std::size_t Room() const { return capacity_ - made_; }
        std::size_t Made() const { return made_; }
        T* At(std::size_t i) const { return rows_ + i; }
        // n more rows (at most Room()), value-initialised; the first of them. A row of an aggregate type is a copy
        // of the run's first row, member by member: the same values, without clearing the whole row first, which
        // the compiler does with a block store whose start-up costs more than the row's own stores. Table rows are
        // plain values; a row type whose default would be shared by a copy (a shared pointer made by a member's
        // initialiser) declares a default constructor, and each of its rows is value-initialised on its own.
        T* AddRun(std::size_t n) {
            T* const first = rows_ + made_;
            if (n == 0) {
                return first;
            }
            ::new (static_cast<void*>(first)) T();
            ++made_;
            for (std::size_t i = 1; i < n; ++i) {
                if constexpr (std::is_aggregate_v<T> && std::is_copy_constructible_v<T>) {
                    ::new (static_cast<void*>(first + i)) T(std::as_const(*first));
                } else {
                    ::new (static_cast<void*>(first + i)) T();
                }
                ++made_;
            }
            return first;
        }
        // Destroys the last n rows made.
        void DropLast(std::size_t n) {
            std::destroy_n(rows_ + made_ - n, n);
            made_ -= n;
        }

    private:
        std::size_t capacity_;
        std::size_t made_ = 0;
        T* rows_;
    };
    static void* AllocateRows(std::size_t bytes, std::size_t alignment);
    static void FreeRows(void* rows, std::size_t bytes, std::size_t alignment);

    struct Viewed {};
    DataTable(Viewed, std::string_view text, char splitChar);

    std::string_view CellOf(const std::uint32_t* starts, std::size_t cellCount, std::uint32_t lineEnd,
                            std::size_t column) const {
        const std::uint32_t start = starts[column];
        const std::uint32_t stop = column + 1 < cellCount ? starts[column + 1] - 1 : lineEnd;
        return std::string_view(text_.data() + start, stop - start);
    }
    void Parse();
    // The cell index, built on first use: reading rows alone never needs it.
    void EnsureIndex() const;
    // The number of records: the count once indexed; else counted from the line starts, or for a long text
    // estimated from the line starts in samples spread over it.
    std::size_t EstimateRecords() const;
    template <class OnBegin, class OnCell, class OnEnd>
    void ForEachCell(OnBegin&& begin, OnCell&& cell, OnEnd&& end) const;

    std::string owned_;     // the text, when the table keeps it
    std::string_view text_; // the text read: owned_ or the caller's
    char splitChar_;
    std::unordered_map<std::string, int> m_ColumnNameIndexMap;
    std::vector<std::string> columnNames_;
    std::uint32_t dataStart_ = 0; // where the line after the header starts; 0 when there is none
    mutable bool indexed_ = false;
    mutable std::vector<std::uint32_t> cells_;
    mutable std::vector<Record> records_;
};

} // namespace Game
