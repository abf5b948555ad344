// gc-upk: builds patch files from a folder and unpacks them again (see docs/patching.md).
//
//   gc-upk pack <folder> <pack.upk>           a UPK pack of the folder ("*.meta" files left out)
//   gc-upk unpack <pack.upk> <folder>         the pack's files under the folder (the index is checked first)
//   gc-upk lzma <file> <file.lzma>            one file in the ".lzma" layout (5 property bytes, 8-byte length)
//   gc-upk unlzma <file.lzma> <file>
//   gc-upk patch <kind> <source> <output folder> <name.zip>
//                                             kind: zip, many-lzma, upk, 7z, many-7z (the 7-Zip kinds need 7z,
//                                             7za or 7zz on PATH)
//   gc-upk extract <kind> <patch> <target>    kind: zip, many-lzma, upk; the patch file is deleted once unpacked
//   gc-upk filemap <folder>                   "<MD5 of the relative path>,<relative path>" per file
//   gc-upk md5 <text>                         the text's MD5 as upper-case hexadecimal
//
// Exit status: 0 on success, 1 when the operation failed (the reason is logged), 2 for a bad command line.

#include <CLI/CLI.hpp>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <map>
#include <string>
#include <thread>

#include "content/GamePatchHelper.h"
#include "content/LZMAHelper.h"
#include "content/UpkExtractHelper.h"
#include "content/UpkPackHelper.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

class ToolHost final : public eng::Component {
public:
    bool WantsUpdate() const override { return false; }
};

// A text progress line on stderr, rewritten in place.
void ShowProgress(float p) {
    std::fprintf(stderr, "\r%3d %%", static_cast<int>(p * 100));
    if (p >= 1) std::fprintf(stderr, "\n");
}

// Runs an unpacking routine on a headless engine until it reports 1 or fails.
int RunExtract(const std::string& kind, const std::string& patch, const std::string& target) {
    using Game::GamePatchHelper;
    eng::Routine (*unpack)(std::string, std::string, GamePatchHelper::ProgressCallback,
                           GamePatchHelper::FailureCallback) = nullptr;
    if (kind == "zip") unpack = &GamePatchHelper::CoExtractPatchByZip;
    if (kind == "many-lzma") unpack = &GamePatchHelper::CoExtractPatchByManyLZMA;
    if (kind == "upk") unpack = &GamePatchHelper::CoExtractPatchByUPK;
    if (!unpack) {
        std::cerr << "unknown kind '" << kind << "' (zip, many-lzma, upk)\n";
        return 2;
    }
    eng::Engine engine;
    auto* host = eng::GameObject::Create("Tool")->AddComponent<ToolHost>();
    std::atomic<int> state{0}; // 1 done, -1 failed
    host->StartCoroutine(unpack(
        patch, target,
        [&state](float p) {
            ShowProgress(p);
            if (p >= 1) state = 1;
        },
        [&state](const std::string&) { state = -1; }));
    while (state == 0) {
        engine.Frame(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return state == 1 ? 0 : 1;
}

int RunBuild(const std::string& kind, const std::string& source, const std::string& out, const std::string& name) {
    using Game::GamePatchHelper;
    std::map<std::string, bool (*)(const std::string&, const std::string&, const std::string&,
                                   const GamePatchHelper::ProgressCallback&)>
        builders{{"zip", &GamePatchHelper::CreatePatchByZip},
                 {"many-lzma", &GamePatchHelper::CreatePatchByManyLZMA},
                 {"upk", &GamePatchHelper::CreatePatchByUPK},
                 {"7z", &GamePatchHelper::CreatePatchBy7z},
                 {"many-7z", &GamePatchHelper::CreatePatchByMany7z}};
    const auto found = builders.find(kind);
    if (found == builders.end()) {
        std::cerr << "unknown kind '" << kind << "' (zip, many-lzma, upk, 7z, many-7z)\n";
        return 2;
    }
    return found->second(source, out, name, ShowProgress) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"gc-upk: patch packs, LZMA files and patch builders"};
    app.require_subcommand(1);
    std::string a, b, c, d;

    auto* pack = app.add_subcommand("pack", "pack a folder into a UPK pack");
    pack->add_option("folder", a)->required();
    pack->add_option("pack", b)->required();
    auto* unpack = app.add_subcommand("unpack", "unpack a UPK pack into a folder");
    unpack->add_option("pack", a)->required();
    unpack->add_option("folder", b)->required();
    auto* lzma = app.add_subcommand("lzma", "compress one file");
    lzma->add_option("input", a)->required();
    lzma->add_option("output", b)->required();
    auto* unlzma = app.add_subcommand("unlzma", "decompress one file");
    unlzma->add_option("input", a)->required();
    unlzma->add_option("output", b)->required();
    auto* patch = app.add_subcommand("patch", "build a patch file");
    patch->add_option("kind", a)->required();
    patch->add_option("source", b)->required();
    patch->add_option("output", c)->required();
    patch->add_option("name", d)->required();
    auto* extract = app.add_subcommand("extract", "unpack a patch file");
    extract->add_option("kind", a)->required();
    extract->add_option("patch", b)->required();
    extract->add_option("target", c)->required();
    auto* filemap = app.add_subcommand("filemap", "list the digests of the relative paths");
    filemap->add_option("folder", a)->required();
    auto* md5 = app.add_subcommand("md5", "digest a text");
    md5->add_option("text", a)->required();
    CLI11_PARSE(app, argc, argv);

    if (*pack) return Game::UpkPackHelper::PackFolderAsync(a, b, ShowProgress) ? 0 : 1;
    if (*unpack) {
        Game::UpkExtractHelper::ExtractUPKAsync(a, b, ShowProgress);
        Game::UpkExtractHelper::Join();
        return Game::UpkExtractHelper::Failed() ? 1 : 0;
    }
    if (*lzma) return Game::LZMAHelper::CreateLZMA(a, b, ShowProgress) ? 0 : 1;
    if (*unlzma) {
        Game::LZMAHelper::ExtractLZMA(a, b, ShowProgress);
        Game::LZMAHelper::Join();
        return Game::LZMAHelper::Failed() ? 1 : 0;
    }
    if (*patch) return RunBuild(a, b, c, d);
    if (*extract) return RunExtract(a, b, c);
    if (*filemap) {
        for (const auto& [digest, path] : Game::GamePatchHelper::GetAllFileMap(a)) {
            std::cout << digest << ',' << path << '\n';
        }
        return 0;
    }
    if (*md5) {
        std::cout << Game::GamePatchHelper::CreateMD5(a) << '\n';
        return 0;
    }
    return 2;
}
