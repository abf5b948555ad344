/*
 * Stores a load's result before completing, so callbacks find it; repeats are ignored.
 */
#include "engine/assets/ResourceRequest.h"

namespace eng {

void ResourceRequest::Finish(std::shared_ptr<const Asset> asset) {
    if (IsDone()) return;
    asset_ = std::move(asset);
    SetProgress(1.0f);
    Complete();
}

} // namespace eng
