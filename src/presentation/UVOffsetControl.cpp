/*
 * Sets the texture offset of one material from the total game time each frame, through the
 * renderer that Awake stores.
 */
#include "presentation/UVOffsetControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"

namespace Game {

void UVOffsetControl::Awake() {
    SelfRenderer.Reset(gameObject().GetComponent<eng::Renderer>());
}

void UVOffsetControl::Update() {
    eng::Renderer* renderer = SelfRenderer.Get();
    // The sign test comes before the cast, because -1 as std::size_t would be a huge number. Index
    // 1 with one shared material stops here.
    if (!renderer || Index < 0 || renderer->sharedMaterials().size() <= static_cast<std::size_t>(Index)) return;
    const auto& material = renderer->materials()[static_cast<std::size_t>(Index)];
    if (!material) return;
    const auto time = static_cast<float>(eng::Time::time());
    material->SetTextureOffset("_MainTex", {time * scrollSpeedX, time * scrollSpeedY});
}

ENG_RECORD_DEFINE(UVOffsetControl, ENG_FIELD(Index), ENG_FIELD(scrollSpeedX), ENG_FIELD(scrollSpeedY))

} // namespace Game
