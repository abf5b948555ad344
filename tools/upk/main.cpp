// gc-upk: builds patch files from a folder and unpacks them again (see docs/patching.md and docs/commands.md).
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
// Every output is written into a temporary folder first and moved into place once whole (gc_tools::
// StagedOutput): a failed run leaves no partial file, no work folder, and the patch it was to unpack.
// Exit codes: eng::CommandLine's table (1 also when an input is missing or is not what the command reads).

#include <CLI/CLI.hpp>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "StagedOutput.h"
#include "content/GamePatchHelper.h"
#include "content/LZMAHelper.h"
#include "content/UpkExtractHelper.h"
#include "content/UpkPackHelper.h"
#include "engine/base/CommandLine.h"
#include "engine/base/Folders.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace fs = std::filesystem;

namespace {

const std::vector<std::string> kBuildKinds{"zip", "many-lzma", "upk", "7z", "many-7z"};
const std::vector<std::string> kExtractKinds{"zip", "many-lzma", "upk"};

class ToolHost final : public eng::Component {
public:
    bool WantsUpdate() const override { return false; }
};

// A text progress line on stderr, rewritten in place.
void ShowProgress(float p) {
    std::fprintf(stderr, "\r%3d %%", static_cast<int>(p * 100));
    if (p >= 1) std::fprintf(stderr, "\n");
}

int Fail(const std::string& message) {
    std::cerr << "gc-upk: " << message << "\n";
    return eng::CommandLine::Usage;
}

bool IsFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool IsFolder(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool HoldsAFile(const fs::path& folder) {
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_regular_file(ec)) return true;
    return false;
}

// Runs `make` on the staged stand-in of `place` and moves its result into place; the exit code.
int Staged(const fs::path& place, const std::function<bool(const fs::path& staged)>& make, const std::string& what) {
    gc_tools::StagedOutput output(place);
    std::string error;
    if (!output.Open(error)) return Fail(error);
    if (!make(output.Path())) return Fail(what + " failed (the reason is logged above); nothing was written");
    if (!output.Commit(error)) return Fail(error);
    return eng::CommandLine::Done;
}

// Runs an unpacking routine on a headless engine until it reports 1 or fails.
bool RunRoutine(const std::string& kind, const std::string& patch, const std::string& target) {
    using Game::GamePatchHelper;
    eng::Routine (*unpack)(std::string, std::string, GamePatchHelper::ProgressCallback,
                           GamePatchHelper::FailureCallback) = nullptr;
    if (kind == "zip") unpack = &GamePatchHelper::CoExtractPatchByZip;
    if (kind == "many-lzma") unpack = &GamePatchHelper::CoExtractPatchByManyLZMA;
    if (kind == "upk") unpack = &GamePatchHelper::CoExtractPatchByUPK;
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
    return state == 1;
}

// Unpacks a copy of the patch into the staged target; the patch itself is deleted only once the target is whole.
int RunExtract(const std::string& kind, const std::string& patch, const std::string& target) {
    if (!IsFile(patch)) return Fail("the patch file " + patch + " does not exist");
    const int code = Staged(
        target,
        [&](const fs::path& staged) {
            std::error_code ec;
            const fs::path copy = staged.parent_path() / fs::path(patch).filename();
            fs::create_hard_link(patch, copy, ec);
            if (ec) fs::copy_file(patch, copy, ec);
            if (ec) {
                std::cerr << "gc-upk: cannot copy " << patch << ": " << ec.message() << "\n";
                return false;
            }
            fs::create_directories(staged, ec);
            if (!RunRoutine(kind, copy.string(), staged.string())) return false;
            if (!HoldsAFile(staged)) {
                std::cerr << "gc-upk: " << patch << " unpacked to nothing: it is not a " << kind
                          << " patch, or it is empty\n";
                return false;
            }
            return true;
        },
        "unpacking " + patch);
    if (code == eng::CommandLine::Done) {
        std::error_code ec;
        fs::remove(patch, ec);
    }
    return code;
}

int RunBuild(const std::string& kind, const std::string& source, const std::string& out, const std::string& name) {
    using Game::GamePatchHelper;
    using Builder =
        bool (*)(const std::string&, const std::string&, const std::string&, const GamePatchHelper::ProgressCallback&);
    const std::map<std::string, Builder> builders{{"zip", &GamePatchHelper::CreatePatchByZip},
                                                  {"many-lzma", &GamePatchHelper::CreatePatchByManyLZMA},
                                                  {"upk", &GamePatchHelper::CreatePatchByUPK},
                                                  {"7z", &GamePatchHelper::CreatePatchBy7z},
                                                  {"many-7z", &GamePatchHelper::CreatePatchByMany7z}};
    if (!IsFolder(source)) return Fail("the source folder " + source + " does not exist");
    if (name.empty() || fs::path(name).filename() != fs::path(name) || name == "." || name == "..")
        return Fail("the patch name " + name + " must be a file name, without a folder");
    // The 7z kind writes "<name>.7z" in place of "<name>.zip".
    std::string written = name;
    if (kind == "7z")
        if (const auto at = written.rfind(".zip"); at != std::string::npos) written.replace(at, 4, ".7z");
    // The builders make their work folders beside the patch: inside the temporary folder, removed with it.
    return Staged(
        fs::path(out) / written,
        [&](const fs::path& staged) {
            return builders.at(kind)(source, staged.parent_path().string(), name, ShowProgress);
        },
        "building the " + kind + " patch");
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"gc-upk: patch packs, LZMA files and patch builders", "gc-upk"};
    app.require_subcommand(1);
    std::string a, b, c, d;

