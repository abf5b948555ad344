#include "content/DataTable.h"

#include "content/TableText.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Game {

namespace {

using eng::reflect::Kind;
using table_text::CountMarks;
using table_text::ForEachMark;
using table_text::MarkCount;
using table_text::ParseNumber;
using table_text::SetterFor;
using table_text::Trim;

} // namespace

DataTable::DataTable(std::string text, char splitChar) : text_(std::move(text)), splitChar_(splitChar) {
    Parse();
}

void DataTable::Parse() {
    const char* p = text_.data();
    const char* const end = p + text_.size();
    const char sep = splitChar_;
    if (p == end) {
        return;
    }
    if (text_.size() >= std::numeric_limits<std::uint32_t>::max()) {
        eng::log::Error("design table of {} bytes refused: tables are limited to 4 GiB", text_.size());
        return;
    }

    // Header: every cell trimmed; a later cell of the same name replaces the earlier index.
    {
        const char* cell = p;
        int index = 0;
        auto addColumn = [&](const char* from, const char* to) {
            std::string name(Trim(std::string_view(from, static_cast<std::size_t>(to - from))));
            m_ColumnNameIndexMap.insert_or_assign(name, index++);
            columnNames_.push_back(std::move(name));
        };
        while (p != end && *p != '\n' && *p != '\r') {
            if (*p == sep) {
                addColumn(cell, p);
                cell = p + 1;
            }
            ++p;
        }
        addColumn(cell, p);
    }

    if (p != end) {
        dataStart_ = static_cast<std::uint32_t>(p - text_.data()) + 1;
    }
}

// Every line end (LF or CR) closes a line; a CR LF pair and blank lines leave empty lines, which are skipped, so
// each line end can be taken alone. A record's cells start at its line's start and after each separator in it:
// cell(start) is called for each, then record(lineEnd).
template <class OnCell, class OnRecord>
void DataTable::SplitRecords(OnCell&& cell, OnRecord&& record) const {
    const char* const base = text_.data();
    const auto size = static_cast<std::uint32_t>(text_.size());
    if (dataStart_ == 0 || dataStart_ > size) {
        return;
    }
    std::uint32_t lineStart = dataStart_;
    bool open = false; // the line's first cell is out
    ForEachMark(base, lineStart, size, splitChar_, [&](std::uint32_t at) {
        if (base[at] == '\n' || base[at] == '\r') {
            if (at > lineStart) {
                if (!open) {
                    cell(lineStart);
                }
                record(at);
            }
            open = false;
            lineStart = at + 1;
            return;
        }
        if (!open) {
            cell(lineStart);
            open = true;
        }
        cell(at + 1);
    });
    if (lineStart < size) {
        if (!open) {
            cell(lineStart);
        }
        record(size);
    }
}

void DataTable::EnsureIndex() const {
    if (indexed_) {
        return;
    }
    indexed_ = true;
    if (dataStart_ != 0) {
        // Every record has one cell more than its separators, and there are no more records than line ends + 1.
        const MarkCount count =
            CountMarks(text_.data(), dataStart_, static_cast<std::uint32_t>(text_.size()), splitChar_);
        cells_.reserve(count.separators + count.lineEnds + 1);
        records_.reserve(count.lineEnds + 1);
    }
    std::uint32_t first = 0;
    SplitRecords([this](std::uint32_t start) { cells_.push_back(start); },
                 [this, &first](std::uint32_t lineEnd) {
                     const auto count = static_cast<std::uint32_t>(cells_.size());
                     records_.push_back({first, count - first, lineEnd});
                     first = count;
                 });
}

std::size_t DataTable::RecordCapacity() const {
    if (indexed_ || dataStart_ == 0) {
        return records_.size();
    }
    return CountMarks(text_.data(), dataStart_, static_cast<std::uint32_t>(text_.size()), splitChar_).lineEnds + 1;
}

int DataTable::RecordCount() const {
    EnsureIndex();
    return static_cast<int>(records_.size());
}

int DataTable::ColumnIndex(std::string_view name) const {
    const auto it = m_ColumnNameIndexMap.find(std::string(name));
    return it == m_ColumnNameIndexMap.end() ? -1 : it->second;
}

std::optional<std::string_view> DataTable::ColumnName(int columnIndex) const {
    if (columnIndex < 0 || columnIndex >= ColumnCount()) {
        return std::nullopt;
    }
    return std::string_view(columnNames_[static_cast<std::size_t>(columnIndex)]);
}

