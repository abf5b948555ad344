#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Ray.h"
#include "engine/render/RenderTexture.h"

namespace eng {

class Renderer;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// A view into the scene from its object's position along its forward axis (headless: the state and the
// projection maths). Perspective cameras have a vertical field of view; orthographic ones half a view height.
// The pixel size is the target texture's, or else the render system's screen size.
class Camera : public Component {
public:
    std::string_view TypeName() const override { return "Camera"; }
    bool WantsUpdate() const override { return false; }

    // The first enabled camera (in enabling order) on an active object tagged "MainCamera"; null when none.
    static Camera* main();
    // Every enabled camera on an active object, in enabling order.
    static std::vector<Camera*> allCameras();

    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    bool orthographic = false;
    float orthographicSize = 5;
    float depth = 0;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor = Color::Opaque(0.19f, 0.30f, 0.47f);
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    bool allowHDR = true;
    bool allowMSAA = true;
    // Per layer far distance; 0 uses the far plane.
    std::array<float, 32> layerCullDistances{};
    std::shared_ptr<RenderTexture> targetTexture;

    // Culling mask by layer names; unknown names are logged and skipped.
    void SetCullingMask(std::initializer_list<std::string_view> layerNames);
    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    // Viewport space: (0, 0) bottom left to (1, 1) top right, z the distance in front of the camera.
    // Screen space: the same in pixels.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    // A ray from the near plane through the point, away from the camera.
    Ray ViewportPointToRay(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;

    // The renderer's layer is in the culling mask and the sphere around its world bounds reaches into the view
    // volume (between the near plane and the far plane or the layer's cull distance). The sphere makes the
    // test generous near the corners of the view.
    bool CanSee(const Renderer& renderer) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector3 ToLocal(Vector3 world) const;
    Vector3 ToWorld(Vector3 local) const;
    bool registered_ = false;
};

} // namespace eng
