#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace eng {

void RenderSystem::AddCamera(Camera* camera) {
    if (camera && std::find(cameras_.begin(), cameras_.end(), camera) == cameras_.end()) cameras_.push_back(camera);
}

void RenderSystem::RemoveCamera(Camera* camera) {
    auto it = std::find(cameras_.begin(), cameras_.end(), camera);
    if (it != cameras_.end()) cameras_.erase(it);
}

bool RenderSystem::SetScreenSize(int width, int height) {
    if (width < 1 || height < 1) {
        log::Error("screen size {}x{} refused", width, height);
        return false;
    }
    screenWidth_ = width;
    screenHeight_ = height;
    return true;
}

} // namespace eng
