/*
 * Decides at start-up which version the client runs as and whether it may go on.
 * LoadInitServerSetting fetches the patch list through Links(), makes it current, has the running
 * version settled and then acts on that version's record: new patch address, new server address
 * (which asks for the list again) or a reinstall stop. ChooseVersion is the decision alone, and
 * ResetVersion applies it to the patch folder and the client object. Failures on the way become a
 * null list, which ends start-up with a box. Install hooks all this into the client's services as
 * its PatchSteps.
 */
#include "content/GamePatchCheck.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <memory>
#include <optional>

#include "content/GamePatchControl.h"
#include "content/GamePatchDownload.h"
#include "content/GamePatchInfo.h"
#include "content/GamePatchList.h"
#include "content/LocalizationText.h"
#include "content/PatchCheckLinks.h"
#include "content/PatchDownloadServices.h"
#include "core/ClientServices.h"
#include "core/MiscSetting.h"
#include "core/PatchSteps.h"
#include "core/StartupClient.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/assets/Resources.h"
#include "engine/base/FileUtil.h"
#include "engine/base/Log.h"
#include "engine/device/Application.h"
#include "engine/device/Services.h"
#include "net/http/HttpManager.h"
#include "net/http/NetworkSetting.h"
#include "net/http/WWWError.h"
#include "net/http/WWWManager.h"
#include "net/json/JsonSerializer.h"

