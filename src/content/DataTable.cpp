#include "content/DataTable.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <bit>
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

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// A plain decimal ("12.5", "-0.25", "3e2") as the nearest float, without the library call. With at most 2^53 in
// the digits and a power of ten up to 22, one double operation rounds the exact value once; rounding that double
// to float gives the float nearest the exact value unless the double lies exactly halfway between two floats,
// which is left to std::from_chars, as is everything else (more digits, other forms).
bool ParsePlainFloat(std::string_view s, float& out) {
    static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const char* p = s.data();
    const char* const end = p + s.size();
    const bool negative = p != end && *p == '-';
    if (negative) {
        ++p;
    }
    std::uint64_t digits = 0;
    int significant = 0;
    int exponent = 0;
    bool any = false;
    auto take = [&](char c) {
        any = true;
        if (digits == 0 && c == '0') {
            return true;
        }
        if (++significant > 16) {
            return false;
        }
        digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
        return true;
    };
    for (; p != end && *p >= '0' && *p <= '9'; ++p) {
        if (!take(*p)) {
            return false;
        }
    }
    if (p != end && *p == '.') {
        for (++p; p != end && *p >= '0' && *p <= '9'; ++p) {
            if (!take(*p)) {
                return false;
            }
            --exponent;
        }
    }
    if (!any) {
        return false;
    }
    if (p != end && (*p == 'e' || *p == 'E')) {
        ++p;
        const bool down = p != end && *p == '-';
        if (p != end && (*p == '-' || *p == '+')) {
            ++p;
        }
        if (p == end) {
            return false;
        }
        int e = 0;
        for (; p != end && *p >= '0' && *p <= '9'; ++p) {
            if ((e = e * 10 + (*p - '0')) > 1000) {
                return false;
            }
        }
        exponent += down ? -e : e;
    }
    if (p != end) {
        return false;
    }
    if (digits == 0) {
        out = negative ? -0.0f : 0.0f;
        return true;
    }
    if (exponent < -22 || exponent > 22) {
        return false;
    }
    const double d = exponent >= 0 ? static_cast<double>(digits) * kPow10[exponent]
                                   : static_cast<double>(digits) / kPow10[-exponent];
    const auto f = static_cast<float>(d);
    if (static_cast<double>(f) != d) {
        const float next = std::nextafter(f, static_cast<double>(f) < d ? HUGE_VALF : -HUGE_VALF);
        if ((static_cast<double>(f) + static_cast<double>(next)) / 2 == d) {
            return false;
        }
    }
    out = negative ? -f : f;
    return true;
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
    if constexpr (std::is_same_v<N, float>) {
        if (ParsePlainFloat(s, value)) {
            out = value;
            return true;
        }
    }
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

bool SetText(const eng::reflect::TypeDesc&, void* address, std::string_view cell) {
    static_cast<std::string*>(address)->assign(cell);
    return true;
}

bool SetOptionalText(const eng::reflect::TypeDesc&, void* address, std::string_view cell) {
    static_cast<std::optional<std::string>*>(address)->emplace(cell);
    return true;
}

template <class N> bool SetNumber(const eng::reflect::TypeDesc&, void* address, std::string_view cell) {
    return ParseNumber(cell, *static_cast<N*>(address));
}

bool SetBool(const eng::reflect::TypeDesc&, void* address, std::string_view cell) {
    *static_cast<bool*>(address) = IsTrueText(cell);
    return true;
}

bool SetEnum(const eng::reflect::TypeDesc& type, void* address, std::string_view cell) {
    std::int64_t value = 0;
    if (type.enumeration == nullptr || !type.enumeration->Parse(cell, true, value) || !type.enumeration->Fits(value)) {
        return false;
    }
    type.enumeration->set(address, value);
    return true;
}

// Calls visit(position) for every separator, LF and CR in [from, to), in order. Sixteen bytes are compared at
// once where the processor has the instructions (every x86-64 has).
template <class Visit>
void ForEachMark(const char* base, std::uint32_t from, std::uint32_t to, char sep, Visit&& visit) {
    std::uint32_t at = from;
#if defined(__SSE2__)
    const __m128i sepBytes = _mm_set1_epi8(sep);
    const __m128i lfBytes = _mm_set1_epi8('\n');
    const __m128i crBytes = _mm_set1_epi8('\r');
    for (; at <= to && to - at >= 32; at += 32) {
        const __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(base + at));
        const __m128i hi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(base + at + 16));
        const auto marks = [&](__m128i v) {
            const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, sepBytes), _mm_cmpeq_epi8(v, lfBytes)),
                                             _mm_cmpeq_epi8(v, crBytes));
            return static_cast<std::uint32_t>(_mm_movemask_epi8(hit));
        };
        std::uint32_t mask = marks(lo) | (marks(hi) << 16);
        while (mask != 0) {
            visit(at + static_cast<std::uint32_t>(std::countr_zero(mask)));
            mask &= mask - 1;
        }
    }
