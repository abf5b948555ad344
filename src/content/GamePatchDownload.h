#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/routine/Routine.h"

namespace Game {

class GamePatchInfo;
class HttpDownload;

// The download side of patching (the folders and version files are GamePatchControl's): walks the patch list's
// chain from the running version, downloads each needed patch file with resume into the persistent data folder,
// unpacks it into the patch folder, reloads the asset-package index and records the version in "Version.txt".
// It publishes Downloading, the file name, a whole percentage and a progress line for the patch panel; the
// percentage and the line may be written by the unpacking worker and are read whole from the main thread.
// One instance per process (Create); the routines run on the client object. Main thread, except as noted.
//
// Sound behaviour beyond the plain rules:
//  - a stall restart tells the old transfer to stop and waits until its worker has ended before the new
//    transfer opens the file, so two workers never write one file;
//  - a failed unpacking or a missing patch file logs the failure, deletes the damaged download, keeps
//    "LastDownload.txt" and shows an OK box ("UI_GamePatch_Failed") whose OK downloads the patch again;
//  - a failed length query (no network), a length above HttpDownload::MaxFileBytes, a patch file name that would
//    leave the data folder and a failed transfer (an error status, an answer that contradicts the partial file,
//    which the transfer then deletes, a file that cannot be written) show the same box and ask again on OK,
//    instead of restarting the same transfer on the stall rule without a word;
//  - before unpacking, the archive's declared sizes must fit in the free space (else "UI_GamePatch_NoSpace",
//    whose OK quits); the unpacking writes into a staging folder and changes the patch folder only when the
//    whole archive checked out, so a failed patch leaves it as it was;
//  - a chain start with no list record (the running or applied version is not in the list) is logged and ends
//    the chain: nothing is downloaded, the package index is reloaded and the callback follows.
class GamePatchDownload {
public:
    using Done = std::function<void()>;

    static constexpr std::int64_t SIZE_MB = 1048576;
    static constexpr int StallPollLimit = 10;
    static constexpr float NoSpaceWaitSeconds = 9999;
    static constexpr const char* TitleKey = "UI_MsgBox_Msg";
    static constexpr const char* NoSpaceKey = "UI_GamePatch_NoSpace";
    static constexpr const char* DownloadingKey = "UI_GamePatch_Downloading";
    static constexpr const char* DecompressingKey = "UI_GamePatch_Decompressing";
    static constexpr const char* FailedKey = "UI_GamePatch_Failed";
    static constexpr const char* FirstPlayOPKey = "FirstPlayOP";
    static constexpr int QuitExitCode = 1;

    GamePatchDownload();
    ~GamePatchDownload();
    GamePatchDownload(const GamePatchDownload&) = delete;
    GamePatchDownload& operator=(const GamePatchDownload&) = delete;

    // The process instance (made by Create, none before).
    static GamePatchDownload* Current();
    static GamePatchDownload& Create();
    static void DestroyCurrent();

    // ---- what the panel reads ----
    std::atomic<bool> Downloading{false};
    std::string DownloadPatchFile() const;
    // The current transfer's or unpacking's percentage: 0.01 until work starts, then a whole number 0 to 100.
    float DownloadPatchProgress() const { return progress_; }
    std::string DownloadPatchString() const;
    // Publishes a percentage and its line together (any thread), and the file name (main thread).
    void SetProgressLine(int percent, std::string line);
    void SetDownloadPatchFile(std::string fileName);
    // The current transfer, or none.
    std::shared_ptr<Game::HttpDownload> HttpDownload;

    // ---- the chain ----
    // Calls back at once when the client does not run from asset packages or there is no patch list; otherwise
    // starts CoDownLoadPath on the client object.
    void DownloadPatch(Done callback);
    eng::Routine CoDownLoadPath(Done callback);
    // The same walk; nothing calls it.
    eng::Routine CoCheckPath(Done callback) { return CoDownLoadPath(std::move(callback)); }
    // Does nothing and never calls back; nothing calls it.
    void CheckPatch(const Done&) {}
    // One patch: the panel (when asked), "LastDownload.txt", transfer, unpacking (again after an OK on failure),
    // the package index, "Version.txt" and the version choice.
    eng::Routine DownloadPatch(std::string inVersion, std::string inDownloadFile, bool IsShowPatchUI);
    // One transfer with the free-space rule and the stall restart.
    eng::Routine DownloadFile(std::string inSavePath, std::string inFileName, bool IsResume);
    // Unpacks the downloaded file into the patch folder; *failed is set when it could not be unpacked.
    eng::Routine DecompressZip(std::string inFilePath, std::shared_ptr<bool> failed = nullptr);
    // Stops the current transfer and zip extraction (the client object going away).
    void Stop();

    // Logs the external storage's available, used and total megabytes; nothing calls it.
    void DiskSpace();
    // Plays the opening video once per installation (stored "FirstPlayOP"); the start-up does not call it.
    eng::Routine PlayOPVideo();

    // ---- rules, public for their tables ----
    // Whole megabytes of a length, times 2.3 in double precision with the fraction dropped.
    static int NeededSpaceMB(std::int64_t lengthBytes);
    // The number with at least two digits (7 is "07", 100 is "100").
    static std::string TwoDigits(int value);
    // The progress line of a transfer: the localized "UI_GamePatch_Downloading" + number + " %   ".
    static std::string DownloadingLine(int percent);
    // The progress line of an unpacking: the localized "UI_GamePatch_Decompressing" + number + " %".
    static std::string DecompressingLine(int percent);

    // ---- seams (tests); each has a working default. The table is kept with the current client services
    // (ClientServices::Own), so a fresh set starts every member at its default ----
    struct Hooks {
        std::function<bool()> IsAssetBundleMode;          // default: the client object's, else ContentHooks'
        std::function<std::string()> RunningVersion;      // default: GameControl::Version
        std::function<void()> ResetVersion;               // default: GameControl::ResetVersion(false)
        std::function<eng::Routine()> CoInitAssetBundles; // default: AssetBundleControl::CoInit
        std::function<void(Done)> ShowPanel;              // default: GamePatchPanel::ShowPanel
        std::function<void()> HidePanel;                  // default: GamePatchPanel::Hide
        std::function<void()> DeactivateLevelDesign;      // default: none (no battle stage in this client yet)
        // An OK box with the localized title and text; onOk runs on OK. Default: MessageBoxControl. When no box
        // can be shown the default logs and runs onOk at once.
        std::function<void(const std::string& textKey, std::string formatted, Done onOk)> ShowOKBox;
        std::function<void()> Quit; // default: the application's quit with QuitExitCode
        // Default: HttpDownload::GetLength on a worker thread (a hook runs on the main thread).
        std::function<std::int64_t(const std::string& url)> GetLength;
    };
    static Hooks& hooks();

private:
    eng::Routine RetryBox(std::string textKey);

    mutable std::mutex textMutex_;
    std::string downloadPatchFile_;
    std::string downloadPatchString_;
    std::atomic<float> progress_{0.01f};
};

} // namespace Game
