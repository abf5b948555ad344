// UPK packs through UpkExtractHelper: the index is read and checked, then the pack is unpacked into a sandbox
// folder. An index that is accepted must lie inside the pack with safe paths and distinct ids; unpacking must
// write nothing outside the output folder and every accepted entry must come out with its size.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>

#include "content/LZMAProgress.h"
#include "content/UpkExtractHelper.h"
#include "support/FuzzSandbox.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gc_fuzz::QuietLogs();
    static gc_fuzz::Sandbox sandbox("upk");
    sandbox.Reset();
    const std::string packPath = sandbox.WriteInput("patch.upk", {data, size});

    const auto index = Game::UpkExtractHelper::ReadIndex(packPath);
    if (index) {
        std::set<std::int32_t> ids;
        for (const auto& info : *index) {
            GC_FUZZ_CHECK(info.m_StartPos >= 0 && info.m_Size >= 0);
            GC_FUZZ_CHECK(static_cast<std::uint64_t>(info.m_StartPos) + static_cast<std::uint64_t>(info.m_Size) <=
                          size);
            GC_FUZZ_CHECK(static_cast<std::size_t>(info.m_PathLength) == info.m_Path.size());
            GC_FUZZ_CHECK(Game::UpkExtractHelper::SafeOutputPath(sandbox.Target().string(), info.m_Path));
            GC_FUZZ_CHECK(ids.insert(info.m_id).second);
        }
    }
    const Game::LZMAProgress progress(
        [](std::int64_t total, std::int64_t processed) { GC_FUZZ_CHECK(processed >= 0 && processed <= total); });
    const bool ok = Game::UpkExtractHelper::ExtractUPK(packPath, sandbox.Target().string(), progress);
    sandbox.Check();
    if (ok) {
        GC_FUZZ_CHECK(index.has_value());
        // A later entry of the same path replaces an earlier one, so only the last of each path is compared.
        std::set<std::string> seen;
        for (auto it = index->rbegin(); it != index->rend(); ++it) {
            const auto output = Game::UpkExtractHelper::SafeOutputPath(sandbox.Target().string(), it->m_Path);
            if (!seen.insert(output->lexically_normal().string()).second) continue;
            std::error_code ec;
            if (std::filesystem::is_regular_file(*output, ec))
                GC_FUZZ_CHECK(std::filesystem::file_size(*output, ec) == static_cast<std::uintmax_t>(it->m_Size));
        }
    }
    return 0;
}
