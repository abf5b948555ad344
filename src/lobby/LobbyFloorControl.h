/*
 * Switches two floor objects on and off so that the one matching the requested type is active and
 * the other is not.
 */
#pragma once

#include <string_view>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The floor under the lobby models: none, transparent or a grid.
class LobbyFloorControl : public eng::Component {
public:
    enum class FloorType { None = 0, Transparent = 1, Grid = 2 };

    eng::Ref<eng::GameObject> Floor_Transparent;
    eng::Ref<eng::GameObject> Floor_Grid;

    // Each object's own active flag is compared with the wanted state first, so SetActive runs
    // just on a change. An unset reference is skipped. For None both comparisons want false, which
    // turns both objects off.
    void SetFloorType(FloorType inType) {
        if (Floor_Transparent && Floor_Transparent->activeSelf() != (inType == FloorType::Transparent))
            Floor_Transparent->SetActive(inType == FloorType::Transparent);
        if (Floor_Grid && Floor_Grid->activeSelf() != (inType == FloorType::Grid))
            Floor_Grid->SetActive(inType == FloorType::Grid);
    }

    std::string_view TypeName() const override { return "LobbyFloorControl"; }
    bool WantsUpdate() const override { return false; }
};
ENG_RECORD(LobbyFloorControl, ENG_FIELD(Floor_Transparent), ENG_FIELD(Floor_Grid))
ENG_REGISTER_COMPONENT(LobbyFloorControl)

} // namespace Game
