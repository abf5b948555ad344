#include "rooms/RoomNetworkManager.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "rooms/RoomControl.h"
#include "stage/BattleStageControl.h"

namespace Game {

namespace {
eng::Ref<RoomNetworkManager>& Current() {
    static eng::Ref<RoomNetworkManager> instance;
    return instance;
}
} // namespace

RoomNetworkManager* RoomNetworkManager::Instance() {
    return Current().Get();
}

void RoomNetworkManager::OnOverBattleScene() {
    RoomNetworkManager* link = Instance();
    if (!link || !link->RoomControl || !link->RoomControl->BattlePolicy || !BattleStageControl::Instance()) return;
    eng::log::Info("OnOverBattleScene!!!  Destroy RoomNetwork");
    eng::Destroy(&link->gameObject());
}

void RoomNetworkManager::Awake() {
    Current().Reset(this);
}

void RoomNetworkManager::OnDestroy() {
    if (Current().Get() == this) Current().Reset();
}

} // namespace Game
