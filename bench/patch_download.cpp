// Download and unpacking of a 200 MB patch from the loopback patch server, beside the curl tool's own download
// of the same file in the same run.
//
// At start a temporary folder gets 50 files of 4 MB of incompressible bytes (what packed assets look like),
// zipped by the patch builder's packer into a ~200 MB patch; the in-process devserver serves it from its patch
// route (HEAD and ranged GET). Each iteration fetches the whole file afresh: HttpDownload (HEAD, then GET with a
// range from 0, as the client does), `curl -s -o FILE URL` started as a child process with an argument list, and
// ZipControl unpacking the patch into an empty folder. The folder is deleted at the end.

#include "content/HttpDownload.h"
#include "content/ZipControl.h"
#include "devserver/DevServer.h"
#include "devserver/ServerSettingsHandler.h"
#include "engine/base/Log.h"

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

// The program has to declare this variable itself; posix_spawnp below takes it, so curl starts
// with the environment of this process.
extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kFiles = 50;
// 4,194,304 bytes a file; fifty of them make 209,715,200 bytes, about 209.7 MB in the decimal
// megabytes that the printed figures use.
constexpr std::size_t kFileBytes = 4 * 1024 * 1024;
constexpr const char* kPatchName = "bench-patch.zip";

// MakePatch fills this before the benchmarks run, and they then read it through Setup().
// Everything on disk lies under `root`, so removing that one folder clears up; an empty `root`
// means no folder was made.
struct PatchSetup {
    fs::path root;
    fs::path served;
    fs::path zip;
    std::int64_t zipBytes = 0;
    std::unique_ptr<devserver::DevServer> server;
    std::string url;
    std::string error;
};

// A benchmark function receives nothing but its State, so the patch is reached through this one
// object, made at the first call.
PatchSetup& Setup() {
    static PatchSetup setup;
    return setup;
}

// Bytes per second of each run of each benchmark (one a repetition), for the closing comparison.
std::map<std::string, std::vector<double>>& Rates() {
    // The keys are the names handed to Report ("HttpDownload", "curl", "unpack"), not the
    // registered benchmark names; main looks two of them up by the same spelling.
    static std::map<std::string, std::vector<double>> rates;
    return rates;
}

// The median of a benchmark's rates over its repetitions.
double MedianRate(const std::string& name) {
    // Sorting a copy leaves the stored runs in their order. at() throws for a name with no runs,
    // so callers check first. Rates of 300, 100, 200 and 400 sort to a middle pair of 200 and 300,
    // giving 250.
    std::vector<double> rates = Rates().at(name);
    std::sort(rates.begin(), rates.end());
    const std::size_t n = rates.size();
    return n % 2 ? rates[n / 2] : (rates[n / 2 - 1] + rates[n / 2]) / 2;
}

