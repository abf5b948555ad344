#pragma once

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"

namespace Game {

// Hides its scene object when a feature switch is off. Each time the object is enabled it waits, one frame end
// at a time, until the account model holds account data (the account view's switches), then deactivates the
// object when the account's switch VersionCheck is off. An empty VersionCheck keeps the object visible. It never
// shows the object again: a hidden object is tested again only when something else enables it.
class VersionVisibleControl : public eng::Component {
public:
    // The switch id that must be on for the object to stay visible (set on the template).
    std::string VersionCheck;

    std::string_view TypeName() const override { return "VersionVisibleControl"; }
    bool WantsUpdate() const override { return false; }
    void OnEnable() override;

private:
    eng::Routine CoCheckVersion();
};

ENG_RECORD_DECLARE(VersionVisibleControl)
ENG_REGISTER_COMPONENT(VersionVisibleControl)

} // namespace Game