#endif
    for (; at < to; ++at) {
        const char c = base[at];
        if (c == sep || c == '\n' || c == '\r') visit(at);
    }
}

// How many line ends (LF, CR) and separators [from, to) holds, to size the index before it is filled.
struct MarkCount {
    std::size_t lineEnds = 0;
    std::size_t separators = 0;
};

MarkCount CountMarks(const char* base, std::uint32_t from, std::uint32_t to, char sep) {
    MarkCount count;
    std::uint32_t at = from;
#if defined(__SSE2__)
    const __m128i sepBytes = _mm_set1_epi8(sep);
    const __m128i lfBytes = _mm_set1_epi8('\n');
    const __m128i crBytes = _mm_set1_epi8('\r');
    const __m128i zero = _mm_setzero_si128();
    // Per-byte counters (a match compares as -1), summed before they can wrap.
    __m128i ends = zero;
    __m128i seps = zero;
    int pending = 0;
    auto flush = [&] {
        const __m128i e = _mm_sad_epu8(ends, zero);
        const __m128i p = _mm_sad_epu8(seps, zero);
        count.lineEnds += static_cast<std::size_t>(_mm_cvtsi128_si32(e) + _mm_extract_epi16(e, 4));
        count.separators += static_cast<std::size_t>(_mm_cvtsi128_si32(p) + _mm_extract_epi16(p, 4));
        ends = seps = zero;
        pending = 0;
    };
    for (; at <= to && to - at >= 16; at += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(base + at));
        const __m128i end = _mm_or_si128(_mm_cmpeq_epi8(v, lfBytes), _mm_cmpeq_epi8(v, crBytes));
        ends = _mm_sub_epi8(ends, end);
        seps = _mm_sub_epi8(seps, _mm_andnot_si128(end, _mm_cmpeq_epi8(v, sepBytes)));
        if (++pending == 255) {
            flush();
        }
    }
    flush();
#endif
    for (; at < to; ++at) {
        const char c = base[at];
        if (c == '\n' || c == '\r') {
            ++count.lineEnds;
        } else if (c == sep) {
            ++count.separators;
        }
    }
    return count;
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

DataTable::CellSetter DataTable::SetterFor(Kind kind) {
    switch (kind) {
    case Kind::String:
        return &SetText;
    case Kind::OptionalString:
        return &SetOptionalText;
    case Kind::Int32:
        return &SetNumber<std::int32_t>;
    case Kind::Int64:
        return &SetNumber<std::int64_t>;
    case Kind::Float:
        return &SetNumber<float>;
    case Kind::Bool:
        return &SetBool;
    case Kind::Enum:
        return &SetEnum;
    default:
        return nullptr;
    }
}

bool DataTable::SetCell(const eng::reflect::TypeDesc& type, void* address, std::string_view cell) {
    const CellSetter set = SetterFor(type.kind);
    return set != nullptr && set(type, address, cell);
}

void DataTable::FillRows(const eng::reflect::RecordDesc& record, eng::reflect::FunctionRef<void*()> create) const {
    struct Binding {
        std::size_t column;
        const eng::reflect::FieldDesc* field;
        CellSetter set;
    };
    // The binding is worked out once per table, in column order.
    std::vector<Binding> bindings;
    for (const auto& [name, column] : m_ColumnNameIndexMap) {
        const eng::reflect::FieldDesc* field = record.Find(name);
        if (field == nullptr || field->NotMapped()) {
            continue;
        }
        if (const CellSetter set = SetterFor(field->type->kind)) {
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
