/*
 * Runs the step before login: it sets the current language, loads its texts and settles the
 * storage permission, then calls back. ProcessPreLogin picks the order of texts and permission by
 * API level. The permission dialogue is a routine that shows boxes whose answers set a shared
 * flag, and WaitEnded polls that flag before the routine checks the permission again. Queries and
 * requests go to the plug-in class over the Java bridge.
 */
#include "core/client/PreLoginControl.h"

#include <memory>
#include <string>

#include "content/Languages.h"
#include "content/LocalizationText.h"
#include "content/StaticDataControl.h"
#include "core/ClientServices.h"
#include "core/StartupLanguages.h"
#include "core/model/GameControl.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/base/Log.h"
#include "engine/device/JavaBridge.h"
#include "engine/device/Services.h"
#include "engine/storage/StoredSettings.h"

namespace Game {

namespace {

constexpr int kAndroid6 = 23;
constexpr const char* kExplainKey = "UI_Permission_READ_PHONE_STATE";

eng::device::JavaBridge& Java() {
    return eng::device::Services::Get().java();
}

// An OK box of the permission dialogue; `onOk` runs on its answer. Without a box (no canvas) the answer is
// given at once, so the dialogue never waits for a box nobody can see.
void PermissionBox(const char* key, std::function<void()> onOk) {
    auto* box = MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Msg"), LocalizationText::Get(key),
                                               [onOk](MessageBoxControl::eMessageBoxResult) { onOk(); });
    if (!box) {
        eng::log::Warning("permission: box \"{}\" cannot be shown; answered at once", key);
        onOk();
    }
}

// A stored number that is no language is logged and ends this routine early; the caller still goes
// on with the remaining steps, just without texts.
eng::Routine LoadTexts() {
    const int number = GameControl::GetNowLanguage();
    auto language = LanguageInfo::FromNumber(number);
    if (!language) {
        eng::log::Error("pre-login: stored language {} is not a language; no texts loaded", number);
        co_return;
    }
    co_yield StaticDataControl::InitLanguagesText(*language, true, true);
}

// Waits PermissionWait once, then again until *ended.
eng::Routine WaitEnded(std::shared_ptr<bool> ended) {
    // The flag is read only after a wait, so even a box answered at once costs 1.5 s, and an
    // answer given after 2 s is noticed at 3 s. This also leaves time between a request and the
    // next permission check.
    do {
        co_yield eng::WaitSeconds{PreLoginControl::PermissionWait};
    } while (!*ended);
}

} // namespace

int PreLoginControl::GetSDKLevel() {
    return Java().ApiLevel();
}

bool PreLoginControl::IsAndroid6() {
    const int level = GetSDKLevel();
    // Only level 23 matches: level 24 gives false and so takes the path that loads the texts
    // first.
    const bool result = level == kAndroid6;
    eng::log::Info("IsAndroid6: {} (API level {})", result, level);
    return result;
}

bool PreLoginControl::IsPermitted(const char* permission) {
    return Java().CallStaticBool(PluginClass, "hasPermission", {std::string(permission)});
}

bool PreLoginControl::IsForeverPermitted(const char* permission) {
    return Java().CallStaticBool(PluginClass, "hasForeverPermission", {std::string(permission)});
}

void PreLoginControl::RequestPermission(const char* permission) {
    Java().CallStatic(PluginClass, "requestLocationPermission", {std::string(permission)});
}

void PreLoginControl::ReSet() {
    Java().CallStatic(PluginClass, "openAppSettingsIntent", {});
}

eng::Routine PreLoginControl::ProcessPreLogin(eng::Component& /*host*/, std::function<void()> callback) {
    ClientServices::Current().Get<StartupLanguages>().SetCurrent(GameControl::GetNowLanguage());
    if (IsAndroid6()) {
        co_yield CoInitParmission();
        co_yield LoadTexts();
    } else {
        // Texts first, so that the permission boxes are localized.
        co_yield LoadTexts();
        co_yield CoInitParmission();
    }
    // Runs last, after both steps have ended; an empty callback is allowed.
    if (callback) callback();
}

eng::Routine PreLoginControl::CoInitParmission() {
    const int level = GetSDKLevel();
    // Below level 23, including the 0 read without Java, no permission is asked for.
    if (level < kAndroid6) co_return;
    const char* permission = StoragePermission;
    if (level == kAndroid6) {
        // Level 23 shows no box of its own here. Each round waits 1.5 s, requests, and waits 1.5 s
        // again, so the permission is checked about every 3 s, with no limit on the rounds.
        while (!IsPermitted(permission)) {
            co_yield eng::WaitSeconds{PermissionWait};
            RequestPermission(permission);
            co_yield eng::WaitSeconds{PermissionWait};
        }
        co_return;
    }

    // Phase 1: the first explanation and request.
    if (IsPermitted(permission)) co_return;
    {
        // The flag is shared because the box callbacks keep their own copy of the pointer while
        // this routine is suspended.
        auto ended = std::make_shared<bool>(false);
        auto& stored = eng::StoredSettings::Instance();
        if (stored.GetInt(PermissionKey, 0) == 0) {
            PermissionBox(kExplainKey, [ended, permission] {
                RequestPermission(permission);
                // Stored only once the box is answered, so if the client closes before that, the
                // next start takes this first-time branch again. Later starts find 1 and let
                // IsForeverPermitted decide whether to show the explanation or go on without a
                // box.
                eng::StoredSettings::Instance().SetInt(PermissionKey, 1);
                *ended = true;
            });
        } else if (!IsForeverPermitted(permission)) {
            *ended = true;
        } else {
            PermissionBox(kExplainKey, [ended, permission] {
                RequestPermission(permission);
                *ended = true;
            });
        }
        co_yield WaitEnded(ended);
    }

    // Phase 2: refused but may be asked again: explain the refusal, then ask again.
    while (IsForeverPermitted(permission)) {
        // Each round needs a new flag; the previous one is already true and would end the wait
        // before the new box is answered.
        auto ended = std::make_shared<bool>(false);
        // The two boxes are chained: answering the refusal box opens the explanation, and only
        // answering that one sends the request and ends the wait.
        PermissionBox("UI_Permission_OnDeny", [ended, permission] {
            PermissionBox(kExplainKey, [ended, permission] {
                RequestPermission(permission);
                *ended = true;
            });
        });
        co_yield WaitEnded(ended);
    }

    // Phase 3: until granted, send the player to the system settings.
    while (!IsForeverPermitted(permission) && !IsPermitted(permission)) {
        auto ended = std::make_shared<bool>(false);
        PermissionBox(kExplainKey, [ended] {
            auto* box = MessageBoxControl::ShowPermissionMessage(
                LocalizationText::Get("UI_MsgBox_Msg"), LocalizationText::Get("UI_Permission_ReSet"),
                [ended](MessageBoxControl::eMessageBoxResult) { *ended = true; }, false);
            // With no box there is no answer to set the flag, and WaitEnded would never return.
            if (!box) *ended = true;
        });
        co_yield WaitEnded(ended);
    }
}

} // namespace Game
