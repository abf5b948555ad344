/*
 * Holds the enabled cameras and the screen size, and after each late update tells the receivers on
 * each camera's object that it has rendered. Cameras are served from lowest to highest depth.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/PostRenderReceiver.h"

namespace eng {

void RenderSystem::AddCamera(Camera* camera) {
    // Ignores null and duplicates, so a camera is served once a frame.
    if (camera && std::find(cameras_.begin(), cameras_.end(), camera) == cameras_.end()) cameras_.push_back(camera);
}

void RenderSystem::RemoveCamera(Camera* camera) {
    auto it = std::find(cameras_.begin(), cameras_.end(), camera);
    if (it != cameras_.end()) cameras_.erase(it);
}

void RenderSystem::OnAfterLateUpdate() {
    // Handles, so that a receiver that disables or destroys a camera or a component leaves the rest safe.
    std::vector<Ref<Camera>> order(cameras_.begin(), cameras_.end());
    // The stable sort keeps cameras of equal depth in the order they were added. It runs before
    // any receiver, which could destroy a camera.
    std::stable_sort(order.begin(), order.end(),
                     [](const Ref<Camera>& a, const Ref<Camera>& b) { return a.Get()->depth < b.Get()->depth; });
    for (const Ref<Camera>& ref : order) {
        Camera* camera = ref.Get();
        if (!camera || !camera->isActiveAndEnabled()) continue;
        // Receivers are collected before any is called, since a callback may change the object's
        // components during the walk.
        std::vector<Ref<Component>> receivers;
        for (Component* c : camera->gameObject().AllComponents())
            if (dynamic_cast<PostRenderReceiver*>(c)) receivers.emplace_back(c);
        for (const Ref<Component>& receiver : receivers) {
            Component* c = receiver.Get();
            // Checked again before each call because an earlier receiver may have disabled or
            // destroyed either one. The handle is tested before the raw camera pointer is used.
            if (!c || !c->isActiveAndEnabled() || !ref.Get() || !camera->isActiveAndEnabled()) continue;
            dynamic_cast<PostRenderReceiver*>(c)->OnPostRender(*camera);
        }
    }
}

bool RenderSystem::SetScreenSize(int width, int height) {
    // A minimum of 1 keeps the aspect ratio of cameras drawing to the screen from dividing by
    // zero. A refused size leaves the old one in place.
    if (width < 1 || height < 1) {
        log::Error("screen size {}x{} refused", width, height);
        return false;
    }
    screenWidth_ = width;
    screenHeight_ = height;
    return true;
}

} // namespace eng
