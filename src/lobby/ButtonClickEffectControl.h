#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace Game {

// The press effect of buttons. So far only the process-wide switch that buttons read when pressed; the local
// settings write it (CustomSetting::ChangeEffect).
class ButtonClickEffectControl : public eng::Component {
public:
    static inline bool EffectEnable = true;

    std::string_view TypeName() const override { return "ButtonClickEffectControl"; }
    bool WantsUpdate() const override { return false; }
};
ENG_REGISTER_COMPONENT(ButtonClickEffectControl)

} // namespace Game
