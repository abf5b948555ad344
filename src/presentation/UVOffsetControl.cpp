#include "presentation/UVOffsetControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Game {

void UVOffsetControl::Update() {
    auto* renderer = gameObject().GetComponent<eng::Renderer>();
    if (!renderer) return;
    const float dt = eng::Time::deltaTime();
    for (const auto& material : renderer->materials()) {
        if (!material) continue;
        const eng::Vector2 offset = material->GetTextureOffset("_MainTex");
        material->SetTextureOffset("_MainTex", {offset.x + scrollSpeedX * dt, offset.y + scrollSpeedY * dt});
    }
}

} // namespace Game
