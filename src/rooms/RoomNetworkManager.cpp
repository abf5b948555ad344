#include "rooms/RoomNetworkManager.h"

#include "rooms/RoomControl.h"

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

void RoomNetworkManager::Awake() {
    Current().Reset(this);
}

void RoomNetworkManager::OnDestroy() {
    if (Current().Get() == this) Current().Reset();
}

} // namespace Game
