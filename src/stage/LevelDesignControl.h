#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The level design loaded into a battle stage. So far only BattlePauseToExit: the back key asks whether to return
// to the lobby instead of opening the pause settings.
class LevelDesignControl : public eng::Component {
public:
    bool BattlePauseToExit = false;

    std::string_view TypeName() const override { return "LevelDesignControl"; }
    bool WantsUpdate() const override { return false; }
};
ENG_RECORD(LevelDesignControl, ENG_FIELD(BattlePauseToExit))
ENG_REGISTER_COMPONENT(LevelDesignControl)

} // namespace Game
