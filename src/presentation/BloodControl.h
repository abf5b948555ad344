#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"

#include <string>

namespace Game {

// A fighter's floating HP bar. So far what the fighter's revival and hits call: a bar that is always shown comes
// back, and a hit shows a bar for a while; the bar's display lands with the heads-up display.
class BloodControl : public eng::Component {
public:
    bool IsAlwaysShow = false;
    // The name shown over the bar.
    std::string CharacterName;

    // A bar with IsAlwaysShow is activated again; others are left alone.
    void OnReset();
    // A hit: unless always shown, the bar shows for MiscSetting's HitShowHPBarTime seconds after the last hit.
    void OnHit();

    std::string_view TypeName() const override { return "BloodControl"; }
    bool WantsUpdate() const override { return false; }

private:
    eng::Routine HideLater(float seconds);
    eng::RoutineHandle hide_;
};
ENG_RECORD(BloodControl, ENG_FIELD(IsAlwaysShow))
ENG_REGISTER_COMPONENT(BloodControl)

} // namespace Game
