// "Version.txt" and "LastDownload.txt" of the persistent data folder (a sandbox here): whatever a damaged or
// foreign file holds, reading gives a text no longer than the limit, the text written back reads the same, and
// the version choice accepts it. The first input byte picks the file; the rest is its content.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "content/GamePatchCheck.h"
#include "content/GamePatchControl.h"
#include "engine/base/Folders.h"
#include "support/FuzzSandbox.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gc_fuzz::QuietLogs();
    static gc_fuzz::Sandbox sandbox("version");
    sandbox.Reset();
    eng::Folders::SetPersistentData(sandbox.Target().string());
    gc_fuzz::Cursor input(data, size);
    const bool lastDownload = input.Byte() % 2 == 1;
    const std::string path =
        lastDownload ? Game::GamePatchControl::LastDownloadFilePath() : Game::GamePatchControl::VersionFilePath();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        const std::string_view bytes = input.Rest();
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    const std::string read =
        lastDownload ? Game::GamePatchControl::LastDownloadVersion() : Game::GamePatchControl::PatchVersion();
    // A UTF-16 file grows by half at most when read as UTF-8.
    GC_FUZZ_CHECK(read.size() <= Game::GamePatchControl::MaxVersionFileBytes * 3 / 2 + 3);
    if (input.Rest().size() > Game::GamePatchControl::MaxVersionFileBytes) GC_FUZZ_CHECK(read.empty());

    // Written back as the client writes it; a text that itself begins with a byte-order mark loses it on the
    // next read (the mark is not part of a version), so the round trip is checked for the others.
    if (lastDownload) {
        Game::GamePatchControl::SetLastDownloadVersion(read);
    } else {
        std::string error;
        GC_FUZZ_CHECK(Game::GamePatchControl::SavePatchVersion(read, &error));
    }
    const std::string again =
        lastDownload ? Game::GamePatchControl::LastDownloadVersion() : Game::GamePatchControl::PatchVersion();
    const std::string_view r(read);
    const bool marked =
        r.substr(0, 3) == "\xEF\xBB\xBF" || r.substr(0, 2) == "\xFF\xFE" || r.substr(0, 2) == "\xFE\xFF";
    if (!marked && read.size() <= Game::GamePatchControl::MaxVersionFileBytes) GC_FUZZ_CHECK(again == read);

    const auto choice = Game::GamePatchCheck::ChooseVersion("1.0.7", read, nullptr, true);
    GC_FUZZ_CHECK(choice.version == "1.0.7" || choice.version == read);
    GC_FUZZ_CHECK(!choice.deletePatchFolder);
    sandbox.Check();
    eng::Folders::SetPersistentData("");
    return 0;
}
