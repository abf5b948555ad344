/*
 * Construction reads the header line into a map from column name to position and finds where the
 * data starts. Rows can then be called repeatedly, since it only reads that state. It hands Fill a
 * factory for typed objects, so Fill itself works only with a record description and untyped row
 * pointers. Offsets are 32-bit, so the text must stay below 4 GiB.
 */
#pragma once

// The design-table row road before column plans, kept as the baseline of bench_table_reader: the table copies its
// text, counts its marks to reserve the rows, then splits each record (the reader's scan, table_text) into a
// reused vector of cell starts and fills the row cell by cell, every bound cell through its field's address
// function and the reader's setter for the field's kind (table_text::SetterFor, chosen once per column).

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "content/DataTable.h"
#include "content/TableText.h"
#include "engine/reflect/Reflect.h"

namespace bench_support {

class RowsByCellSetters {
public:
    explicit RowsByCellSetters(std::string text) : text_(std::move(text)) { ReadHeader(); }

    template <class T> std::vector<std::shared_ptr<T>> Rows() const {
        std::vector<std::shared_ptr<T>> rows;
        if (dataStart_ != 0) {
            const auto size = static_cast<std::uint32_t>(text_.size());
            // One more than the line ends, for a last record that has none; blank lines only make
            // the reservation larger than needed.
            rows.reserve(Game::table_text::CountMarks(text_.data(), dataStart_, size, ',').lineEnds + 1);
        }
        // The returned pointer is to the object, not to its slot in the vector, so growth of the
        // vector cannot invalidate it.
        Fill(eng::reflect::RecordOf<T>(), [&rows]() -> void* {
            rows.push_back(std::make_shared<T>());
            return rows.back().get();
        });
        return rows;
    }

private:
    struct Binding {
        std::size_t column;
        const eng::reflect::FieldDesc* field;
        Game::table_text::CellSetter set;
    };

    // A repeated name keeps its last column. In "ID,Lv\r\n7,3" the scan stops at offset 5, so
    // dataStart_ is 6, the '\n', which Fill passes over as an empty line.
    void ReadHeader() {
        std::size_t at = 0;
        std::size_t cell = 0;
        int index = 0;
        auto add = [&](std::size_t from, std::size_t to) {
            const std::string_view name = Game::table_text::Trim(std::string_view(text_).substr(from, to - from));
            columns_.insert_or_assign(std::string(name), index++);
        };
        for (; at < text_.size() && text_[at] != '\n' && text_[at] != '\r'; ++at) {
            if (text_[at] == ',') {
                add(cell, at);
                cell = at + 1;
            }
        }
        add(cell, at);
        // Zero means that no line end follows the header, hence no data; a real start is at least
        // 1.
        dataStart_ = at < text_.size() ? static_cast<std::uint32_t>(at + 1) : 0;
    }

    void Fill(const eng::reflect::RecordDesc& record, eng::reflect::FunctionRef<void*()> create) const {
        std::vector<Binding> bindings;
        for (const auto& [name, column] : columns_) {
            const eng::reflect::FieldDesc* field = record.Find(name);
            if (field == nullptr || field->NotMapped()) continue;
            if (const auto set = Game::table_text::SetterFor(field->type->kind))
                bindings.push_back({static_cast<std::size_t>(column), field, set});
        }
        // The map has no order, and the early break in the fill loop needs ascending columns.
        std::sort(bindings.begin(), bindings.end(),
                  [](const Binding& a, const Binding& b) { return a.column < b.column; });
        if (dataStart_ == 0) return;

        const char* const base = text_.data();
        std::vector<std::uint32_t> starts;
        auto fill = [&](std::uint32_t lineEnd) {
            void* row = create();
            for (const Binding& b : bindings) {
                // A short record ends here, and its remaining fields keep their initial values.
                if (b.column >= starts.size()) break;
                const std::uint32_t start = starts[b.column];
                // The next start lies one past the comma, so stepping back one excludes it.
                const std::uint32_t stop = b.column + 1 < starts.size() ? starts[b.column + 1] - 1 : lineEnd;
                const std::string_view cell(base + start, stop - start);
                if (cell.empty() || cell == "0") continue;
                b.set(*b.field->type, b.field->Address(row), cell);
            }
            starts.clear();
        };
        std::uint32_t lineStart = dataStart_;
        bool open = false;
        const auto size = static_cast<std::uint32_t>(text_.size());
        Game::table_text::ForEachMark(base, lineStart, size, ',', [&](std::uint32_t at) {
            if (base[at] == '\n' || base[at] == '\r') {
                // Blank lines and the second half of "\r\n" make no row.
                if (at > lineStart) {
                    if (!open) starts.push_back(lineStart);
                    fill(at);
                }
                open = false;
                lineStart = at + 1;
                return;
            }
            // The first comma also records the line's own start: "7,3" at offset 7 gives starts 7
            // and 9.
            if (!open) {
                starts.push_back(lineStart);
                open = true;
            }
            starts.push_back(at + 1);
        });
        // The last record may end with the text instead of a line end.
        if (lineStart < size) {
            if (!open) starts.push_back(lineStart);
            fill(size);
        }
    }

    std::string text_;
    std::unordered_map<std::string, int> columns_;
    std::uint32_t dataStart_ = 0;
};

} // namespace bench_support
