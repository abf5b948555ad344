/*
 * Brings the installed content up to date by walking the patch list from the current version and
 * fetching, unpacking and recording one archive after another. CoDownLoadPath picks the archives,
 * DownloadPatch handles one of them through DownloadFile and DecompressZip, and each routine waits
 * by yielding, so the main thread is not blocked. Length queries and unpacking report from other
 * threads through shared atomics and the mutex-guarded progress text. The version is stored only
 * after an archive is unpacked and the package index reloaded, so an interrupted patch is taken up
 * again from the older version.
 */
#include "content/GamePatchDownload.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <system_error>
#include <thread>

#include "content/AssetBundleControl.h"
#include "content/ContentServices.h"
#include "content/GamePatchControl.h"
#include "content/GamePatchHelper.h"
#include "content/GamePatchInfo.h"
#include "content/GamePatchList.h"
#include "content/GamePatchPanel.h"
#include "content/HttpDownload.h"
#include "content/LocalizationText.h"
#include "content/PatchDownloadServices.h"
#include "content/ZipControl.h"
#include "core/ClientObjectView.h"
#include "core/ClientServices.h"
#include "core/EngineHelper.h"
#include "core/MathHelper.h"
#include "core/StartupClient.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/base/Log.h"
#include "engine/core/SteppedClock.h"
#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "engine/device/Services.h"
#include "engine/storage/StoredSettings.h"

