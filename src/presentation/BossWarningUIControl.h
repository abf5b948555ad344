#pragma once

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The boss-warning panel of a battle. So far its template path, which the stage set-up opens ahead of time and
// hides so that the first warning finds it loaded.
class BossWarningUIControl : public Panel<BossWarningUIControl> {
public:
    static constexpr const char* Name = "UI/Battle/BossWarningUIControl";
};
ENG_RECORD(BossWarningUIControl)
ENG_REGISTER_COMPONENT(BossWarningUIControl)

} // namespace Game
