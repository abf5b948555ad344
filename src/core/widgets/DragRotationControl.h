#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/EventHandlers.h"

namespace eng {
class GameObject;
}

namespace Game {

// An interface widget that turns a model's parent about its vertical axis: a fixed Speed per drag event, the way
// the pointer went deciding the sense (right, up or down: -Speed; left: +Speed), and with Auto on AutoSpeed per
// frame while no finger drags.
class DragRotationControl : public eng::Component,
                            public eng::ui::IPointerDownHandler,
                            public eng::ui::IDragHandler,
                            public eng::ui::IPointerUpHandler,
                            public eng::ui::IPointerExitHandler {
public:
    eng::Ref<eng::GameObject> Target;
    float Speed = 5;
    bool Auto = false;
    float AutoSpeed = 0.5f;
    eng::Vector3 LastPosition{1, 1, 1};
    bool IsDrag = false;

    void OnPointerDown(eng::ui::PointerEventData& data) override;
    void OnDrag(eng::ui::PointerEventData& data) override;
    void OnPointerUp(eng::ui::PointerEventData& data) override;
    void OnPointerExit(eng::ui::PointerEventData& data) override;

    std::string_view TypeName() const override { return "DragRotationControl"; }
    void Update() override;
};
ENG_RECORD_DECLARE(DragRotationControl)
ENG_REGISTER_COMPONENT(DragRotationControl)

} // namespace Game
