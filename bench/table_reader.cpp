// Design-table reader throughput: the demo tables and a generated 50 MB table, beside a plain split-on-comma
// baseline over the same text. Bytes per second are reported by Google Benchmark (bytes_per_second).
// BM_DataTableRows is the row road of the table loaders: the text read in place (DataTable::View), each bound cell
// converted by its column's plan as its end is found, the rows made in one block. Two earlier row roads are kept as
// baselines, both copying the text as the loaders did: BM_RowsAsBefore (every line and cell found with memchr into a
// cell index, then the rows converted from it) and BM_RowsByCellSetters (every bound cell set through its field's
// address function and a setter per kind, one allocation per row; support/RowsByCellSetters.h). The run ends with the
// ratios of the roads. GC_BENCH_TABLE_MB sets the generated table's size in MiB (default 50), for profiling runs.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "content/DataTable.h"
#include "engine/base/FileUtil.h"
#include "engine/base/Folders.h"
#include "engine/reflect/Reflect.h"
#include "support/Ratios.h"
#include "support/RowsByCellSetters.h"

namespace bench_rows {

struct GeneratedRow {
    std::string ID;
    std::string Name;
    int Level = 0;
    float Rate = 0;
    std::int64_t Exp = 0;
    bool Enabled = false;
    std::string Items;
};
ENG_RECORD(GeneratedRow, ENG_FIELD(ID), ENG_FIELD(Name), ENG_FIELD(Level), ENG_FIELD(Rate), ENG_FIELD(Exp),
           ENG_FIELD(Enabled), ENG_FIELD(Items))

} // namespace bench_rows

