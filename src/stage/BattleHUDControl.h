#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The battle display. So far only its pause button object: while it is inactive, the back key and the
// application pause leave the battle alone.
class BattleHUDControl : public eng::Component {
public:
    eng::Ref<eng::GameObject> PauseButton;

    // The pause button exists and is active in the hierarchy.
    bool IsPauseButtonShown() const;

    std::string_view TypeName() const override { return "BattleHUDControl"; }
    bool WantsUpdate() const override { return false; }
};
ENG_RECORD(BattleHUDControl, ENG_FIELD(PauseButton))
ENG_REGISTER_COMPONENT(BattleHUDControl)

} // namespace Game
