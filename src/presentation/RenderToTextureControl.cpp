/*
 * Keeps a free list of render textures for one scene; users give a texture back by pushing it onto
 * RenderTextures themselves, and textures in use are not tracked.
 */
#include "presentation/RenderToTextureControl.h"

#include <utility>

#include "core/MiscSetting.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderTexture.h"

namespace Game {

namespace {
constexpr int kDepthBits = 24;

// Function-local, so it is built on first use, whatever the order in which globals are set up.
eng::Ref<RenderToTextureControl>& InstanceRef() {
    static eng::Ref<RenderToTextureControl> instance;
    return instance;
}
} // namespace

RenderToTextureControl* RenderToTextureControl::Instance() {
    if (RenderToTextureControl* pool = InstanceRef().Get()) return pool;
    eng::GameObject* object = eng::GameObject::Create(ObjectName);
    InstanceRef().Reset(object->AddComponent<RenderToTextureControl>());
    return InstanceRef().Get();
}

RenderToTextureControl* RenderToTextureControl::Existing() {
    return InstanceRef().Get();
}

std::shared_ptr<eng::RenderTexture> RenderToTextureControl::CreateTexture() {
    std::shared_ptr<eng::RenderTexture> texture;
    if (!RenderTextures.empty()) {
        // Moved out before the pop, so the pool keeps no share in a texture it hands out.
        texture = std::move(RenderTextures.back());
        RenderTextures.pop_back();
    } else {
        const int side = MiscSetting::Instance().PuppetRenderSize;
        texture = eng::RenderTexture::Make(side, side, kDepthBits);
    }
    texture->Create();
    return texture;
}

void RenderToTextureControl::OnDestroy() {
    // Clears the reference just for the registered pool, so a late end of an older one cannot drop
    // its successor.
    if (InstanceRef().Get() == this) InstanceRef().Reset();
    for (const auto& texture : RenderTextures)
        if (texture) texture->Release();
    RenderTextures.clear();
}

ENG_RECORD_DEFINE(RenderToTextureControl)

} // namespace Game