namespace {

std::size_t GeneratedTableBytes() {
    const char* mb = std::getenv("GC_BENCH_TABLE_MB");
    const long value = mb != nullptr ? std::strtol(mb, nullptr, 10) : 0;
    return (value > 0 && value <= 2048 ? static_cast<std::size_t>(value) : 50u) * 1024 * 1024;
}

const std::string& GeneratedTable() {
    static const std::string text = [] {
        const std::size_t bytes = GeneratedTableBytes();
        std::mt19937 rng(42);
        std::string t = "ID,Name,Level,Rate,Exp,Enabled,Items,Unused\r\n";
        t.reserve(bytes + bytes / 16);
        for (int i = 0; t.size() < bytes; ++i) {
            t += std::to_string(100000 + i) + ",Name_" + std::to_string(rng() % 100000) + "," +
                 std::to_string(rng() % 100) + "," + std::to_string((rng() % 1000) / 7.0) + "," +
                 std::to_string(rng()) + "," + (i % 3 == 0 ? "true" : "0") + ",1001-1002-" +
                 std::to_string(rng() % 9999) + ",x\r\n";
        }
        return t;
    }();
    return text;
}

const std::vector<std::string>& DemoTables() {
    static const std::vector<std::string> tables = [] {
        std::vector<std::string> out;
        for (const auto& file : eng::FileUtil::ListFilesRecursive(eng::Folders::Resources() + "/StaticData", "*.txt")) {
            if (auto text = eng::FileUtil::ReadAllText(file)) {
                out.push_back(std::move(*text));
            }
        }
        return out;
    }();
    return tables;
}

// The baseline: split every line at every comma into owned strings, nothing else.
std::size_t SplitOnComma(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    std::size_t cells = 0;
    std::vector<std::string> row;
    while (std::getline(in, line)) {
        row.clear();
        std::size_t start = 0;
        for (std::size_t at = line.find(','); at != std::string::npos; at = line.find(',', start)) {
            row.emplace_back(line, start, at - start);
            start = at + 1;
        }
        row.emplace_back(line, start);
        cells += row.size();
    }
    return cells;
}

// A cell converted as the reader did before: numbers trimmed and read with std::from_chars (floats too).
bool SetCellAsBefore(const eng::reflect::FieldDesc& field, void* row, std::string_view cell) {
    void* at = field.Address(row);
    auto number = [&](auto& out) {
        std::string_view s = cell;
        while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
            s.remove_prefix(1);
        while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
            s.remove_suffix(1);
        if (!s.empty() && s.front() == '+') s.remove_prefix(1);
        const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
        return r.ec == std::errc() && r.ptr == s.data() + s.size();
    };
    switch (field.type->kind) {
    case eng::reflect::Kind::String:
        static_cast<std::string*>(at)->assign(cell);
        return true;
    case eng::reflect::Kind::Int32:
        return number(*static_cast<std::int32_t*>(at));
    case eng::reflect::Kind::Int64:
        return number(*static_cast<std::int64_t*>(at));
    case eng::reflect::Kind::Float:
        return number(*static_cast<float*>(at));
    case eng::reflect::Kind::Bool:
        *static_cast<bool*>(at) = cell == "1" || cell == "true" || cell == "TRUE" || cell == "True";
        return true;
    default:
        return Game::DataTable::SetCell(*field.type, at, cell);
    }
}

// The row road as it was: the text copied, its line ends and separators found with memchr into an index of cell
// starts, then one row per record, each bound cell converted as before.
std::vector<std::shared_ptr<bench_rows::GeneratedRow>> RowsAsBefore(const std::string& source) {
    const std::string text = source;
    const char* p = text.data();
    const char* const end = p + text.size();
    std::vector<std::pair<std::size_t, const eng::reflect::FieldDesc*>> bindings;
    {
        const auto& record = eng::reflect::RecordOf<bench_rows::GeneratedRow>();
        const char* cell = p;
        std::size_t column = 0;
        for (;; ++p) {
            if (p == end || *p == ',' || *p == '\n' || *p == '\r') {
                if (const auto* field = record.Find(std::string_view(cell, static_cast<std::size_t>(p - cell))))
                    bindings.emplace_back(column, field);
                ++column;
                cell = p + 1;
            }
            if (p == end || *p == '\n' || *p == '\r') break;
        }
    }
    struct Line {
        std::uint32_t first, count, end;
    };
    std::vector<std::uint32_t> cells;
    std::vector<Line> lines;
    cells.reserve(text.size() / 12);
    while (p != end) {
        p += *p == '\r' && p + 1 != end && p[1] == '\n' ? 2 : 1;
        if (p == end) break;
        const char* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
        const char* cr = static_cast<const char*>(std::memchr(p, '\r', static_cast<std::size_t>(end - p)));
        const char* eol = std::min(lf ? lf : end, cr ? cr : end);
        if (eol == p) continue;
        const auto first = static_cast<std::uint32_t>(cells.size());
        const char* cell = p;
        cells.push_back(static_cast<std::uint32_t>(cell - text.data()));
        while (const void* hit = std::memchr(cell, ',', static_cast<std::size_t>(eol - cell))) {
            cell = static_cast<const char*>(hit) + 1;
            cells.push_back(static_cast<std::uint32_t>(cell - text.data()));
        }
        lines.push_back(
            {first, static_cast<std::uint32_t>(cells.size()) - first, static_cast<std::uint32_t>(eol - text.data())});
        p = eol;
    }
    std::vector<std::shared_ptr<bench_rows::GeneratedRow>> rows;
    rows.reserve(lines.size());
    for (const Line& line : lines) {
        auto row = std::make_shared<bench_rows::GeneratedRow>();
        for (const auto& [column, field] : bindings) {
            if (column >= line.count) continue;
            const std::uint32_t start = cells[line.first + column];
            const std::uint32_t stop = column + 1 < line.count ? cells[line.first + column + 1] - 1 : line.end;
            const std::string_view cell(text.data() + start, stop - start);
            if (cell.empty() || cell == "0") continue;
            SetCellAsBefore(*field, row.get(), cell);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

void BM_SplitOnCommaBaseline(benchmark::State& state) {
    const std::string& text = GeneratedTable();
    for (auto _ : state) {
        benchmark::DoNotOptimize(SplitOnComma(text));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}

void BM_DataTableParse(benchmark::State& state) {
    const std::string& text = GeneratedTable();
    for (auto _ : state) {
        Game::DataTable table{text};
        benchmark::DoNotOptimize(table.RecordCount());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}

void BM_DataTableRows(benchmark::State& state) {
    const std::string& text = GeneratedTable();
    for (auto _ : state) {
        const auto table = Game::DataTable::View(text);
        auto rows = table.CreateDataObjectByTable<bench_rows::GeneratedRow>();
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}

void BM_RowsAsBefore(benchmark::State& state) {
    const std::string& text = GeneratedTable();
    for (auto _ : state) {
        auto rows = RowsAsBefore(text);
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}

void BM_RowsByCellSetters(benchmark::State& state) {
    const std::string& text = GeneratedTable();
    for (auto _ : state) {
        const bench_support::RowsByCellSetters table{text};
        auto rows = table.Rows<bench_rows::GeneratedRow>();
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}

void BM_DemoTables(benchmark::State& state) {
    const auto& tables = DemoTables();
    std::int64_t bytes = 0;
    for (const auto& t : tables) {
        bytes += static_cast<std::int64_t>(t.size());
    }
    for (auto _ : state) {
        for (const auto& t : tables) {
            Game::DataTable table{t};
            benchmark::DoNotOptimize(table.RecordCount());
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * bytes);
    state.counters["tables"] = static_cast<double>(tables.size());
}

} // namespace

BENCHMARK(BM_SplitOnCommaBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DataTableParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DataTableRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RowsAsBefore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RowsByCellSetters)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DemoTables)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return bench_support::RunWithRatios(argc, argv,
                                        {{"table text to rows", "BM_RowsByCellSetters", "BM_DataTableRows"},
                                         {"rows against the memchr road", "BM_RowsAsBefore", "BM_DataTableRows"},
                                         {"split on comma to rows", "BM_SplitOnCommaBaseline", "BM_DataTableRows"}});
}
