#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/RawImage.h"

namespace Game {

// Scrolls the texture of the raw image on its object endlessly: each frame the uv rectangle keeps its size
// and moves to (game time x scrollSpeedX, game time x scrollSpeedY).
class RawImageUVOffsetControl final : public eng::Component {
public:
    float scrollSpeedX = 0.01f;
    float scrollSpeedY = 0.01f;

    std::string_view TypeName() const override { return "RawImageUVOffsetControl"; }
    void Awake() override;
    void Update() override;

private:
    eng::Ref<eng::ui::RawImage> image_;
};
ENG_RECORD_DECLARE(RawImageUVOffsetControl)
ENG_REGISTER_COMPONENT(RawImageUVOffsetControl)

} // namespace Game
