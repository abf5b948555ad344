#include "content/GamePatchHelper.h"

#include <openssl/evp.h>
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <system_error>

#include "content/ContentServices.h"
#include "content/DataTable.h"
#include "content/GamePatchData.h"
#include "content/LZMAHelper.h"
#include "content/UpkExtractHelper.h"
#include "content/UpkPackHelper.h"
#include "content/ZipControl.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"

extern char** environ;

namespace Game {

namespace fs = std::filesystem;

namespace {

void Report(const GamePatchHelper::ProgressCallback& callback, float value) {
    if (callback) callback(value);
}

void Fail(const GamePatchHelper::FailureCallback& callback, const std::string& why) {
    eng::log::Error("{}", why);
    if (callback) callback(why);
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

void RemoveFile(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
}

void RemoveTree(const std::string& path) {
    std::error_code ec;
    fs::remove_all(path, ec);
}

bool CheckSource(const std::string& inSourceDir) {
    std::error_code ec;
    if (fs::is_directory(inSourceDir, ec)) return true;
    eng::log::Error("Create Patch '{}' Failed. Dir Not Found!!", inSourceDir);
    return false;
}

std::string JoinPath(const std::string& folder, const std::string& name) {
    return (fs::path(folder) / name).string();
}

// A worker's latest value, written on its thread and read by the routine that waits for it.
struct WorkerValue {
    std::atomic<float> value{0};
};

// Waits for the zip worker; true when it completed.
eng::Routine WaitZip(std::shared_ptr<bool> ok) {
    while (!ZipControl::ExtractZipIsDone && !ZipControl::ExtractZipIsFailed)
        co_yield nullptr;
    *ok = ZipControl::ExtractZipIsDone.load();
}

// The zip packer keeps its last callback for later packings; ours capture the caller's callback, so it is cleared
// once the packing ends instead of being left to dangle.
bool Zip(const std::string& folder, const std::string& zip, ZipControl::ProgressFunction progress) {
    const bool ok = ZipControl::CreateFastZip(folder, zip, {}, std::move(progress));
    ZipControl::ProgressCallback = nullptr;
    return ok;
}

} // namespace

namespace {
// Runs the unpacking routines when no host is installed: a component on the content layer's persistent object.
class PatchRoutineHost final : public eng::Component {
public:
    std::string_view TypeName() const override { return "PatchRoutineHost"; }
    bool WantsUpdate() const override { return false; }
};
} // namespace

eng::Component* GamePatchHelper::Host() {
    ContentServices& content = ContentServices::Current();
    if (eng::Component* host = content.Runtime().RoutineHost()) return host;
    eng::GameObject* object = content.Host();
    if (object == nullptr) return nullptr;
    if (auto* host = object->GetComponent<PatchRoutineHost>()) return host;
    return object->AddComponent<PatchRoutineHost>();
}

void GamePatchHelper::ExtractPatch(const std::string& inZipFile, const std::string& inTargetDir,
                                   ProgressCallback inProgressCallback, FailureCallback inFailureCallback) {
    eng::Component* host = Host();
    if (host == nullptr) {
        Fail(inFailureCallback, "ExtractPatch: no engine to run the unpacking of '" + inZipFile + "' on");
        return;
    }
    host->StartCoroutine(
        CoExtractPatchByZip(inZipFile, inTargetDir, std::move(inProgressCallback), std::move(inFailureCallback)));
}

eng::Routine GamePatchHelper::CoExtractPatchByZip(std::string inZipFile, std::string inTargetDir,
                                                  ProgressCallback inProgressCallback,
                                                  FailureCallback inFailureCallback) {
    if (!Exists(inZipFile)) {
        Fail(inFailureCallback, "CoExtractPatchByZip: the patch file '" + inZipFile + "' does not exist");
        co_return;
    }
    ZipControl::ExtractZip(inZipFile, inTargetDir, {}, [inProgressCallback](float p) {
        if (p < 100) Report(inProgressCallback, p / 100.0f);
    });
    auto ok = std::make_shared<bool>(false);
    co_yield WaitZip(ok);
    if (!*ok) {
        Fail(inFailureCallback, "CoExtractPatchByZip: extracting '" + inZipFile + "' failed");
        co_return;
    }
    ZipControl::DeleteZip(inZipFile);
    Report(inProgressCallback, 1);
}

eng::Routine GamePatchHelper::CoExtractPatchByManyLZMA(std::string inZipFile, std::string inTargetDir,
                                                       ProgressCallback inProgressCallback,
                                                       FailureCallback inFailureCallback) {
    const std::string tempDir = inTargetDir + "/temp/";
    std::error_code ec;
    fs::create_directories(tempDir, ec);
    if (Exists(inZipFile)) {
        ZipControl::ExtractZip(inZipFile, tempDir, {},
                               [inProgressCallback](float p) { Report(inProgressCallback, p / 100.0f * 0.25f); });
        auto ok = std::make_shared<bool>(false);
        co_yield WaitZip(ok);
        if (!*ok) {
            Fail(inFailureCallback, "CoExtractPatchByManyLZMA: extracting '" + inZipFile + "' failed");
            co_return;
        }
        ZipControl::DeleteZip(inZipFile);
    }
    Report(inProgressCallback, 0.25f);
    const std::string listPath = tempDir + LZMAListName;
    if (!Exists(listPath)) {
        Report(inProgressCallback, 0.99f);
        RemoveTree(tempDir);
        Report(inProgressCallback, 1);
        co_return;
    }
    std::ifstream listFile(listPath, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(listFile)), std::istreambuf_iterator<char>());
    const auto rows = DataTable(std::move(text)).CreateDataObjectByTable<GamePatchData>();

