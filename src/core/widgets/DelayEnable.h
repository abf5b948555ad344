#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"

namespace Game {

// Shows the children of its object together, late: they are hidden when the component is created, and when
// it is first enabled they appear after the end of that frame plus DelayTime seconds of game time.
class DelayEnable final : public eng::Component {
public:
    float DelayTime = 2.5f;

    std::string_view TypeName() const override { return "DelayEnable"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void OnEnable() override;

private:
    eng::Routine ShowLater();
    bool started_ = false;
};
ENG_RECORD_DECLARE(DelayEnable)
ENG_REGISTER_COMPONENT(DelayEnable)

} // namespace Game
