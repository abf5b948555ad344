#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/routine/Routine.h"

namespace Game {

class ClientServices;
class GamePatchList;
class HttpManager;
class StartupClient;
class WWWError;

// The start-up's patch-list step and the choice of the running version, installed with the patch download as the
// client's PatchSteps service (Install). The step asks the game server for the list, applies the patch-server and
// game-server redirects of the running version's record, and stops start-up behind an OK box that quits when the list
// is missing or the version is no longer supported. Main thread only.
//
// Sound behaviour beyond the plain rules:
//  - a game-server redirect to the address in use is ignored, and at most MaxRedirects are followed per start,
//    so a server that redirects to itself (or a ring of servers) cannot make the list be fetched without end;
//  - a version whose last field is not a whole number runs as the built-in version and deletes nothing (logged);
//  - when no box can be shown, the fatal cases quit at once (logged) instead of waiting unseen.
class GamePatchCheck {
public:
    static constexpr const char* GamePatchListRoute = "ServerSettingsHandler.GamePatchList";
    static constexpr const char* RequestPlatform = "Android";
    static constexpr const char* TitleKey = "UI_MsgBox_Msg";
    static constexpr const char* PatchListNotFoundKey = "UI_GamePatch_PatchListNotFound";
    static constexpr const char* ReinstallKey = "UI_GamePatch_Reinstall";
    static constexpr const char* RedirectPatchAndroidPath = "GamePatch/android/";
    static constexpr const char* RedirectPatchIOSPath = "GamePatch/ios/";
    static constexpr int MaxRedirects = 3;
    static constexpr int QuitExitCode = 1;

    // The outcome of the version choice.
    struct VersionChoice {
        std::string version;            // the version the client runs as
        bool deletePatchFolder = false; // the old patch folder is to be cleared (and "Version.txt" emptied)
    };
    // Chooses between the built-in version and the applied patch version by their last fields, read as whole
    // numbers: the built-in one wins only when its number is greater; an empty patch version, or a last field
    // that is not a whole number, runs the built-in version. The folder is cleared only with deleteOldFile, a
    // built-in win, and PatchReset on the list's record of the built-in version.
    static VersionChoice ChooseVersion(std::string_view builtIn, std::string_view patch, const GamePatchList* list,
                                       bool deleteOldFile);
    // The built-in text "Version" without trailing blanks and line breaks (empty when missing, logged).
    static std::string BuiltInVersion();
    // The version choice on the files: stores the version in the client object and its account model, clears
    // the patch folder when chosen, and logs "Source Version: <built-in>, Patch Version: <patch>".
    static void ResetVersion(StartupClient& control, bool DeleteOldFile);
    // The check step (see the class comment). Finishes when start-up may go on; never finishes when it stops.
    static eng::Routine LoadInitServerSetting(StartupClient& control);

    // Sends the list request {"Platform": "Android"} through the account model's request layer; the callback
    // receives the mapped list, or none for an error reply or one that does not map (logged).
    static void RequestGamePatchList(HttpManager& requests, std::function<void(std::shared_ptr<GamePatchList>)> cb);
    static std::shared_ptr<GamePatchList> ReadGamePatchList(const std::shared_ptr<WWWError>& error,
                                                            const std::shared_ptr<nlohmann::ordered_json>& data);

    // Installs this step, the version choice, the patch address and the patch download as the PatchSteps service.
    static void Install(ClientServices& services);
};

} // namespace Game
