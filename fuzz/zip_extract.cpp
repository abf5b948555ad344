// Zip archives from a patch server through ZipControl's extraction into a sandbox folder. Nothing may be written
// outside the output folder: not through ".." parts (the sandbox sees those), not through absolute names (each
// absolute name the archive holds must not appear on disk), and no link may be created. The extraction must end
// with either done or failed set.

#include <zip.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "content/ZipControl.h"
#include "support/FuzzSandbox.h"
#include "support/FuzzSupport.h"

namespace {

// The absolute names of the archive's entries that do not exist yet ('\' read as '/', as the extraction does).
std::vector<std::filesystem::path> NewAbsoluteNames(const std::string& zipPath) {
    std::vector<std::filesystem::path> names;
    int code = 0;
    zip_t* archive = zip_open(zipPath.c_str(), ZIP_RDONLY, &code);
    if (!archive) return names;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count && i < 4096; ++i) {
        const char* raw = zip_get_name(archive, static_cast<zip_uint64_t>(i), 0);
        if (!raw) continue;
        std::string name = raw;
        for (char& c : name)
            if (c == '\\') c = '/';
        if (name.empty() || name.front() != '/') continue;
        std::error_code ec;
        const std::filesystem::path path = std::filesystem::path(name).lexically_normal();
        if (!std::filesystem::exists(path, ec) && !ec) names.push_back(path);
    }
    zip_discard(archive);
    return names;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gc_fuzz::QuietLogs();
    static gc_fuzz::Sandbox sandbox("zip");
    sandbox.Reset();
    const std::string zipPath = sandbox.WriteInput("patch.zip", {data, size});
    const auto absolute = NewAbsoluteNames(zipPath);

    // On this thread: a worker thread per input, and waiting for it on a loaded machine, cost more than the rest.
    Game::ZipControl::ExtractZipHere(zipPath, sandbox.Target().string());
    GC_FUZZ_CHECK(Game::ZipControl::ExtractZipIsDone != Game::ZipControl::ExtractZipIsFailed);
    if (Game::ZipControl::ExtractZipIsDone) GC_FUZZ_CHECK(Game::ZipControl::ExtractZipProgress == 100.0f);
    sandbox.Check();
    for (const auto& path : absolute) {
        std::error_code ec;
        const bool written = std::filesystem::exists(path, ec);
        if (written) std::filesystem::remove(path, ec);
        GC_FUZZ_CHECK(!written);
    }
    return 0;
}