namespace Game {

namespace {

std::unique_ptr<GamePatchDownload>& Instance() {
    static std::unique_ptr<GamePatchDownload> instance;
    return instance;
}

PatchDownloadClient& Client() {
    return ClientServices::Current().Get<PatchDownloadClient>();
}

PatchDownloadScreens& Screens() {
    return ClientServices::Current().Get<PatchDownloadScreens>();
}

// Gives CoInitAssetBundles something to return without a loader, so its callers can yield on the
// result in either case.
eng::Routine NoPackageLoader() {
    co_return;
}

// One length query. The real one is a network round trip of up to HeadTimeoutSeconds, so it runs on a worker
// thread while the routine waits; the query's state is shared, so a routine ended early (the owner stopped or
// destroyed) only asks the worker to stop and never waits for it.
struct LengthQuery {
    // The release store to this flag pairs with the acquire load in DownloadFile, which is what
    // makes the plain, non-atomic length readable on the main thread.
    std::atomic<bool> done{false};
    std::atomic<bool> stop{false};
    std::int64_t length = -1; // written by the worker before `done`
};

std::shared_ptr<LengthQuery> StartLengthQuery(const std::string& url) {
    auto query = std::make_shared<LengthQuery>();
    // The lambda holds its own copies of the query and the address, so the detached thread touches
    // nothing of the routine's frame. The stop flag it passes on lives in the query too.
    std::thread([query, url] {
        query->length = HttpDownload::GetLength(url, &query->stop);
        query->done.store(true, std::memory_order_release);
    }).detach();
    return query;
}

// Stops a query still running when the routine's frame goes away.
struct LengthQueryGuard {
    std::shared_ptr<LengthQuery> query;
    ~LengthQueryGuard() {
        if (query) query->stop.store(true);
    }
};

} // namespace

namespace {
// The client object's start-up state; null without a client object.
StartupClient* ClientObject() {
    return ClientServices::Current().Get<ClientObjectView>().Startup();
}
} // namespace

// The client object's own setting wins; the content services' mode is asked only while there is no
// client object.
bool PatchDownloadClient::Default::AssetBundleMode() {
    if (StartupClient* control = ClientObject()) return control->IsAssetBundleMode();
    return ContentServices::Current().Mode().AssetBundleMode();
}

std::string PatchDownloadClient::Default::RunningVersion() {
    StartupClient* control = ClientObject();
    return control ? control->RunningVersion() : std::string();
}

void PatchDownloadClient::Default::ResetVersion() {
    if (StartupClient* control = ClientObject()) control->ResetVersion(false);
}

eng::Routine PatchDownloadClient::Default::CoInitAssetBundles() {
    if (AssetBundleControl* control = AssetBundleControl::Instance()) return control->CoInit();
    eng::log::Error("GamePatchDownload: no asset-package loader to reload the package index with");
    return NoPackageLoader();
}

void PatchDownloadScreens::Default::ShowPanel(Done go) {
    GamePatchPanel::ShowPanel(std::move(go));
}

void PatchDownloadScreens::Default::HidePanel() {
    GamePatchPanel::Hide();
}

// Any result of the box counts as OK. Without a box onOk runs at once, because callers such as
// RetryBox wait for it and would otherwise wait forever.
void PatchDownloadScreens::Default::ShowOKBox(const std::string& textKey, std::string formatted, Done onOk) {
    auto* box = MessageBoxControl::ShowMessage(LocalizationText::Get(GamePatchDownload::TitleKey), formatted,
                                               [onOk](MessageBoxControl::eMessageBoxResult) {
                                                   if (onOk) onOk();
                                               });
    if (!box) {
        eng::log::Error("GamePatchDownload: no message box for '{}': {}", textKey, formatted);
        if (onOk) onOk();
    }
}

void PatchDownloadScreens::Default::Quit() {
    eng::device::Services::Get().application().Quit(GamePatchDownload::QuitExitCode);
}

GamePatchDownload::GamePatchDownload() = default;

// The order matters: the unpacking callback writes through this object into the guarded text, so
// the work is told to stop and then waited for before the members go away.
GamePatchDownload::~GamePatchDownload() {
    Stop();
    ZipControl::Wait();
    HttpDownload.reset();
}

GamePatchDownload* GamePatchDownload::Current() {
    return Instance().get();
}

// The new object is built first, and the assignment then destroys the old one, including the wait
// in its destructor. Pointers and references from earlier calls are invalid afterwards.
GamePatchDownload& GamePatchDownload::Create() {
    Instance() = std::make_unique<GamePatchDownload>();
    return *Instance();
}

void GamePatchDownload::DestroyCurrent() {
    Instance().reset();
}

// Returns a copy made under the lock, since a reference could be read while the unpacking thread
// replaces the string.
std::string GamePatchDownload::DownloadPatchFile() const {
    std::lock_guard lock(textMutex_);
    return downloadPatchFile_;
}

std::string GamePatchDownload::DownloadPatchString() const {
    std::lock_guard lock(textMutex_);
    return downloadPatchString_;
}

void GamePatchDownload::SetDownloadPatchFile(std::string fileName) {
    std::lock_guard lock(textMutex_);
    downloadPatchFile_ = std::move(fileName);
}

// Percentage and text change under one lock. This is called from the main thread while downloading
// and from the unpacking thread while decompressing.
void GamePatchDownload::SetProgressLine(int percent, std::string line) {
    std::lock_guard lock(textMutex_);
    progress_ = static_cast<float>(percent);
    downloadPatchString_ = std::move(line);
}

// Whole megabytes are counted first and the product is cut down again: a length of 5.9 MB counts
// as 5, gives 11.5 and returns 11. Anything below one megabyte needs 0.
int GamePatchDownload::NeededSpaceMB(std::int64_t lengthBytes) {
    const std::int64_t megabytes = lengthBytes / SIZE_MB;
    return static_cast<int>(static_cast<double>(megabytes) * 2.3);
}

// Pads to two digits so the line keeps its width: 7 gives "07", 42 stays "42" and 100 stays "100".
// Negative values are not padded.
std::string GamePatchDownload::TwoDigits(int value) {
    std::string digits = std::to_string(value);
    if (value >= 0 && digits.size() < 2) digits.insert(0, "0");
    return digits;
}

std::string GamePatchDownload::DownloadingLine(int percent) {
    return LocalizationText::Get(DownloadingKey) + TwoDigits(percent) + " %   ";
}

std::string GamePatchDownload::DecompressingLine(int percent) {
    return LocalizationText::Get(DecompressingKey) + TwoDigits(percent) + " %";
}

// Without package mode or a patch list there is nothing to do, and the callback runs before this
// call returns. Otherwise it runs at the end of the routine, which is hosted by another object but
// uses this one, so this one must outlive it.
void GamePatchDownload::DownloadPatch(Done callback) {
    if (!Client().AssetBundleMode() || !GamePatchList::Current()) {
        if (callback) callback();
        return;
    }
    GamePatchHelper::Host()->StartCoroutine(CoDownLoadPath(std::move(callback)));
}

eng::Routine GamePatchDownload::CoDownLoadPath(Done callback) {
    // The version choice is redone first because RunningVersion, read below, depends on it.
    Client().ResetVersion();
    co_yield nullptr;
    Client().DeactivateLevelDesign();

    // Holding the list by shared pointer keeps its records valid across the yields, even if the
    // current list is replaced meanwhile.
    const std::shared_ptr<GamePatchList> list = GamePatchList::Current();
    const std::string version = Client().RunningVersion();
    const std::string patchVersion = GamePatchControl::PatchVersion();
    std::shared_ptr<GamePatchInfo> current = list ? list->GetVersionData(version) : nullptr;
    bool downloaded = false;
    // The built-in version is newer than the applied patch: the chain goes on from the applied patch.
    if (list && !patchVersion.empty() && patchVersion != version) current = list->GetVersionData(patchVersion);

    if (!current) {
        eng::log::Error("CoDownLoadPath: the patch list has no record of version '{}'; no patch is applied",
                        patchVersion.empty() ? version : patchVersion);
    } else {
        // The full archive is for a client with no patch applied; one with a stored patch version
        // takes only the differences that follow. With built-in 1.0, no patch and the chain 1.0,
        // 1.1, 1.2, this fetches the archive of 1.0, then the loop fetches the differences of 1.1
        // and 1.2.
        if (patchVersion.empty() && !current->PatchFileName.empty()) {
            co_yield DownloadPatch(version, current->PatchFileName, true);
            downloaded = true;
        }
        // A chain that comes back to a version already walked would download without end: it stops there.
        std::set<std::string> walked{current->Version};
        for (;;) {
            std::shared_ptr<GamePatchInfo> next = list->GetVersionData(current->NextVersion);
            if (!next) break;
            // The insert fails for a version already in the set. For a chain 1.0, 1.1, 1.0 the
            // difference of 1.1 is fetched and the second 1.0 ends the walk.
            if (!walked.insert(next->Version).second) {
                eng::log::Error("CoDownLoadPath: the patch chain comes back to version '{}'; it ends there",
                                next->Version);
                break;
            }
            // A record without a difference file is stepped over and its version is not stored.
            // The panel is asked for only before the first download, hence !downloaded.
            if (!next->DiffPatchFileName.empty()) {
                co_yield DownloadPatch(next->Version, next->DiffPatchFileName, !downloaded);
                downloaded = true;
            }
            current = next;
        }
    }
    if (downloaded) {
        Screens().HidePanel();
    }
    // The index is loaded on every path, also when nothing was downloaded or no record was found,
    // and the callback follows it.
    co_yield Client().CoInitAssetBundles();
    co_yield nullptr;
    if (callback) callback();
}

eng::Routine GamePatchDownload::DownloadPatch(std::string inVersion, std::string inDownloadFile, bool IsShowPatchUI) {
    if (IsShowPatchUI) {
        // The flag is shared with the callback, which may outlive this routine's frame.
        auto goOn = std::make_shared<bool>(false);
        Done confirmed = [goOn] { *goOn = true; };
        Screens().ShowPanel(confirmed);
        while (!*goOn)
            co_yield nullptr;
    }
    // With no archive to fetch, reaching the version just means recording it and choosing the
    // running version again.
    if (inDownloadFile.empty()) {
        GamePatchControl::SetPatchVersion(inVersion);
        Client().ResetVersion();
        co_return;
    }
    // A name from the patch list that would leave the data folder is never fetched, unpacked or deleted.
    while (!HttpDownload::IsInsideName(inDownloadFile)) {
        eng::log::Error("DownloadPatch: the patch file name \"{}\" of version {} leaves the data folder",
                        eng::log::Outside(inDownloadFile), eng::log::Outside(inVersion));
        co_yield RetryBox(FailedKey);
    }
    // The mark stays in the file until the archive is unpacked, so a run that ends in between
    // leaves behind which version was in progress.
    GamePatchControl::SetLastDownloadVersion(inVersion);
    const std::string folder = GamePatchControl::GetPersistentDataPath();
    const std::string file = GamePatchControl::Join(folder, inDownloadFile);
    for (;;) {
        co_yield DownloadFile(folder, inDownloadFile, true);
        // A routine has no return value here, so the result of unpacking comes back through this
        // shared flag, made anew for each attempt.
        auto failed = std::make_shared<bool>(false);
        co_yield DecompressZip(file, failed);
        if (!*failed) break;
        // A download that cannot be unpacked is damaged: it is fetched again from the start after the OK.
        std::error_code ec;
        std::filesystem::remove(file, ec);
        co_yield RetryBox(FailedKey);
    }
    GamePatchControl::SetLastDownloadVersion("");
    co_yield Client().CoInitAssetBundles();
    // The version is stored after the reload and before ResetVersion, which chooses the running
    // version from what is stored. Storing it earlier would let an interrupted run count the patch
    // as applied.
    GamePatchControl::SetPatchVersion(inVersion);
    Client().ResetVersion();
}

// Waits for the OK and then one more second. When no box can be shown the OK comes at once, and
// the pause keeps a repeating failure from retrying without a break.
eng::Routine GamePatchDownload::RetryBox(std::string textKey) {
    auto ok = std::make_shared<bool>(false);
    Screens().ShowOKBox(textKey, LocalizationText::Get(textKey), [ok] { *ok = true; });
    while (!*ok)
        co_yield nullptr;
    co_yield eng::WaitRealSeconds{1};
}

eng::Routine GamePatchDownload::DownloadFile(std::string inSavePath, std::string inFileName, bool IsResume) {
    SetDownloadPatchFile(inFileName);
    const std::string url = GamePatchControl::GamePatchURL();
    if (url.empty()) {
        eng::log::Error("DownloadFile: no patch address is set for '{}'", eng::log::Outside(inFileName));
        co_return;
    }
    // The two are joined without a separator, so the patch address has to end in '/'.
    const std::string address = url + inFileName;
    const std::string shown = eng::log::Outside(address);
    // Rounds down, so 100 is not shown before the transfer reports its full share: a Progress of
    // 0.567 gives 56.
    auto setProgress = [this](const Game::HttpDownload& transfer) {
        const int percent = static_cast<int>(std::floor(transfer.Progress.load() * 100.0f));
        SetProgressLine(percent, DownloadingLine(percent));
    };
    // Every failure that a new transfer cannot mend by itself ends in the patch-failed box; its OK starts over
    // from the length query.
    for (bool again = false;; again = true) {
        if (again) co_yield RetryBox(FailedKey);
        if (!HttpDownload::IsInsideName(inFileName)) {
            eng::log::Error("DownloadFile: the file name of '{}' leaves the data folder", shown);
            continue;
        }
        // The guard belongs to one pass of the loop. Leaving the pass, or destroying the routine
        // during the wait, sets the stop flag; after an answer that has no effect.
        const LengthQueryGuard guard{StartLengthQuery(address)};
        eng::WaitUntil answered{[query = guard.query] { return query->done.load(std::memory_order_acquire); }};
        co_yield answered;
        const std::int64_t length = guard.query->length;
        // The length starts at -1, so a negative value means that no length was obtained.
        if (length < 0) {
            eng::log::Error("DownloadFile: the length of '{}' could not be read", shown);
            continue;
        }
        if (length > HttpDownload::MaxFileBytes) {
            eng::log::Error("DownloadFile: '{}' is {} bytes, more than the {} a patch may have", shown, length,
                            HttpDownload::MaxFileBytes);
            continue;
        }
        eng::log::Info("DownloadFile: {} --- {}MB", shown, length / SIZE_MB);

        const int needed = NeededSpaceMB(length);
        const std::int64_t available = eng::device::Services::Get().device().ExternalStorageSpace().availableMB;
        if (available < needed) {
            // Unlike the patch-failed box, the OK here quits the application instead of trying
            // again.
            Screens().ShowOKBox(NoSpaceKey, LocalizationText::GetFormat(NoSpaceKey, needed), [] { Screens().Quit(); });
            co_yield eng::WaitRealSeconds{NoSpaceWaitSeconds};
        }

        Downloading = true;
        HttpDownload = std::make_shared<Game::HttpDownload>();
        HttpDownload->DownloadFile(address, inSavePath, inFileName, IsResume);
        setProgress(*HttpDownload);
        std::int64_t lastByte = 0;
        int stallCount = 0;
        for (;;) {
            if (HttpDownload->IsDone) {
                Downloading = false;
                co_return;
            }
            // A failed transfer (an error status, a contradicting answer, a file that cannot be written) fails
            // the same way when started again: it is reported instead of restarted on the stall rule.
            if (HttpDownload->IsEnded && HttpDownload->IsFailed) break;
            // The stall watchdog is a network time-out, so it polls on the wall clock; a finished transfer ends the
            // poll at once.
            const double pollEnd = eng::WallSeconds() + 1;
            eng::WaitUntil poll{[this, pollEnd] { return HttpDownload->IsDone || eng::WallSeconds() >= pollEnd; }};
            co_yield poll;
            const std::int64_t received = HttpDownload->FileBytesReceived;
            // While the total is still 0 no share can be worked out, so the previous line stays on
            // display.
            if (HttpDownload->FileTotalBytes != 0) {
                setProgress(*HttpDownload);
                eng::log::Info("{}  lastByte:{}  NowRead:{}", DownloadPatchString(), lastByte, received);
            }
            // Counted over the whole transfer: pauses add up even with data flowing between them.
            if (received == lastByte) ++stallCount;
            // The count starts against 0, so a poll before the first byte counts as well: readings
            // of 0, 500, 500, 900 and 900 bring stallCount to 3.
            lastByte = received;
            // A transfer that has failed is left to the check at the top of the loop, which
            // reports it; only one still under way without progress is replaced.
            if (stallCount >= StallPollLimit && !HttpDownload->IsDone && !HttpDownload->IsFailed) {
                eng::log::Warning("Time out Re Download");
                stallCount = 0;
                // The old worker must have let go of the file before the new transfer opens it.
                const std::shared_ptr<Game::HttpDownload> old = HttpDownload;
                old->Close();
                while (!old->IsEnded)
                    co_yield nullptr;
                co_yield nullptr;
                HttpDownload = std::make_shared<Game::HttpDownload>();
                HttpDownload->DownloadFile(address, inSavePath, inFileName, IsResume);
            }
        }
        Downloading = false;
        eng::log::Error("DownloadFile: the transfer of '{}' failed", shown);
    }
}

// Success is signalled by progress reaching 100 percent and failure by the error callback. The
// result goes to *failed, which is only ever set to true, so the caller passes it in as false; a
// null pointer is accepted.
eng::Routine GamePatchDownload::DecompressZip(std::string inFilePath, std::shared_ptr<bool> failed) {
    Downloading = true;
    eng::log::Info("DecompressZip: {}", inFilePath);
    // The free-space rule again, now with what the archive says it unpacks to (a few hundred kilobytes may
    // inflate to hundreds of megabytes), before anything is written. No entry is written past its declared size.
    std::int64_t declared = 0;
    // If the declared size cannot be read, the space check is skipped and the extraction itself
    // has to report the archive.
    if (ZipControl::DeclaredSize(inFilePath, declared)) {
        // Rounds up, unlike NeededSpaceMB: exactly 3 MB needs 3, and one byte more needs 4.
        const std::int64_t neededMB = declared / SIZE_MB + (declared % SIZE_MB != 0 ? 1 : 0);
        const std::int64_t available = eng::device::Services::Get().device().ExternalStorageSpace().availableMB;
        if (available < neededMB) {
            eng::log::Error("DecompressZip: {} unpacks to {} MB and {} MB are free", inFilePath, neededMB, available);
            // The text takes an int, so a larger value is capped for display; the comparison above
            // uses the full number.
            const int shownMB = static_cast<int>(std::min<std::int64_t>(neededMB, INT32_MAX));
            Screens().ShowOKBox(NoSpaceKey, LocalizationText::GetFormat(NoSpaceKey, shownMB), [] { Screens().Quit(); });
            co_yield eng::WaitRealSeconds{NoSpaceWaitSeconds};
        }
    }
    // Both flags are atomic because the callbacks may run on the worker, and shared so that a
    // callback arriving after this routine has ended still has valid flags to write.
    struct State {
        std::atomic<bool> finished{false};
        std::atomic<bool> failed{false};
    };
    auto state = std::make_shared<State>();
    // The worker thread calls the progress callback: the localized text is read here, on the main thread.
    const std::string prefix = LocalizationText::Get(DecompressingKey);
    GamePatchHelper::ExtractPatch(
        inFilePath, GamePatchControl::GamePatchPath(),
        [this, state, prefix](float fraction) {
            const int percent = MathHelper::FloorToInt(fraction * 100);
            // Builds the same text as DecompressingLine, but from the prefix read beforehand; a
            // change to one format belongs in the other too.
            SetProgressLine(percent, prefix + TwoDigits(percent) + " %");
            if (percent >= 100) state->finished = true;
        },
        [state](const std::string&) { state->failed = true; });
    while (!state->finished && !state->failed)
        co_yield nullptr;
    Downloading = false;
    // Failure wins when both flags are set, so an archive that reached 100 percent but also
    // reported an error is fetched again.
    if (state->failed && failed) *failed = true;
}

// Can be called with no transfer under way. It asks both kinds of work to end, and waiting for the
// unpacking is left to the destructor.
void GamePatchDownload::Stop() {
    if (HttpDownload) HttpDownload->Close();
    ZipControl::Close();
}

void GamePatchDownload::DiskSpace() {
    auto& device = eng::device::Services::Get().device();
    if (device.IsEditor()) return;
    const auto space = device.ExternalStorageSpace();
    eng::log::Info("=========== AVAILABLE SPACE  : {} MB ===========", space.availableMB);
    eng::log::Info("=========== BUSY SPACE  : {} MB ===========", space.usedMB);
    eng::log::Info("=========== TOTAL SPACE : {} MB ===========", space.totalMB);
}

// The key is stored only after the video routine has ended, so a run that ends during playback
// shows the video again next time.
eng::Routine GamePatchDownload::PlayOPVideo() {
    if (eng::StoredSettings::Instance().GetInt(FirstPlayOPKey, 0) != 0) co_return;
    const std::string path = GamePatchControl::OPVideoPath();
    eng::log::Info("PlayOP: {}", path);
    co_yield EngineHelper::PlayVideo(path, eng::Color::Opaque(0, 0, 0), eng::device::VideoControls::CancelOnTouch);
    eng::StoredSettings::Instance().SetInt(FirstPlayOPKey, 1);
}

} // namespace Game
