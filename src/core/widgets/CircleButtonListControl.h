#pragma once

#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

namespace Game {

class CircleObject;

// A ring of buttons turned by dragging: every drag event turns the ring by Speed degrees, one way for a
// movement with a positive angle from the x axis, the other way otherwise. Its items (CircleObject) keep
// upright and shrink with their distance from the focus point (TargetObject).
class CircleButtonListControl final : public eng::Component,
                                      public eng::ui::IPointerDownHandler,
                                      public eng::ui::IDragHandler,
                                      public eng::ui::IPointerUpHandler,
                                      public eng::ui::IPointerExitHandler {
public:
    eng::Ref<eng::GameObject> TargetObject;
    eng::Ref<eng::ui::RectTransform> CircleRectTrans;
    float Speed = 1.5f;
    eng::Vector3 TargetPosition{};
    eng::Vector2 LastFingerPosition{};
    std::vector<eng::Ref<CircleObject>> CircleObjectList;

    std::string_view TypeName() const override { return "CircleButtonListControl"; }
    bool WantsUpdate() const override { return false; }
    void OnEnable() override;

    void OnPointerDown(eng::ui::PointerEventData& data) override;
    void OnDrag(eng::ui::PointerEventData& data) override;
    void OnPointerUp(eng::ui::PointerEventData& data) override;
    void OnPointerExit(eng::ui::PointerEventData& data) override;

    // The ring's turn about its own axis, in degrees.
    float RingAngle() const;

private:
    bool initialised_ = false;
    bool dragging_ = false;
};
ENG_RECORD_DECLARE(CircleButtonListControl)
ENG_REGISTER_COMPONENT(CircleButtonListControl)

} // namespace Game
