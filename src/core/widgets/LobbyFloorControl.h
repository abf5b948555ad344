#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace eng {
class GameObject;
}

namespace Game {

// The floor under the lobby models: none, a transparent floor (skill previews) or a grid (the skill view).
class LobbyFloorControl : public eng::Component {
public:
    enum class FloorType { None = 0, Transparent = 1, Grid = 2 };

    eng::Ref<eng::GameObject> Floor_Transparent;
    eng::Ref<eng::GameObject> Floor_Grid;

    // Shows exactly the floor of the type (None hides both); objects are switched only when their state differs.
    void SetFloorType(FloorType inType);

    std::string_view TypeName() const override { return "LobbyFloorControl"; }
    bool WantsUpdate() const override { return false; }
};
ENG_ENUM(LobbyFloorControl::FloorType, None, Transparent, Grid)
ENG_RECORD_DECLARE(LobbyFloorControl)
ENG_REGISTER_COMPONENT(LobbyFloorControl)

} // namespace Game
