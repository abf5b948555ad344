#pragma once

#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/math/Color.h"

namespace eng {

class Camera;
class Material;

// The rendering state of one engine: the enabled cameras (in the order they were enabled), the screen size
// cameras without a target texture use, and scene-wide settings. Nothing is drawn.
class RenderSystem : public EngineSystem {
public:
    const std::vector<Camera*>& cameras() const { return cameras_; }
    // A frame's rendering happens after LateUpdate: each enabled camera on an active object renders, by rising
    // depth (then enabling order), and the PostRenderReceiver components of its object hear of it.
    void OnAfterLateUpdate() override;
    void AddCamera(Camera* camera);
    void RemoveCamera(Camera* camera);

    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    // Sizes below 1 are logged and ignored.
    bool SetScreenSize(int width, int height);

    // Scene lighting and quality settings, kept for the game to read back.
    Color ambientSkyColor = Color::Opaque(0.21f, 0.23f, 0.26f);
    Color ambientEquatorColor = Color::Opaque(0.11f, 0.12f, 0.13f);
    Color ambientGroundColor = Color::Opaque(0.05f, 0.04f, 0.03f);
    std::shared_ptr<Material> skybox;
    int qualityLevel = 2;
    int antiAliasing = 0;
    bool hdr = true;

private:
    std::vector<Camera*> cameras_;
    int screenWidth_ = 1280;
    int screenHeight_ = 720;
};

} // namespace eng
