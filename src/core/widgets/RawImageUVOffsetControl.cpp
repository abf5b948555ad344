/*
 * Computes the uv offset afresh from total game time instead of adding steps, so uneven frames
 * cause no drift.
 */
#include "core/widgets/RawImageUVOffsetControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Game {

void RawImageUVOffsetControl::Awake() {
    image_.Reset(gameObject().GetComponent<eng::ui::RawImage>());
}

void RawImageUVOffsetControl::Update() {
    eng::ui::RawImage* image = image_.Get();
    if (!image) return;
    const auto time = static_cast<float>(eng::Time::time());
    // At speed 0.01 a time of 50 gives an offset of 0.5.
    image->uvRect = eng::Rect{time * scrollSpeedX, time * scrollSpeedY, image->uvRect.width, image->uvRect.height};
}

ENG_RECORD_DEFINE(RawImageUVOffsetControl, ENG_FIELD(scrollSpeedX), ENG_FIELD(scrollSpeedY))

} // namespace Game
