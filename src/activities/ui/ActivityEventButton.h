#pragma once

#include <string_view>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/RawImage.h"

namespace Game {

class BusinessActivityImageDatas;

// One event button of the event hub: the button itself (a toggle), its red point and the event's picture, which
// the server supplies.
class ActivityEventButton final : public Panel<ActivityEventButton> {
public:
    static constexpr const char* Name = "ActivityEventButton";

#define GC_ACTIVITY_EVENT_BUTTON_FIELDS(F)                                                                             \
    F(eng::Ref<eng::GameObject>, Button, Remind, Mask)                                                                 \
    F(eng::Ref<eng::ui::RawImage>, Image)
    ENG_DECLARE_FIELDS(GC_ACTIVITY_EVENT_BUTTON_FIELDS)

    // Shows or hides the button, and its red point when it has one.
    void SetShowHide(bool isShowButton, bool isShowRemind);
    // The first picture of `pictures` whose Version is `inVersionID` becomes the picture, which shows exactly when
    // one was found; without pictures nothing changes.
    void SetImage(const BusinessActivityImageDatas* pictures, std::string_view inVersionID);
};
ENG_RECORD_DECLARE(ActivityEventButton)
ENG_REGISTER_COMPONENT(ActivityEventButton)

} // namespace Game
