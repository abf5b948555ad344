// "LZMAList.txt" of a many-LZMA patch through GamePatchHelper's unpacking routine, stepped by hand. The list
// names compressed files of the temporary folder and where their contents go; the folder holds a sound "a.lzma"
// and a damaged "bad.lzma". The routine must end with either the final report or the failure callback, and
// write nothing outside the output folder.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "content/GamePatchHelper.h"
#include "content/LZMAHelper.h"
#include "engine/routine/Routine.h"
#include "support/FuzzSandbox.h"
#include "support/FuzzSupport.h"

namespace {

// A sound LZMA file of a short text, made once with the client's own encoder.
const std::string& SoundLzma(const gc_fuzz::Sandbox& sandbox) {
    static const std::string bytes = [&] {
        const auto plain = sandbox.Inputs().parent_path() / (sandbox.Inputs().filename().string() + "_plain.txt");
        const auto packed = plain.string() + ".lzma";
        std::ofstream(plain) << "the unpacked contents\n";
        Game::LZMAHelper::CreateLZMA(plain.string(), packed, {});
        std::ifstream in(packed, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::error_code ec;
        std::filesystem::remove(plain, ec);
        std::filesystem::remove(packed, ec);
        GC_FUZZ_CHECK(text.size() > Game::LZMAHelper::HeaderSize);
        return text;
    }();
    return bytes;
}

void Write(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gc_fuzz::QuietLogs();
    static gc_fuzz::Sandbox sandbox("lzma_list");
    const std::string& sound = SoundLzma(sandbox);
    sandbox.Reset();
    const auto temp = sandbox.Target() / "temp";
    std::error_code ec;
    std::filesystem::create_directories(temp, ec);
    Write(temp / Game::GamePatchHelper::LZMAListName, {reinterpret_cast<const char*>(data), size});
    Write(temp / "a.lzma", sound);
    Write(temp / "bad.lzma", sound.substr(0, sound.size() / 2));

    int finals = 0;
    int failures = 0;
    eng::Routine routine = Game::GamePatchHelper::CoExtractPatchByManyLZMA(
        (sandbox.Inputs() / "missing.zip").string(), sandbox.Target().string(),
        [&finals](float p) {
            if (p >= 1) ++finals;
        },
        [&failures](const std::string&) { ++failures; });
    while (routine.Step()) {
    }
    GC_FUZZ_CHECK(!routine.Error());
    GC_FUZZ_CHECK(finals + failures == 1);
    if (finals == 1) GC_FUZZ_CHECK(!std::filesystem::exists(temp, ec));
    sandbox.Check();
    return 0;
}