namespace Game {

namespace {

// The last '.'-separated field as a whole number; none when it is not one.
std::optional<long long> LastField(std::string_view version) {
    // "1.0.12" gives 12 and a version without a dot is read whole. "1.0." (empty field), "1.0.12b"
    // (text left over) and a number too big for long long all give none.
    const auto dot = version.rfind('.');
    const std::string_view field = dot == std::string_view::npos ? version : version.substr(dot + 1);
    long long value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (field.empty() || error != std::errc() || end != field.data() + field.size()) return std::nullopt;
    return value;
}

void Quit() {
    eng::device::Services::Get().application().Quit(GamePatchCheck::QuitExitCode);
}

// The client's PatchCheckLinks, else the built-in ones.
PatchCheckLinks& Links() {
    // The service is looked up on every call, so one registered later replaces the built-in links
    // from then on.
    static PatchCheckLinks::Default builtIn;
    PatchCheckLinks* links = ClientServices::Current().Find<PatchCheckLinks>();
    return links ? *links : builtIn;
}

} // namespace

// Closing the box runs onOk whatever the result was. The return value tells StopStartup whether a
// box exists; on false it runs onOk itself.
bool PatchCheckLinks::Default::ShowFatalBox(const std::string& messageKey, std::function<void()> onOk) {
    auto* box = MessageBoxControl::ShowMessage(LocalizationText::Get(GamePatchCheck::TitleKey),
                                               LocalizationText::Get(messageKey),
                                               [onOk = std::move(onOk)](MessageBoxControl::eMessageBoxResult) {
                                                   if (onOk) onOk();
                                               });
    return box != nullptr;
}

void PatchCheckLinks::Default::RequestList(StartupClient& control,
                                           std::function<void(std::shared_ptr<GamePatchList>)> callback) {
    HttpManager* requests = control.RequestLayer();
    // Without a request layer the callback still runs, with null and before this returns, so the
    // waiting routine ends up at the same "no list" stop as after a failed request.
    if (!requests) {
        eng::log::Error("GamePatchList: the client object has no account model; no list");
        callback(nullptr);
        return;
    }
    GamePatchCheck::RequestGamePatchList(*requests, std::move(callback));
}

namespace {

// Shows the fatal box (or quits at once without one); start-up stops.
void StopStartup(const std::string& messageKey, std::function<void()> onOk) {
    eng::log::Error("start-up stops: {}", messageKey);
    // onOk is passed as a copy, which keeps this one callable for the case without a box.
    if (!Links().ShowFatalBox(messageKey, onOk)) {
        eng::log::Error("start-up stops: no box could be shown for {}; the client quits", messageKey);
        if (onOk) onOk();
    }
}

// A routine that waits for this one gets no further, which keeps start-up halted while the box is
// open. The 60 seconds are only how often it wakes to wait again.
eng::Routine WaitForever() {
    for (;;)
        co_yield eng::WaitSeconds{60.0f};
}

} // namespace

GamePatchCheck::VersionChoice GamePatchCheck::ChooseVersion(std::string_view builtIn, std::string_view patch,
                                                            const GamePatchList* list, bool deleteOldFile) {
    VersionChoice choice;
    // No patch is installed, so there is nothing to compare or delete.
    if (patch.empty()) {
        choice.version = builtIn;
        return choice;
    }
    const auto builtInNumber = LastField(builtIn);
    const auto patchNumber = LastField(patch);
    if (!builtInNumber || !patchNumber) {
        eng::log::Error("version {} or {} does not end in a whole number; running as the built-in {}, nothing deleted",
                        builtIn, patch, builtIn);
        choice.version = builtIn;
        return choice;
    }
    // Only the last fields are compared, and as numbers: built-in 1.0.12 beats patch 1.0.9 because
    // 12 > 9, where a text comparison would say the opposite. On a tie the patch version is kept.
    if (*builtInNumber > *patchNumber) {
        choice.version = builtIn;
        if (deleteOldFile && list) {
            // Deletion needs all of these: a newer built-in version, the caller's consent, a list,
            // and a record for the built-in version with PatchReset set. A missing record deletes
            // nothing.
            auto record = list->GetVersionData(builtIn);
            choice.deletePatchFolder = record && record->PatchReset;
        }
        return choice;
    }
    choice.version = patch;
    return choice;
}

std::string GamePatchCheck::BuiltInVersion() {
    auto text = eng::Resources::LoadText("Version");
    std::string version = text ? text->text() : std::string();
    // A text file often ends in a line break, and LastField would refuse "1.0.12\n" because of the
    // character left after the number.
    while (!version.empty() && (version.back() == '\n' || version.back() == '\r' || version.back() == ' '))
        version.pop_back();
    if (version.empty()) eng::log::Warning("built-in text \"Version\" is missing or empty");
    return version;
}

void GamePatchCheck::ResetVersion(StartupClient& control, bool DeleteOldFile) {
    const std::string builtIn = BuiltInVersion();
    const std::string patch = GamePatchControl::PatchVersion();
    // The list comes from GamePatchList::Current(), so it must be set before this call for
    // PatchReset to count; with none the version is still chosen but nothing is deleted.
    const auto list = GamePatchList::Current();
    const VersionChoice choice = ChooseVersion(builtIn, patch, list.get(), DeleteOldFile);
    if (choice.deletePatchFolder) {
        eng::log::Info("the built-in version {} resets the patches: {} is deleted", builtIn,
                       GamePatchControl::GamePatchPath());
        eng::FileUtil::DeleteDirectory(GamePatchControl::GamePatchPath());
        // The stored version is cleared along with the folder; otherwise the next start would
        // still compare against a patch whose files are gone.
        GamePatchControl::SetPatchVersion("");
    }
    control.SetRunningVersion(choice.version);
    eng::log::Info("Source Version: {}, Patch Version: {}", builtIn, patch);
}

// Null stands for every failure: a request error, a reply that is no JSON object, or an object
// that does not deserialize. Callers need just one test.
std::shared_ptr<GamePatchList> GamePatchCheck::ReadGamePatchList(const std::shared_ptr<WWWError>& error,
                                                                 const std::shared_ptr<nlohmann::ordered_json>& data) {
    if (error) {
        eng::log::Warning("GamePatchList error: {}", error->ToString());
        return nullptr;
    }
    if (!data || !data->is_object()) return nullptr;
    auto list = JsonSerializer::Deserialize<GamePatchList>(*data);
    if (!list) eng::log::Warning("GamePatchList: the reply is not a patch list");
    return list;
}

void GamePatchCheck::RequestGamePatchList(HttpManager& requests,
                                          std::function<void(std::shared_ptr<GamePatchList>)> cb) {
    requests.Request(
        GamePatchListRoute, nlohmann::ordered_json{{"Platform", RequestPlatform}},
        [cb = std::move(cb)](std::shared_ptr<WWWError> error, std::shared_ptr<nlohmann::ordered_json> data) {
            auto list = ReadGamePatchList(error, data);
            if (cb) cb(std::move(list));
        });
}

eng::Routine GamePatchCheck::LoadInitServerSetting(StartupClient& control) {
    // Outside asset bundle mode no list is requested and start-up continues at once.
    if (!control.IsAssetBundleMode()) co_return;
    int redirects = 0;
    for (;;) {
        struct Arrival {
            bool done = false;
            std::shared_ptr<GamePatchList> list;
        };
        // Shared between the routine and the callback, so a reply that comes after the routine has
        // been destroyed still writes to live memory. The done flag lets only the first reply
        // count.
        auto arrival = std::make_shared<Arrival>();
        Links().RequestList(control, [arrival](std::shared_ptr<GamePatchList> list) {
            if (arrival->done) return;
            arrival->list = std::move(list);
            arrival->done = true;
        });
        // A reply given inside RequestList has already set done, and then no frame is spent here.
        while (!arrival->done)
            co_yield nullptr;
        GamePatchList::SetCurrent(arrival->list);
        control.SetInitLoadProgress(0.14f);

        if (!arrival->list) {
            StopStartup(PatchListNotFoundKey, [] { Quit(); });
            co_yield WaitForever();
            co_return;
        }
        // The running version has to be settled before its record is looked up, and the list made
        // current before that, since GamePatchCheck::ResetVersion reads it there.
        control.ResetVersion(true);
        auto record = arrival->list->GetVersionData(control.RunningVersion());
        if (record) {
            NetworkSetting& network = NetworkSetting::Instance();
            // A fixed address keeps PatchIP, but both platform paths still change, so the URL has
            // to be passed on in this case too.
            if (!record->PatchRedirects.empty() && network.PatchIPFixed) {
                eng::log::Info("patch address {} is fixed; the patch list's {} is not used", network.PatchIP,
                               record->PatchRedirects);
                network.PatchAndroidPath = RedirectPatchAndroidPath;
                network.PatchIOSPath = RedirectPatchIOSPath;
                ClientServices::Current().Get<PatchSteps>().SetPatchURL(network.PatchURL());
            } else if (!record->PatchRedirects.empty()) {
                // Read before the fields below change, because the log line shows the old and the
                // new URL.
                const std::string oldURL = network.PatchURL();
                network.PatchIP = record->PatchRedirects;
                network.PatchAndroidPath = RedirectPatchAndroidPath;
                network.PatchIOSPath = RedirectPatchIOSPath;
                eng::log::Info("Patch重新導向: {} TO {}", oldURL, network.PatchURL());
                ClientServices::Current().Get<PatchSteps>().SetPatchURL(network.PatchURL());
            }
            if (!record->IPRedirects.empty()) {
                // Following a redirect to the address in use would only fetch the same list again.
                // An ignored redirect does not stop start-up; the reinstall check below still
                // decides.
                if (record->IPRedirects == network.IP) {
                    eng::log::Warning("IP重新導向: {} redirects to itself; ignored", network.IP);
                } else if (redirects >= MaxRedirects) {
                    eng::log::Error("IP重新導向: {} TO {} ignored: already {} redirects in this start", network.IP,
                                    record->IPRedirects, redirects);
                } else {
                    // Counted across the passes of this one run, so two servers pointing at each
                    // other end at MaxRedirects instead of looping forever.
                    ++redirects;
                    eng::log::Info("IP重新導向: {} TO {}", network.IP, record->IPRedirects);
                    network.IP = record->IPRedirects;
                    // The settings are reloaded after the IP changes and before the next pass
                    // sends its request. That pass judges by the new list, so this record's
                    // NeedReInstall is not looked at.
                    if (WWWManager* www = WWWManager::Instance()) www->ReloadSettings();
                    continue;
                }
            }
            if (!record->NeedReInstall) co_return;
        } else {
            // A version the list does not know is treated like one that needs a reinstall.
            eng::log::Error("GamePatchList: no record for the running version {}", control.RunningVersion());
        }
        StopStartup(ReinstallKey, [] {
            // The store page is opened before quitting, and skipped when no URL is set.
            const std::string store = MiscSetting::Instance().NalvexStoreURL;
            if (!store.empty()) eng::device::Services::Get().application().OpenUrl(store);
            Quit();
        });
        co_yield WaitForever();
        co_return;
    }
}

namespace {

// The patch-list check, the running version and the pipeline's address; the pipeline and the download are
// GamePatchDownload's.
class ContentPatchSteps final : public PatchSteps::Default {
public:
    void CreateControl() override { GamePatchDownload::Create(); }
    void SetPatchURL(const std::string& url) override {
        // The base class gets the URL first, then GamePatchControl, so both hold the same address
        // after every redirect.
        PatchSteps::Default::SetPatchURL(url);
        GamePatchControl::SetGamePatchURL(url);
    }
    eng::Routine LoadInitServerSetting(StartupClient& control) override {
        return GamePatchCheck::LoadInitServerSetting(control);
    }
    void ResetVersion(StartupClient& control, bool deleteOldFile) override {
        GamePatchCheck::ResetVersion(control, deleteOldFile);
    }
    void DownloadPatch(Done done) override {
        GamePatchDownload* download = GamePatchDownload::Current();
        // Creates the download if CreateControl has not run or its object is gone, so done is
        // always handed to a download.
        if (!download) download = &GamePatchDownload::Create();
        download->DownloadPatch(std::move(done));
    }
    void StopPatchWork() override {
        // Stopping does not create a download when there is none.
        if (GamePatchDownload* download = GamePatchDownload::Current()) download->Stop();
    }
};

} // namespace

// Must run before LoadInitServerSetting, which fetches PatchSteps from the services when a patch
// address changes. PatchCheckLinks is not registered here because Links() falls back to its own
// default.
void GamePatchCheck::Install(ClientServices& services) {
    services.Set<PatchSteps>(std::make_shared<ContentPatchSteps>());
    // The download works against the client object, the package loader, the patch panel and the message box.
    services.Set<PatchDownloadClient>(std::make_shared<PatchDownloadClient::Default>());
    services.Set<PatchDownloadScreens>(std::make_shared<PatchDownloadScreens::Default>());
}

} // namespace Game
