/*
 * Gives each of two optional floor objects its own comparison with the requested type, so at most
 * one is switched on and an unset floor is skipped.
 */
#include "core/widgets/LobbyFloorControl.h"

#include "core/EngineHelper.h"
#include "engine/core/GameObject.h"

namespace Game {

void LobbyFloorControl::SetFloorType(FloorType inType) {
    if (eng::GameObject* floor = Floor_Transparent.Get())
        EngineHelper::SetActivity(floor, inType == FloorType::Transparent);
    if (eng::GameObject* floor = Floor_Grid.Get()) EngineHelper::SetActivity(floor, inType == FloorType::Grid);
}

ENG_RECORD_DEFINE(LobbyFloorControl, ENG_FIELD(Floor_Transparent), ENG_FIELD(Floor_Grid))

} // namespace Game