    auto* pack = app.add_subcommand("pack", "Pack a folder into a UPK pack");
    pack->add_option("folder", a, "The folder to pack")->required();
    pack->add_option("pack", b, "The pack file to write")->required();
    auto* unpack = app.add_subcommand("unpack", "Unpack a UPK pack into a folder");
    unpack->add_option("pack", a, "The pack file")->required();
    unpack->add_option("folder", b, "The folder to unpack into (made when missing)")->required();
    auto* lzma = app.add_subcommand("lzma", "Compress one file");
    lzma->add_option("input", a, "The file to compress")->required();
    lzma->add_option("output", b, "The .lzma file to write")->required();
    auto* unlzma = app.add_subcommand("unlzma", "Decompress one file");
    unlzma->add_option("input", a, "The .lzma file")->required();
    unlzma->add_option("output", b, "The file to write")->required();
    auto* patch = app.add_subcommand("patch", "Build a patch file");
    patch->add_option("kind", a, "zip, many-lzma, upk, 7z or many-7z (the 7-Zip kinds need 7z, 7za or 7zz on PATH)")
        ->required()
        ->check(CLI::IsMember(kBuildKinds));
    patch->add_option("source", b, "The folder the patch holds")->required();
    patch->add_option("output", c, "The folder the patch file goes to (made when missing)")->required();
    patch->add_option("name", d, "The patch file's name (name.zip; the 7z kind writes name.7z)")->required();
    auto* extract = app.add_subcommand("extract", "Unpack a patch file (deleted once unpacked)");
    extract->add_option("kind", a, "zip, many-lzma or upk")->required()->check(CLI::IsMember(kExtractKinds));
    extract->add_option("patch", b, "The patch file")->required();
    extract->add_option("target", c, "The folder to unpack into (made when missing)")->required();
    auto* filemap = app.add_subcommand("filemap", "List the digests of the relative paths");
    filemap->add_option("folder", a, "The folder to list")->required();
    auto* md5 = app.add_subcommand("md5", "Digest a text");
    md5->add_option("text", a, "The text")->required();
    eng::CommandLine::Prepare(app, [] { return eng::CommandLine::VersionText("gc-upk", eng::Folders::Resources()); });
    if (auto code = eng::CommandLine::Parse(app, argc, argv)) return *code;

    if (*pack) {
        if (!IsFolder(a)) return Fail("the folder " + a + " does not exist");
        return Staged(
            b,
            [&](const fs::path& staged) {
                return Game::UpkPackHelper::PackFolderAsync(a, staged.string(), ShowProgress);
            },
            "packing " + a);
    }
    if (*unpack) {
        if (!IsFile(a)) return Fail("the pack " + a + " does not exist");
        return Staged(
            b,
            [&](const fs::path& staged) {
                Game::UpkExtractHelper::ExtractUPKAsync(a, staged.string(), ShowProgress);
                Game::UpkExtractHelper::Join();
                return !Game::UpkExtractHelper::Failed() && IsFolder(staged.string());
            },
            "unpacking " + a);
    }
    if (*lzma) {
        if (!IsFile(a)) return Fail("the file " + a + " does not exist");
        return Staged(
            b, [&](const fs::path& staged) { return Game::LZMAHelper::CreateLZMA(a, staged.string(), ShowProgress); },
            "compressing " + a);
    }
    if (*unlzma) {
        if (!IsFile(a)) return Fail("the file " + a + " does not exist");
        return Staged(
            b,
            [&](const fs::path& staged) {
                Game::LZMAHelper::ExtractLZMA(a, staged.string(), ShowProgress);
                Game::LZMAHelper::Join();
                return !Game::LZMAHelper::Failed() && IsFile(staged.string());
            },
            "decompressing " + a);
    }
    if (*patch) return RunBuild(a, b, c, d);
    if (*extract) return RunExtract(a, b, c);
    if (*filemap) {
        if (!IsFolder(a)) return Fail("the folder " + a + " does not exist");
        for (const auto& [digest, path] : Game::GamePatchHelper::GetAllFileMap(a)) {
            std::cout << digest << ',' << path << '\n';
        }
        return eng::CommandLine::Done;
    }
    if (*md5) {
        std::cout << Game::GamePatchHelper::CreateMD5(a) << '\n';
        return eng::CommandLine::Done;
    }
    return eng::CommandLine::Usage;
}