    // Every row is checked before anything is written or deleted: the compressed name must stay inside the
    // temporary folder and the output path inside the target folder.
    struct Step {
        std::string compressed;
        std::string output;
        std::string filePath;
    };
    std::vector<Step> steps;
    for (const auto& row : rows) {
        const auto compressed = UpkExtractHelper::SafeOutputPath(tempDir, row->LZMA + ".lzma");
        const auto output = UpkExtractHelper::SafeOutputPath(inTargetDir, row->FilePath);
        if (row->LZMA.empty() || !compressed || !output) {
            Fail(inFailureCallback, "CoExtractPatchByManyLZMA: '" + listPath + "' names a path outside its folder: '" +
                                        row->LZMA + "," + row->FilePath + "'");
            co_return;
        }
        steps.push_back({compressed->string(), output->string(), row->FilePath});
    }

    const int total = static_cast<int>(steps.size());
    int finished = 0;
    for (const Step& step : steps) {
        if (Exists(step.compressed)) {
            auto latest = std::make_shared<WorkerValue>();
            LZMAHelper::ExtractLZMA(step.compressed, step.output, [latest](float p) { latest->value = p; });
            while (latest->value < 1 && !LZMAHelper::Failed())
                co_yield nullptr;
            LZMAHelper::Join();
            if (latest->value < 1) {
                Fail(inFailureCallback, "CoExtractPatchByManyLZMA: decompressing '" + step.compressed + "' failed");
                co_return;
            }
            RemoveFile(step.compressed);
        }
        ++finished;
        const float x = static_cast<float>(finished) / static_cast<float>(total);
        Report(inProgressCallback, x >= 1 ? 0.98f : x * 0.75f + 0.25f);
        eng::log::Info("ExtractLZMA: {} --- {} % ({}/{})", step.filePath, static_cast<int>(x * 100), finished, total);
    }
    Report(inProgressCallback, 0.99f);
    RemoveTree(tempDir);
    Report(inProgressCallback, 1);
}

eng::Routine GamePatchHelper::CoExtractPatchByUPK(std::string inZipFile, std::string inTargetDir,
                                                  ProgressCallback inProgressCallback,
                                                  FailureCallback inFailureCallback) {
    const std::string packFile = UpkPathOf(inZipFile);
    if (Exists(inZipFile)) {
        auto latest = std::make_shared<WorkerValue>();
        LZMAHelper::ExtractLZMA(inZipFile, packFile, [latest, inProgressCallback](float p) {
            latest->value = p;
            if (p < 1) Report(inProgressCallback, p * 0.75f);
        });
        while (latest->value < 1 && !LZMAHelper::Failed())
            co_yield nullptr;
        LZMAHelper::Join();
        if (latest->value < 1) {
            Fail(inFailureCallback, "CoExtractPatchByUPK: decompressing '" + inZipFile + "' failed");
            co_return;
        }
        RemoveFile(inZipFile);
    }
    if (!Exists(packFile)) {
        Report(inProgressCallback, 1);
        co_return;
    }
    auto latest = std::make_shared<WorkerValue>();
    UpkExtractHelper::ExtractUPKAsync(packFile, inTargetDir, [latest, inProgressCallback](float p) {
        latest->value = p;
        if (p < 1) Report(inProgressCallback, p * 0.25f + 0.75f);
    });
    while (latest->value < 1 && !UpkExtractHelper::Failed())
        co_yield nullptr;
    UpkExtractHelper::Join();
    if (latest->value < 1) {
        Fail(inFailureCallback, "CoExtractPatchByUPK: unpacking '" + packFile + "' failed");
        co_return;
    }
    RemoveFile(packFile);
    Report(inProgressCallback, 1);
}

// ---- building ----

bool GamePatchHelper::CreatePatch(const std::string& inSourceDir, const std::string& inZipDir,
                                  const std::string& inZipName, const ProgressCallback& inProgressCallback) {
    return CreatePatchByZip(inSourceDir, inZipDir, inZipName, inProgressCallback);
}

bool GamePatchHelper::CreatePatchByZip(const std::string& inSourceDir, const std::string& inZipDir,
                                       const std::string& inZipName, const ProgressCallback& inProgressCallback) {
    if (!CheckSource(inSourceDir)) return false;
    std::error_code ec;
    fs::create_directories(inZipDir, ec);
    return Zip(inSourceDir, JoinPath(inZipDir, inZipName),
               [inProgressCallback](float p) { Report(inProgressCallback, p < 100 ? p / 100.0f : 1.0f); });
}

bool GamePatchHelper::CreatePatchByManyLZMA(const std::string& inSourceDir, const std::string& inZipDir,
                                            const std::string& inZipName, const ProgressCallback& inProgressCallback) {
    if (!CheckSource(inSourceDir)) return false;
    std::error_code ec;
    fs::create_directories(inZipDir, ec);
    const std::string tempDir = JoinPath(inZipDir, "temp_patchfile");
    RemoveTree(tempDir);
    fs::create_directories(tempDir, ec);
    const auto files = GetAllFileMap(inSourceDir);
    {
        std::ofstream list(JoinPath(tempDir, LZMAListName), std::ios::binary | std::ios::trunc);
        list << LZMAListHeader << '\n';
        const std::size_t total = files.size();
        std::size_t count = 0;
        for (const auto& [digest, relative] : files) {
            if (!LZMAHelper::CreateLZMA(inSourceDir + relative, JoinPath(tempDir, digest + ".lzma"), {})) return false;
            list << digest << ',' << relative << '\n';
            ++count;
            const float x = static_cast<float>(count) / static_cast<float>(total);
            Report(inProgressCallback, x >= 1 ? 0.98f : x);
        }
        list.flush();
        if (!list) {
            eng::log::Error("CreatePatchByManyLZMA: cannot write the list in '{}'", tempDir);
            return false;
        }
    }
    const std::string patch = JoinPath(inZipDir, inZipName);
    RemoveFile(patch);
    return Zip(tempDir, patch, [inProgressCallback](float p) { Report(inProgressCallback, p < 100 ? 0.99f : 1.0f); });
}

bool GamePatchHelper::CreatePatchByUPK(const std::string& inSourceDir, const std::string& inZipDir,
                                       const std::string& inZipName, const ProgressCallback& inProgressCallback) {
    if (!CheckSource(inSourceDir)) return false;
    std::error_code ec;
    fs::create_directories(inZipDir, ec);
    const std::string patch = JoinPath(inZipDir, inZipName);
    const std::string pack = UpkPathOf(patch);
    if (!UpkPackHelper::PackFolderAsync(inSourceDir, pack, [inProgressCallback](float p) {
            if (p < 1) Report(inProgressCallback, p * 0.25f);
        })) {
        return false;
    }
    if (!LZMAHelper::CreateLZMA(pack, patch, [inProgressCallback](float q) {
            if (q < 1) Report(inProgressCallback, q * 0.75f + 0.25f);
        })) {
        return false;
    }
    Report(inProgressCallback, 1);
    return true;
}

std::string GamePatchHelper::Find7zTool() {
    const char* path = std::getenv("PATH");
    if (!path) return {};
    const std::string paths(path);
    for (const char* tool : {"7z", "7za", "7zz"}) {
        std::size_t at = 0;
        while (at <= paths.size()) {
            std::size_t end = paths.find(':', at);
            if (end == std::string::npos) end = paths.size();
            const std::string dir = paths.substr(at, end - at);
            at = end + 1;
            if (dir.empty()) continue;
            const fs::path candidate = fs::path(dir) / tool;
            std::error_code ec;
            if (fs::is_regular_file(candidate, ec) &&
                (fs::status(candidate, ec).permissions() & fs::perms::owner_exec) != fs::perms::none) {
                return candidate.string();
            }
        }
    }
    return {};
}

bool GamePatchHelper::AndroidCreate7zip(const std::vector<std::string>& arguments) {
    const std::string tool = Find7zTool();
    std::string commandLine = tool.empty() ? std::string("7z") : tool;
    for (const auto& a : arguments)
        commandLine += " " + a;
    if (tool.empty()) {
        eng::log::Error("cmd [{}] failed. The 7-Zip command-line tool (7z, 7za or 7zz) is not installed.", commandLine);
        return false;
    }
    std::vector<std::string> storage;
    storage.push_back(tool);
    storage.insert(storage.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& s : storage)
        argv.push_back(s.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (const int err = posix_spawn(&pid, tool.c_str(), nullptr, nullptr, argv.data(), environ); err != 0) {
        eng::log::Error("cmd [{}] failed. {}", commandLine, std::generic_category().message(err));
        return false;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            eng::log::Error("cmd [{}] failed. {}", commandLine, std::generic_category().message(errno));
            return false;
        }
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        eng::log::Error("cmd [{}] failed. exit status {}", commandLine, WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        return false;
    }
    return true;
}

bool GamePatchHelper::CreatePatchByMany7z(const std::string& inSourceDir, const std::string& inZipDir,
                                          const std::string& inZipName, const ProgressCallback& inProgressCallback) {
    if (!CheckSource(inSourceDir)) return false;
    std::error_code ec;
    fs::create_directories(inZipDir, ec);
    const std::string tempDir = JoinPath(inZipDir, "temp");
    RemoveTree(tempDir);
    fs::create_directories(tempDir, ec);
    std::vector<std::string> topFiles, topFolders;
    for (const auto& entry : fs::directory_iterator(inSourceDir, ec)) {
        if (entry.is_directory(ec)) {
            topFolders.push_back(entry.path().string());
        } else if (entry.is_regular_file(ec)) {
            topFiles.push_back(entry.path().string());
        }
    }
    if (!topFiles.empty()) {
        std::vector<std::string> args{"a", "-m0=LZMA", "--", JoinPath(tempDir, "base.7z")};
        args.insert(args.end(), topFiles.begin(), topFiles.end());
        if (!AndroidCreate7zip(args)) return false;
    }
    for (const auto& folder : topFolders) {
        const std::string last = fs::path(folder).filename().string();
        if (!AndroidCreate7zip({"a", "-m0=LZMA", "--", JoinPath(tempDir, last + ".7z"), folder})) return false;
    }
    return Zip(tempDir, JoinPath(inZipDir, inZipName),
               [inProgressCallback](float p) { Report(inProgressCallback, p / 100.0f); });
}

bool GamePatchHelper::CreatePatchBy7z(const std::string& inSourceDir, const std::string& inZipDir,
                                      const std::string& inZipName, const ProgressCallback& inProgressCallback) {
    if (!CheckSource(inSourceDir)) return false;
    std::error_code ec;
    fs::create_directories(inZipDir, ec);
    std::string name = inZipName;
    if (const auto at = name.rfind(".zip"); at != std::string::npos) name.replace(at, 4, ".7z");
    const std::string archive = JoinPath(inZipDir, name);
    RemoveFile(archive);
    std::vector<std::string> args{"a", "-m0=LZMA", "--", archive};
    for (const auto& entry : fs::directory_iterator(inSourceDir, ec))
        args.push_back(entry.path().string());
    Report(inProgressCallback, 0.5f);
    if (!AndroidCreate7zip(args)) {
        eng::log::Error("Create 7z Failed. {}", archive);
        return false;
    }
    Report(inProgressCallback, 1);
    return true;
}

bool GamePatchHelper::IOSCreate7z(bool IsDiff) {
    eng::log::Error("IOSCreate7z: the build machine's {} script needs its terminal application, not present here",
                    IsDiff ? "PackDiffPatch.sh" : "PackFullPatch.sh");
    return false;
}

std::map<std::string, std::string> GamePatchHelper::GetAllFileMap(const std::string& inDir) {
    std::map<std::string, std::string> map;
    for (const auto& [full, relative] : UpkPackHelper::TraverseFolder(inDir))
        map[CreateMD5(relative)] = relative;
    return map;
}

std::string GamePatchHelper::CreateMD5(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr);
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        out.push_back(kDigits[digest[i] >> 4]);
        out.push_back(kDigits[digest[i] & 15]);
    }
    return out;
}

std::string GamePatchHelper::UpkPathOf(const std::string& patchPath) {
    std::string out = patchPath;
    const auto at = out.rfind(".zip");
    if (at != std::string::npos) {
        out.replace(at, 4, ".upk");
    } else {
        out += ".upk";
    }
    return out;
}

} // namespace Game
