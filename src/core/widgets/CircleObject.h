#pragma once

#include "core/widgets/CircleButtonListControl.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/RectTransform.h"

namespace Game {

// One item of a button ring: each frame it cancels the ring's turn (stays upright) and scales itself by
// 1 - 0.075 x its world distance to the ring's focus point, never below 0 (a far item vanishes rather than
// turning inside out).
class CircleObject final : public eng::Component {
public:
    static constexpr float ShrinkPerUnit = 0.075f;

    eng::Ref<CircleButtonListControl> CircleControl;
    eng::Ref<eng::ui::RectTransform> RectTrans;

    std::string_view TypeName() const override { return "CircleObject"; }
    void Awake() override;
    void Update() override;
};
ENG_RECORD_DECLARE(CircleObject)
ENG_REGISTER_COMPONENT(CircleObject)

} // namespace Game
