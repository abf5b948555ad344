// Single-file LZMA from a patch through LZMAHelper's decoder into a sandbox folder. A decode that succeeds must
// have written exactly the declared length (when one is declared); a failed one must leave no output behind.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "content/LZMAHelper.h"
#include "content/LZMAProgress.h"
#include "support/FuzzSandbox.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gc_fuzz::QuietLogs();
    static gc_fuzz::Sandbox sandbox("lzma");
    sandbox.Reset();
    const std::string input = sandbox.WriteInput("file.lzma", {data, size});
    const std::string output = (sandbox.Target() / "sub" / "file.bin").string();

    const Game::LZMAProgress progress([](std::int64_t total, std::int64_t processed) {
        GC_FUZZ_CHECK(total > 0 && processed >= 0);
    });
    const bool ok = Game::LZMAHelper::DecompressFile(input, output, progress);
    std::error_code ec;
    if (!ok) {
        GC_FUZZ_CHECK(!std::filesystem::exists(output, ec));
    } else if (size >= Game::LZMAHelper::HeaderSize) {
        std::uint64_t declared = 0;
        for (int i = 0; i < 8; ++i)
            declared |= static_cast<std::uint64_t>(data[5 + i]) << (8 * i);
        if (declared != ~0ull) GC_FUZZ_CHECK(std::filesystem::file_size(output, ec) == declared);
    }
    sandbox.Check();
    return 0;
}
