/*
 * Asks a Java plug-in for the advertising id and hands the answer to the account model. Control
 * enters twice: Awake starts the query and returns without an id, and the id arrives later through
 * OnMessage, which passes it to OnGoogleAdsId. Nothing is held between the two, so an id that
 * arrives while there is no SdkManager is dropped.
 */
#include "account/MobileAdsControl.h"

#include "account/SdkManager.h"
#include "core/MiscSetting.h"
#include "core/model/GameControl.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/device/JavaBridge.h"
#include "engine/device/Services.h"

namespace Game {

void MobileAdsControl::Awake() {
    if (eng::device::Services::Get().device().IsEditor() || MiscSetting::Instance().CanDrelvoLogin()) return;
    QueryAdsId();
}

void MobileAdsControl::QueryAdsId() {
    auto& java = eng::device::Services::Get().java();
    eng::device::JavaObject plugin = java.Construct(PluginClass, {});
    if (!plugin) {
        eng::log::Info("MobileAds: no advertising-id plug-in");
        return;
    }
    java.Call(plugin, QueryMethod, {java.ApplicationContext()});
    // The answer is addressed to the scene object by name, so this reference need not outlive the
    // call.
    java.Release(plugin);
}

void MobileAdsControl::OnGoogleAdsId(const std::string& inAdsId) {
    eng::log::Info("MobileAds: advertising id {}", inAdsId);
    GameControl* control = GameControl::Existing();
    Game::SdkManager* sdk = control ? control->SdkManager() : nullptr;
    if (!sdk) {
        eng::log::Warning("MobileAds: no account model; the advertising id is not saved");
        return;
    }
    sdk->SaveGoogleAdsID(inAdsId, {});
}

bool MobileAdsControl::OnMessage(std::string_view name, const eng::MessageArg& arg) {
    if (name != AnswerMessage) return false;
    const auto* text = std::get_if<std::string>(&arg);
    // A payload that is not a string is passed on as an empty id, and the message still counts as
    // handled.
    OnGoogleAdsId(text ? *text : std::string());
    return true;
}

} // namespace Game
