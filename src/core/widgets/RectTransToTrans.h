#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/RectTransform.h"

namespace Game {

// Puts a 3D object at a user-interface element: when first enabled the object moves to the main camera's
// world point of the element's screen position, turns to look at the camera, and moves by Offset. In the
// development editor it repeats this every frame. Without a main camera or element it does nothing.
class RectTransToTrans final : public eng::Component {
public:
    eng::Ref<eng::ui::RectTransform> RectTrans;
    eng::Vector3 Offset{};

    std::string_view TypeName() const override { return "RectTransToTrans"; }
    void OnEnable() override;
    void Update() override;
    void Place();

private:
    bool placed_ = false;
};
ENG_RECORD_DECLARE(RectTransToTrans)
ENG_REGISTER_COMPONENT(RectTransToTrans)

} // namespace Game
