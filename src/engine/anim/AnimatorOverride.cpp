/*
 * Keeps one optional replacement per base clip, in a vector parallel to the base controller's clip
 * list. Set and Get turn a slot name into an index through the base, while Resolve works on the
 * index alone and falls back to the base clip where the entry is null. Set also raises the
 * version, so a change can be noticed by comparing numbers.
 */
#include "engine/anim/AnimatorOverride.h"

#include "engine/base/Log.h"

namespace eng {

AnimatorOverride::AnimatorOverride(std::shared_ptr<const AnimatorController> base) : base_(std::move(base)) {
    // The base is read-only once made, so this size stays right and an index from ClipIndex fits
    // without a further check.
    if (base_) replacements_.resize(base_->clips().size());
}

std::shared_ptr<AnimatorOverride> AnimatorOverride::Over(const AnimatorOverride& other) {
    auto o = std::make_shared<AnimatorOverride>(other.base_);
    // Copies the pointers, not the clips: a later Set on either override leaves the other alone.
    o->replacements_ = other.replacements_;
    return o;
}

bool AnimatorOverride::Set(std::string_view slot, std::shared_ptr<AnimationClip> clip) {
    const int index = base_ ? base_->ClipIndex(slot) : -1;
    if (index < 0) {
        log::Warning("animator override: the base controller has no clip \"{}\" to replace", slot);
        return false;
    }
    replacements_[static_cast<std::size_t>(index)] = std::move(clip);
    ++version_;
    return true;
}

std::shared_ptr<AnimationClip> AnimatorOverride::Get(std::string_view slot) const {
    const int index = base_ ? base_->ClipIndex(slot) : -1;
    return index < 0 ? nullptr : replacements_[static_cast<std::size_t>(index)];
}

std::vector<std::pair<std::shared_ptr<AnimationClip>, std::shared_ptr<AnimationClip>>>
AnimatorOverride::Overrides() const {
    std::vector<std::pair<std::shared_ptr<AnimationClip>, std::shared_ptr<AnimationClip>>> out;
    if (!base_) return out;
    for (std::size_t i = 0; i < replacements_.size(); ++i)
        out.emplace_back(base_->clips()[i], replacements_[i]);
    return out;
}

std::vector<std::shared_ptr<AnimationClip>> AnimatorOverride::Clips() const {
    std::vector<std::shared_ptr<AnimationClip>> out;
    for (std::size_t i = 0; i < replacements_.size(); ++i)
        out.push_back(Resolve(static_cast<int>(i)));
    return out;
}

const std::shared_ptr<AnimationClip>& AnimatorOverride::Resolve(int index) const {
    // The result is a reference, so the null answer needs an object that outlives the call.
    static const std::shared_ptr<AnimationClip> none;
    if (!base_ || index < 0 || index >= static_cast<int>(replacements_.size())) return none;
    const auto& r = replacements_[static_cast<std::size_t>(index)];
    return r ? r : base_->clips()[static_cast<std::size_t>(index)];
}

} // namespace eng
