/*
 * Puts the attribution SDK's component on a persistent object, then passes application pauses,
 * resumes and named events on to the device layer's attribution service. The component and the
 * static event call share no state here; both reach the service through eng::device::Services.
 */
#include "account/AttributionManager.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/device/Services.h"
#include "engine/device/sdk/Analytics.h"

namespace Game {

void AttributionSDK::Start() {
    eng::log::Info("AttributionSDK: started");
}

void AttributionSDK::OnApplicationPause(bool paused) {
    auto& attribution = eng::device::Services::Get().attribution();
    if (paused)
        attribution.OnPause();
    else
        attribution.OnResume();
}

void AttributionManager::start() {
    eng::log::Info("AttributionManager: starting the attribution SDK");
    eng::GameObject* object = eng::GameObject::Create();
    object->AddComponent<AttributionSDK>();
    // Persistence keeps the component alive across scene changes, so pause and resume notices go
    // on reaching it.
    eng::Engine::Current().MakePersistent(object);
}

void AttributionManager::sendEvent(const std::string& inEventID) {
    if (inEventID.empty()) return;
    // The token is an edition setting: tracked, not logged.
    eng::log::Info("AttributionManager: tracking an attribution event");
    eng::device::Services::Get().attribution().LogEvent(inEventID);
}

} // namespace Game