// The steps depend on each other: the files must exist before packing, the patch and its chain
// file before the server starts, and the server before its address goes into `url`. After a
// failure `root` stays set, so main can still delete what was written.
bool MakePatch(PatchSetup& s) {
    std::string pattern = (fs::temp_directory_path() / "bench-patch-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, hence the writable buffer; `root` takes the path
    // once the folder exists.
    if (!::mkdtemp(pattern.data())) {
        s.error = "cannot make a temporary folder";
        return false;
    }
    s.root = pattern;
    s.served = s.root / "served";
    const fs::path source = s.root / "source";
    fs::create_directories(s.served);
    fs::create_directories(source);

    // The fixed seed gives the same bytes on every run. The block is refilled for each file, so
    // the packer finds no repeats between files either.
    std::mt19937_64 random(20261227);
    std::vector<std::uint64_t> block(kFileBytes / sizeof(std::uint64_t));
    for (int i = 0; i < kFiles; ++i) {
        for (auto& word : block)
            word = random();
        char name[32];
        std::snprintf(name, sizeof name, "Assets/pack%02d.bundle", i);
        const fs::path file = source / name;
        // The name holds a subfolder, and opening an output stream does not create missing
        // folders.
        fs::create_directories(file.parent_path());
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the packer reads it.
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(block.data()), kFileBytes);
    }
    s.zip = s.served / kPatchName;
    if (!Game::ZipControl::CreateFastZip(source.string(), s.zip.string(), {}, {}, &s.error)) return false;
    fs::remove_all(source);
    s.zipBytes = static_cast<std::int64_t>(fs::file_size(s.zip));

    // Two entries: 1.0.1 leads to 1.0.2, whose entry names the patch. The raw string stops just
    // inside an open quote, where the file name is put in.
    std::ofstream(s.root / "chain.json")
        << R"({"List": [{"Version": "1.0.1", "NextVersion": "1.0.2", "DiffPatchFileName": ""},
                        {"Version": "1.0.2", "NextVersion": "", "DiffPatchFileName": ")"
        << kPatchName << "\"}]}";
    devserver::DevServerOptions options;
    options.resourcesFolder = s.root.string();
    options.patchVersions = {"1.0.1"};
    options.patchFolder = s.served.string();
    options.patchChainFile = (s.root / "chain.json").string();
    s.server = std::make_unique<devserver::DevServer>(std::move(options));
    if (!s.server->Start()) {
        s.error = "the devserver did not start";
        return false;
    }
    s.url = "http://" + s.server->Address() + devserver::ServerSettingsHandler::PatchFilesPath + kPatchName;
    return true;
}

void Report(benchmark::State& state, const char* name, double totalSeconds) {
    const double bytes = static_cast<double>(Setup().zipBytes) * static_cast<double>(state.iterations());
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
    // Without measured time there is no rate to divide out, and the name gets no entry in Rates.
    // Otherwise, 8 iterations of 210 MB in 4 s count as 420 MB/s.
    if (totalSeconds > 0) {
        Rates()[name].push_back(bytes / totalSeconds);
        state.counters["MB/s"] = bytes / totalSeconds / 1e6;
    }
}

// The steady clock does not jump when the system time is adjusted.
double Seconds(std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

void BM_HttpDownload(benchmark::State& state) {
    PatchSetup& s = Setup();
    const fs::path folder = s.root / "download";
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // A new object each time carries no state over from the last download. The time taken runs
        // from its construction to the end of Wait.
        Game::HttpDownload download;
        download.DownloadFile(s.url, folder.string(), kPatchName, false);
        download.Wait();
        total += Seconds(start);
        if (!download.IsDone || download.FileBytesReceived != s.zipBytes) {
            state.SkipWithError("the download did not complete");
            break;
        }
    }
    Report(state, "HttpDownload", total);
    fs::remove_all(folder);
}

void BM_CurlCommandLine(benchmark::State& state) {
    PatchSetup& s = Setup();
    const fs::path folder = s.root / "curl";
    // curl's -o does not create folders, so this one must be there first.
    fs::create_directories(folder);
    const std::string output = (folder / kPatchName).string();
    // argv below points into these strings, so the list must be complete before the pointers are
    // taken and stay unchanged while curl is started.
    std::vector<std::string> args{"curl", "-s", "-o", output, s.url};
    std::vector<char*> argv;
    for (auto& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        pid_t child = 0;
        int status = -1;
        // posix_spawnp searches PATH and returns 0 on success; waitpid is reached just for a child
        // that started. The time includes curl's own start and exit.
        const bool ran = ::posix_spawnp(&child, "curl", nullptr, nullptr, argv.data(), environ) == 0 &&
                         ::waitpid(child, &status, 0) == child;
        total += Seconds(start);
        std::error_code ec;
        // The exit code has meaning only after a normal exit, so that is tested first. With `ec`,
        // file_size does not throw on a missing file but returns its maximum value, which becomes
        // -1 here and cannot equal the patch size.
        if (!ran || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
            static_cast<std::int64_t>(fs::file_size(output, ec)) != s.zipBytes) {
            state.SkipWithError("curl did not fetch the file (is the curl tool installed?)");
            break;
        }
    }
    Report(state, "curl", total);
    fs::remove_all(folder);
}

void BM_ZipExtract(benchmark::State& state) {
    PatchSetup& s = Setup();
    const fs::path target = s.root / "unpacked";
    double total = 0;
    for (auto _ : state) {
        // Deleting the previous tree is kept out of both clocks: the library's is paused, and
        // `start` is taken afterwards.
        state.PauseTiming();
        fs::remove_all(target);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        Game::ZipControl::ExtractZip(s.zip.string(), target.string());
        Game::ZipControl::Wait();
        total += Seconds(start);
        if (!Game::ZipControl::ExtractZipIsDone) {
            state.SkipWithError("the unpacking did not complete");
            break;
        }
    }
    Report(state, "unpack", total);
    fs::remove_all(target);
}

// Each iteration moves 200 MB; a few are enough for a steady figure.
BENCHMARK(BM_HttpDownload)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(8);
// Wall time, because this process mostly waits while curl works in another one, whose CPU time
// would not show here.
BENCHMARK(BM_CurlCommandLine)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(8);
BENCHMARK(BM_ZipExtract)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(4);

} // namespace

int main(int argc, char** argv) {
    eng::log::SetLevel(eng::log::Level::Warning);
    benchmark::Initialize(&argc, argv);
    // Initialize removes the flags it knows; anything left over ends the run before the patch is
    // built.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    PatchSetup& s = Setup();
    const bool ready = MakePatch(s);
    if (ready) {
        std::printf("patch: %.1f MB at %s\n", static_cast<double>(s.zipBytes) / 1e6, s.url.c_str());
        benchmark::RunSpecifiedBenchmarks();
        // A benchmark filter can leave either one out, and MedianRate would then throw.
        if (Rates().count("HttpDownload") && Rates().count("curl")) {
            const double ours = MedianRate("HttpDownload");
            const double curl = MedianRate("curl");
            std::printf(
                "HttpDownload %.0f MB/s, curl %.0f MB/s (medians of %zu and %zu runs): %.0f %% of curl's rate\n",
                ours / 1e6, curl / 1e6, Rates().at("HttpDownload").size(), Rates().at("curl").size(),
                100.0 * ours / curl);
        }
    } else {
        std::fprintf(stderr, "the patch could not be prepared: %s\n", s.error.c_str());
    }
    benchmark::Shutdown();
    // The server is null when preparation failed before creating it. It stops before the folder it
    // serves from is deleted.
    if (s.server) s.server->Stop();
    std::error_code ec;
    if (!s.root.empty()) fs::remove_all(s.root, ec);
    return ready ? 0 : 1;
}
