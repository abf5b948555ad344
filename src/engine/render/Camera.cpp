/*
 * Keeps cameras registered with the render system while they are enabled, and converts points
 * between world, viewport and screen space. World points first go into camera space through
 * ToLocal, where z is the depth along the view axis, and are then scaled by the field of view or
 * the orthographic size. The reverse path ends in ToWorld. Screen functions only add the pixel
 * size on top of the viewport ones, and CanSee runs its culling test in the same camera space.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"

namespace eng {

namespace {
// Null when there is no current engine, so the callers need a fallback: no cameras, or a size of 1
// x 1 pixel.
RenderSystem* System() {
    auto* e = Engine::TryCurrent();
    return e ? &e->System<RenderSystem>() : nullptr;
}
// Keeps divisions by the depth finite for points on the camera plane.
float SafeDepth(float z) {
    // The sign is kept, so a point just behind the camera stays on the mirrored side instead of
    // jumping to the front.
    return std::fabs(z) < 1e-6f ? (z < 0 ? -1e-6f : 1e-6f) : z;
}
} // namespace

Camera* Camera::main() {
    auto* s = System();
    if (!s) return nullptr;
    for (Camera* c : s->cameras())
        if (c->gameObject().tag() == "MainCamera") return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    auto* s = System();
    return s ? s->cameras() : std::vector<Camera*>{};
}

void Camera::OnEnable() {
    if (auto* s = System()) {
        s->AddCamera(this);
        registered_ = true;
    }
}

void Camera::OnDisable() {
    // Only a camera that reached a render system in OnEnable has an entry to take out. The flag is
    // cleared even if the engine has gone by now.
    if (!registered_) return;
    registered_ = false;
    if (auto* e = Engine::TryCurrent())
        if (auto* s = e->FindSystem<RenderSystem>()) s->RemoveCamera(this);
}

void Camera::SetCullingMask(std::initializer_list<std::string_view> layerNames) {
    // The names replace the old mask rather than adding to it, so an empty list leaves a camera
    // that sees no layer.
    cullingMask = 0;
    for (auto name : layerNames) {
        const int layer = Layers::FromName(name);
        if (layer < 0)
            log::Warning("camera on \"{}\": unknown layer \"{}\"", gameObject().name(), name);
        else
            cullingMask |= 1u << layer;
    }
}

int Camera::pixelWidth() const {
    if (targetTexture) return targetTexture->width();
    auto* s = System();
    return s ? s->screenWidth() : 1;
}

int Camera::pixelHeight() const {
    if (targetTexture) return targetTexture->height();
    auto* s = System();
    return s ? s->screenHeight() : 1;
}

float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

// Undoes position and rotation but not scale, so the result stays in world units and its z
// compares directly with the clip planes.
Vector3 Camera::ToLocal(Vector3 world) const {
    const Transform& t = transform();
    return Quaternion::Inverse(t.rotation()) * (world - t.position());
}

Vector3 Camera::ToWorld(Vector3 local) const {
    const Transform& t = transform();
    return t.position() + t.rotation() * local;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 p = ToLocal(world);
    const float a = aspect();
    if (orthographic) {
        // The floor avoids a division by zero when the orthographic size is 0.
        const float h = std::max(orthographicSize, 1e-6f);
        return {0.5f + 0.5f * p.x / (h * a), 0.5f + 0.5f * p.y / h, p.z};
    }
    const float tanY = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    const float z = SafeDepth(p.z);
    // At depth z the view is z * tanY high on each side of the axis. With a field of view of 60, a
    // point 10 ahead and 2.887 up gives 0.5 + 0.5 * 2.887 / 5.774 = 0.75. The returned z is the
    // raw depth, so a negative value tells the caller that the point is behind the camera.
    return {0.5f + 0.5f * p.x / (z * tanY * a), 0.5f + 0.5f * p.y / (z * tanY), p.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    const float a = aspect();
    if (orthographic)
        return ToWorld({(v.x - 0.5f) * 2 * orthographicSize * a, (v.y - 0.5f) * 2 * orthographicSize, v.z});
    const float tanY = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    return ToWorld({(v.x - 0.5f) * 2 * v.z * tanY * a, (v.y - 0.5f) * 2 * v.z * tanY, v.z});
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    return {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()), screen.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    const Vector3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    if (orthographic) return Ray(onNear, transform().forward());
    // A second point one unit deeper gives the direction. The difference stays non-zero even with
    // a near plane of 0, where the first point is the camera position itself.
    const Vector3 further = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane + 1});
    return Ray(onNear, further - onNear);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

bool Camera::CanSee(const Renderer& renderer) const {
    if (!isActiveAndEnabled() || !renderer.isActiveAndEnabled()) return false;
    const int layer = renderer.gameObject().layer();
    // Must come before the cull distance lookup: it rejects layers outside 0 to 31, which keeps
    // the array index in range.
    if (!SeesLayer(layer)) return false;
    const Bounds b = renderer.bounds();
    const float r = b.extents().Magnitude();
    const Vector3 p = ToLocal(b.center);
    const float cull = layerCullDistances[static_cast<std::size_t>(layer)];
    // A cull distance can only shorten the view: 50 with a far plane of 1000 gives 50, while 2000
    // still gives 1000.
    const float far = cull > 0 ? std::min(cull, farClipPlane) : farClipPlane;
    if (p.z + r < nearClipPlane || p.z - r > far) return false;
    const float a = aspect();
    if (orthographic) {
        const float h = orthographicSize;
        return std::fabs(p.x) - r <= h * a && std::fabs(p.y) - r <= h;
    }
    // Signed distances to the four side planes through the camera position.
    const float tanY = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    const float tanX = tanY * a;
    // The absolute value folds left and right into one test, and the root turns the offset into a
    // true distance. With tanX = 1, depth 10 and x = 12, dx is -2 / 1.414 = -1.41, so the sphere
    // needs a radius of at least 1.41 to reach in.
    const float dx = (p.z * tanX - std::fabs(p.x)) / std::sqrt(1 + tanX * tanX);
    const float dy = (p.z * tanY - std::fabs(p.y)) / std::sqrt(1 + tanY * tanY);
    return dx >= -r && dy >= -r;
}

} // namespace eng
