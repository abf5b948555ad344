#include "rooms/RoomIPTester.h"

#include "core/GameControl.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/storage/StoredSettings.h"

namespace Game {

RoomIPTester* RoomIPTester::Instance() {
    GameControl* control = GameControl::Instance();
    if (!control) return nullptr;
    return control->gameObject().GetOrAddComponent<RoomIPTester>();
}

int RoomIPTester::GetRegion() {
    return eng::StoredSettings::Instance().GetInt(BsetRegionKey, 1);
}

void RoomIPTester::Start() {
    eng::log::Info("room regions: the ping test is not in the client yet; the stored region {} stays", GetRegion());
    SetEnabled(false);
}

} // namespace Game
