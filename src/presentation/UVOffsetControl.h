#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Renderer.h"

namespace Game {

// Scrolls the main texture of one material of its renderer (its own copy): the offset is the game time since
// the start times the speeds (texture units a second), so it does not drift by frame increments. An Index beyond
// the renderer's materials does nothing.
class UVOffsetControl : public eng::Component {
public:
    int Index = 0;
    float scrollSpeedX = 0.01f;
    float scrollSpeedY = 0.01f;
    eng::Ref<eng::Renderer> SelfRenderer;

    std::string_view TypeName() const override { return "UVOffsetControl"; }
    void Awake() override;
    void Update() override;
};
ENG_RECORD_DECLARE(UVOffsetControl)
ENG_REGISTER_COMPONENT(UVOffsetControl)

} // namespace Game
