#include "content/DataTable.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <charconv>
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

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && IsBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// A number cell: blanks around it and a leading '+' are accepted; the whole rest must be the number.
template <class N> bool ParseNumber(std::string_view cell, N& out) {
    std::string_view s = Trim(cell);
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (!s.empty() && s.front() == '-') {
            return false;
        }
    }
    if (s.empty()) {
        return false;
    }
    N value{};
    std::from_chars_result r;
    if constexpr (std::is_floating_point_v<N>) {
        r = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    } else {
        r = std::from_chars(s.data(), s.data() + s.size(), value, 10);
    }
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) {
        return false;
    }
    out = value;
    return true;
}

bool IsTrueText(std::string_view cell) {
    if (cell == "1") {
        return true;
    }
    if (cell.size() != 4) {
        return false;
    }
    static constexpr char kTrue[] = "TRUE";
    for (std::size_t i = 0; i < 4; ++i) {
        char c = cell[i];
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
        if (c != kTrue[i]) {
            return false;
        }
    }
    return true;
}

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

    const char* const base = text_.data();
    cells_.reserve(text_.size() / 12);
    // Line ends are found with memchr for LF and CR separately (each position kept until passed), cells with
    // memchr for the separator: the scan stays vectorised on long tables.
    const char* nextLf = nullptr;
    const char* nextCr = nullptr;
    auto lineEnd = [&](const char* from) {
        if (nextLf < from) {
            nextLf = static_cast<const char*>(std::memchr(from, '\n', static_cast<std::size_t>(end - from)));
            if (nextLf == nullptr) {
                nextLf = end;
            }
        }
        if (nextCr < from) {
            nextCr = static_cast<const char*>(std::memchr(from, '\r', static_cast<std::size_t>(end - from)));
            if (nextCr == nullptr) {
                nextCr = end;
            }
        }
        return nextLf < nextCr ? nextLf : nextCr;
    };
    while (p != end) {
        // Step over one line terminator: LF, CR LF or a lone CR.
        if (*p == '\r') {
            ++p;
            if (p != end && *p == '\n') {
                ++p;
            }
        } else {
            ++p;
        }
        if (p == end) {
            break;
        }
        const char* eol = lineEnd(p);
        if (eol == p) {
            continue; // an empty line
        }
        const auto first = static_cast<std::uint32_t>(cells_.size());
        const char* cell = p;
        cells_.push_back(static_cast<std::uint32_t>(cell - base));
        while (const void* hit = std::memchr(cell, sep, static_cast<std::size_t>(eol - cell))) {
            cell = static_cast<const char*>(hit) + 1;
            cells_.push_back(static_cast<std::uint32_t>(cell - base));
        }
        records_.push_back(
            {first, static_cast<std::uint32_t>(cells_.size()) - first, static_cast<std::uint32_t>(eol - base)});
        p = eol;
    }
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
    return Cell(r, static_cast<std::size_t>(columnIndex));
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
    switch (type.kind) {
    case Kind::String:
        static_cast<std::string*>(address)->assign(cell);
        return true;
    case Kind::OptionalString:
        static_cast<std::optional<std::string>*>(address)->emplace(cell);
        return true;
    case Kind::Int32:
        return ParseNumber(cell, *static_cast<std::int32_t*>(address));
    case Kind::Int64:
        return ParseNumber(cell, *static_cast<std::int64_t*>(address));
    case Kind::Float:
        return ParseNumber(cell, *static_cast<float*>(address));
    case Kind::Bool:
        *static_cast<bool*>(address) = IsTrueText(cell);
        return true;
    case Kind::Enum: {
        std::int64_t value = 0;
        if (type.enumeration == nullptr || !type.enumeration->Parse(cell, true, value) ||
            !type.enumeration->Fits(value)) {
            return false;
        }
        type.enumeration->set(address, value);
        return true;
    }
    default:
        return false;
    }
}

void DataTable::FillRows(const eng::reflect::RecordDesc& record, eng::reflect::FunctionRef<void*()> create) const {
    struct Binding {
        std::size_t column;
        const eng::reflect::FieldDesc* field;
    };
    // The binding is worked out once per table, in column order.
    std::vector<Binding> bindings;
    for (const auto& [name, column] : m_ColumnNameIndexMap) {
        const eng::reflect::FieldDesc* field = record.Find(name);
        if (field == nullptr || field->NotMapped()) {
            continue;
        }
        switch (field->type->kind) {
        case Kind::String:
        case Kind::OptionalString:
        case Kind::Int32:
        case Kind::Int64:
        case Kind::Float:
        case Kind::Bool:
        case Kind::Enum:
            bindings.push_back({static_cast<std::size_t>(column), field});
            break;
        default:
            break;
        }
    }
    std::sort(bindings.begin(), bindings.end(), [](const Binding& a, const Binding& b) { return a.column < b.column; });

    for (const Record& r : records_) {
        void* row = create();
        for (const Binding& b : bindings) {
            if (b.column >= r.cellCount) {
                continue;
            }
            const std::string_view cell = Cell(r, b.column);
            if (cell.empty() || cell == "0") {
                continue;
            }
            SetCell(*b.field->type, b.field->Address(row), cell);
        }
    }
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