std::optional<std::string_view> DataTable::GetDataByIndex(int rowIndex, int columnIndex) const {
    if (rowIndex < 0 || rowIndex >= RecordCount() || columnIndex < 0) {
        return std::nullopt;
    }
    const Record& r = records_[static_cast<std::size_t>(rowIndex)];
    if (static_cast<std::size_t>(columnIndex) >= r.cellCount) {
        return std::nullopt;
    }
    return CellOf(&cells_[r.firstCell], r.cellCount, r.lineEnd, static_cast<std::size_t>(columnIndex));
}

std::optional<std::string_view> DataTable::GetData(int rowIndex, std::string_view columnName) const {
    const int column = ColumnIndex(columnName);
    if (column < 0) {
        return std::nullopt;
    }
    return GetDataByIndex(rowIndex, column);
}

int DataTable::GetIntDataByIndex(int rowIndex, int columnIndex) const {
    int value = 0;
    if (auto cell = GetDataByIndex(rowIndex, columnIndex)) {
        ParseNumber(*cell, value);
    }
    return value;
}

int DataTable::GetIntData(int rowIndex, std::string_view columnName) const {
    return GetIntDataByIndex(rowIndex, ColumnIndex(columnName));
}

float DataTable::GetFloatDataByIndex(int rowIndex, int columnIndex) const {
    float value = 0;
    if (auto cell = GetDataByIndex(rowIndex, columnIndex)) {
        ParseNumber(*cell, value);
    }
    return value;
}

float DataTable::GetFloatData(int rowIndex, std::string_view columnName) const {
    return GetFloatDataByIndex(rowIndex, ColumnIndex(columnName));
}

bool DataTable::SetCell(const eng::reflect::TypeDesc& type, void* address, std::string_view cell) {
    const table_text::CellSetter set = SetterFor(type.kind);
    return set != nullptr && set(type, address, cell);
}

void DataTable::FillRows(const eng::reflect::RecordDesc& record, eng::reflect::FunctionRef<void*()> create) const {
    struct Binding {
        std::size_t column;
        const eng::reflect::FieldDesc* field;
        table_text::CellSetter set;
    };
    // The binding is worked out once per table, in column order.
    std::vector<Binding> bindings;
    for (const auto& [name, column] : m_ColumnNameIndexMap) {
        const eng::reflect::FieldDesc* field = record.Find(name);
        if (field == nullptr || field->NotMapped()) {
            continue;
        }
        if (const table_text::CellSetter set = SetterFor(field->type->kind)) {
            bindings.push_back({static_cast<std::size_t>(column), field, set});
        }
    }
    std::sort(bindings.begin(), bindings.end(), [](const Binding& a, const Binding& b) { return a.column < b.column; });

    // One row from one record's cells: each bound cell is read where it stands in the text; only a text field
    // takes a copy.
    auto fill = [&](const std::uint32_t* starts, std::size_t cellCount, std::uint32_t lineEnd) {
        void* row = create();
        for (const Binding& b : bindings) {
            if (b.column >= cellCount) {
                break;
            }
            const std::string_view cell = CellOf(starts, cellCount, lineEnd, b.column);
            if (cell.empty() || cell == "0") {
                continue;
            }
            b.set(*b.field->type, b.field->Address(row), cell);
        }
    };
    if (indexed_) {
        for (const Record& r : records_) {
            fill(&cells_[r.firstCell], r.cellCount, r.lineEnd);
        }
        return;
    }
    // Not indexed yet: the records are split and filled in one pass, without keeping their cells.
    std::vector<std::uint32_t> starts;
    SplitRecords([&starts](std::uint32_t start) { starts.push_back(start); },
                 [&](std::uint32_t lineEnd) {
                     fill(starts.data(), starts.size(), lineEnd);
                     starts.clear();
                 });
}

std::vector<std::optional<std::string>> DataTable::HandMadeSplit(std::string_view line, char splitChar,
                                                                 int columnCount) {
    std::vector<std::optional<std::string>> result(static_cast<std::size_t>(columnCount > 0 ? columnCount : 0));
    std::size_t next = 0;
    std::string buffer;
    auto store = [&] {
        if (next < result.size()) {
            result[next] = buffer;
        }
        ++next;
        buffer.clear();
    };
    for (char c : line) {
        if (c == splitChar) {
            store();
        } else {
            buffer.push_back(c);
        }
    }
    store();
    return result;
}

std::vector<std::string> DataTable::SplitList(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const auto at = text.find(separator, start);
        parts.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

} // namespace Game
