#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// Scrolls the main texture offset of its renderer's materials while enabled: the offset moves by the speeds
// (texture units a second of game time).
class UVOffsetControl : public eng::Component {
public:
    float scrollSpeedX = 0;
    float scrollSpeedY = 0;

    std::string_view TypeName() const override { return "UVOffsetControl"; }
    void Update() override;
};
ENG_RECORD(UVOffsetControl, ENG_FIELD(scrollSpeedX), ENG_FIELD(scrollSpeedY))
ENG_REGISTER_COMPONENT(UVOffsetControl)

} // namespace Game
