#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"

namespace eng {
class Component;
}

namespace Game {

// Builds patch files from a folder and unpacks them again. Three kinds exist: a zip of the folder (the kind the
// start-up downloads), a zip of one LZMA file per source file plus "LZMAList.txt", and an LZMA-compressed UPK
// pack (a ".zip" name holding an LZMA stream). Progress is a fraction from 0 to 1; 1 is the completion signal.
//
// Sound behaviour beyond the plain rules:
//  - every unpacking ends: a missing patch file, a damaged archive, pack or LZMA file, or a list or pack path
//    that would leave the target folder calls the failure callback (logged) instead of waiting forever;
//  - list rows are checked before anything is written or deleted;
//  - the 7-Zip builders start the external tool directly with an argument list (never through a shell), with
//    the switch before "--" so that no path can be read as a switch, and only when the tool is installed.
class GamePatchHelper {
public:
    using ProgressCallback = std::function<void(float)>;
    using FailureCallback = std::function<void(const std::string& why)>;
    static constexpr const char* LZMAListName = "LZMAList.txt";
    static constexpr const char* LZMAListHeader = "LZMA,FilePath";

    GamePatchHelper() = delete;

    // ---- unpacking (resumable routines on the main thread; worker reports are relayed on their thread) ----
    // Starts CoExtractPatchByZip on the routine host and returns at once.
    static void ExtractPatch(const std::string& inZipFile, const std::string& inTargetDir,
                             ProgressCallback inProgressCallback, FailureCallback inFailureCallback = {});
    static eng::Routine CoExtractPatchByZip(std::string inZipFile, std::string inTargetDir,
                                            ProgressCallback inProgressCallback,
                                            FailureCallback inFailureCallback = {});
    static eng::Routine CoExtractPatchByManyLZMA(std::string inZipFile, std::string inTargetDir,
                                                 ProgressCallback inProgressCallback,
                                                 FailureCallback inFailureCallback = {});
    static eng::Routine CoExtractPatchByUPK(std::string inZipFile, std::string inTargetDir,
                                            ProgressCallback inProgressCallback,
                                            FailureCallback inFailureCallback = {});
    // The component routines run on: the content hooks' RoutineHost when it gives one (the start-up installs the
    // client object), else a component on the content layer's persistent object; null without an engine.
    static eng::Component* Host();

    // ---- building (calling thread; false when nothing usable was written, logged) ----
    static bool CreatePatch(const std::string& inSourceDir, const std::string& inZipDir, const std::string& inZipName,
                            const ProgressCallback& inProgressCallback);
    static bool CreatePatchByZip(const std::string& inSourceDir, const std::string& inZipDir,
                                 const std::string& inZipName, const ProgressCallback& inProgressCallback);
    static bool CreatePatchByManyLZMA(const std::string& inSourceDir, const std::string& inZipDir,
                                      const std::string& inZipName, const ProgressCallback& inProgressCallback);
    static bool CreatePatchByUPK(const std::string& inSourceDir, const std::string& inZipDir,
                                 const std::string& inZipName, const ProgressCallback& inProgressCallback);
    // One 7-Zip archive per top-level folder plus "base.7z" for the top-level files, zipped together.
    static bool CreatePatchByMany7z(const std::string& inSourceDir, const std::string& inZipDir,
                                    const std::string& inZipName, const ProgressCallback& inProgressCallback);
    // One 7-Zip archive (the name's ".zip" becomes ".7z") of everything directly inside the source folder.
    static bool CreatePatchBy7z(const std::string& inSourceDir, const std::string& inZipDir,
                                const std::string& inZipName, const ProgressCallback& inProgressCallback);
    // Runs the 7-Zip tool with the arguments as given and waits for it; false when it is missing or fails.
    static bool AndroidCreate7zip(const std::vector<std::string>& arguments);
    // The build machine's full or difference patch script; this platform has no terminal application to open it
    // in, so it is logged and refused.
    static bool IOSCreate7z(bool IsDiff);
    // The installed 7-Zip tool ("7z", "7za" or "7zz" on PATH), or empty.
    static std::string Find7zTool();

    // CreateMD5 of each file's relative path (as UpkPackHelper::TraverseFolder gives it) to that path.
    static std::map<std::string, std::string> GetAllFileMap(const std::string& inDir);
    // The MD5 digest of the text's bytes as 32 upper-case hexadecimal digits.
    static std::string CreateMD5(const std::string& text);

    // The pack path of an LZMA-compressed UPK patch: the last ".zip" replaced by ".upk" (appended when absent).
    static std::string UpkPathOf(const std::string& patchPath);
};

} // namespace Game
