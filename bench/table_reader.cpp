// Design-table reader throughput: the demo tables and a generated 50 MB table, beside a plain split-on-comma
// baseline over the same text. Bytes per second are reported by Google Benchmark (bytes_per_second).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "content/DataTable.h"
#include "engine/base/FileUtil.h"
#include "engine/base/Folders.h"
#include "engine/reflect/Reflect.h"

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

const std::string& GeneratedTable() {
    static const std::string text = [] {
        std::mt19937 rng(42);
        std::string t = "ID,Name,Level,Rate,Exp,Enabled,Items,Unused\r\n";
        t.reserve(52u * 1024 * 1024);
        for (int i = 0; t.size() < 50u * 1024 * 1024; ++i) {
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
        Game::DataTable table{text};
        auto rows = table.CreateDataObjectByTable<bench_rows::GeneratedRow>();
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
BENCHMARK(BM_DemoTables)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
