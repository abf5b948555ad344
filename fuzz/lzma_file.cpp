// Single-file LZMA from a patch through LZMAHelper's decoder into a sandbox folder. A decode that succeeds must
// have written exactly the declared length (when one is declared); a failed one must leave no output behind.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "content/LZMAHelper.h"
#include "content/LZMAProgress.h"
#include "support/FuzzSandbox.h"
#include "support/FuzzSupport.h"

namespace {
constexpr std::uint32_t kLowDictionary = 1u << 20;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gc_fuzz::QuietLogs();
    static gc_fuzz::Sandbox sandbox("lzma");
    sandbox.Reset();
    // The decoder allocates the whole dictionary that a header names before it decodes a byte, and the
    // sanitizer's bookkeeping of such a block (8 MiB for the encoder's own files, up to the decoder's memory limit
    // of 256 MiB for a mutated header) cost far more than the decoding itself: a dictionary above 1 MiB that the
    // decoder would accept is lowered to 1 MiB. Sizes past the memory limit stay, so the refusal is still tried;
    // a stream that reaches back further than 1 MiB fails as damaged, which it may.
    std::vector<std::uint8_t> bytes(data, data + size);
    if (bytes.size() >= 5) {
        std::uint32_t dictionary = 0;
        for (int i = 0; i < 4; ++i)
            dictionary |= static_cast<std::uint32_t>(bytes[1 + i]) << (8 * i);
        if (dictionary > kLowDictionary && dictionary <= Game::LZMAHelper::DecoderMemoryLimit)
            for (int i = 0; i < 4; ++i)
                bytes[1 + i] = static_cast<std::uint8_t>(kLowDictionary >> (8 * i));
    }
    const std::string input = sandbox.WriteInput("file.lzma", bytes);
    const std::string output = (sandbox.Target() / "sub" / "file.bin").string();

    const Game::LZMAProgress progress(
        [](std::int64_t total, std::int64_t processed) { GC_FUZZ_CHECK(total > 0 && processed >= 0); });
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
