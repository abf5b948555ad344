#pragma once

#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Graphic.h"

namespace Game {

// Smoothly tints and scales the graphics under it toward Color and Scale: each frame every graphic moves by the
// fraction min(unscaled frame time x Speed, Speed x 0.04). RefreshAllImage jumps there at once.
class ImageLerpControl final : public eng::Component {
public:
    eng::Color Color = eng::Color::white;
    eng::Vector3 Scale{1, 1, 1};
    float Speed = 13;
    float MaxSpeed = 0;
    std::vector<eng::Ref<eng::ui::Graphic>> Images;

    std::string_view TypeName() const override { return "ImageLerpControl"; }
    void OnEnable() override;
    void Update() override;

    // The fraction of one step for a frame time.
    float StepFraction(float unscaledDelta) const;
    // Collects the graphics under it again and sets each to Scale and Color.
    void RefreshAllImage();

private:
    void Collect();
    bool started_ = false;
};
ENG_RECORD_DECLARE(ImageLerpControl)
ENG_REGISTER_COMPONENT(ImageLerpControl)

} // namespace Game
