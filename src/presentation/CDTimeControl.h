#pragma once

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game {

// The cool-down widget of a timed battle button: cooling while the game time is before NextTime, showing a mask
// filled by the share left and the whole seconds left.
class CDTimeControl : public eng::Component {
public:
    // The cool-down's length in seconds.
    float CDTime = 0;
    // Game time at which the button is ready again; 0 (ready) at creation.
    float NextTime = 0;
    eng::Ref<eng::ui::Image> CDMask;
    eng::Ref<eng::ui::Text> CDText;

    // Starts a cool-down of CDTime from now; a running one is neither restarted nor extended.
    void OnStartCoolDown();
    bool InCoolDown() const;
    // Shows a cool-down of that many seconds from now, replacing a running one; 0 or less ends it.
    void StartCoolDown(float seconds);
    // Seconds left, never below 0.
    float RemainingTime() const;
    // The seconds left as the widget's text shows them: rounded to the nearest whole number, halves to the even
    // neighbour.
    static int DisplaySeconds(float secondsLeft);

    std::string_view TypeName() const override { return "CDTimeControl"; }
    void Update() override;
    void OnDisable() override;
};
ENG_RECORD_DECLARE(CDTimeControl)
ENG_REGISTER_COMPONENT(CDTimeControl)

} // namespace Game
