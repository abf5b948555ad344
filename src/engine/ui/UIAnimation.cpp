/*
 * Runs named clips as timers, at most one at a time: Play selects a clip, Update adds the frame's
 * time to it, and reaching its length raises the end callbacks. playing_ points at an object owned
 * by clips_; since each clip has its own allocation, the pointer survives growth of the vector.
 */
#include "engine/ui/UIAnimation.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace eng::ui {

void UIAnimation::OnEnable() {
    if (!playOnEnable.empty()) Play(playOnEnable);
}

void UIAnimation::AddClip(UIAnimationClip clip) {
    // Negative, NaN and infinite lengths become 0, so a clip that does not loop is certain to end,
    // at the next Update in this case.
    if (!(clip.length >= 0.0f) || !std::isfinite(clip.length)) clip.length = 0.0f;
    for (auto& c : clips_) {
        // Assigns into the existing object, so playing_ stays valid if this clip is running; it
        // goes on from its current time with the new length.
        if (c->name == clip.name) {
            *c = std::move(clip);
            return;
        }
    }
    clips_.push_back(std::make_unique<UIAnimationClip>(std::move(clip)));
}

bool UIAnimation::HasClip(const std::string& name) const {
    return std::any_of(clips_.begin(), clips_.end(), [&](const auto& c) { return c->name == name; });
}

void UIAnimation::MapTrigger(std::string trigger, std::string clipName) {
    triggers_[std::move(trigger)] = std::move(clipName);
}

bool UIAnimation::Play(const std::string& name) {
    for (auto& c : clips_) {
        if (c->name != name) continue;
        playing_ = c.get();
        time_ = 0.0f;
        return true;
    }
    log::Warning("UI animation on \"{}\" has no clip \"{}\"", gameObject().name(), name);
    return false;
}

bool UIAnimation::Play() {
    // A playOnEnable name without a clip falls through to the first clip, with no warning.
    if (!playOnEnable.empty() && HasClip(playOnEnable)) return Play(playOnEnable);
    if (clips_.empty()) return false;
    playing_ = clips_.front().get();
    time_ = 0.0f;
    return true;
}

bool UIAnimation::SetTrigger(const std::string& trigger) {
    auto it = triggers_.find(trigger);
    const std::string& clip = it != triggers_.end() ? it->second : trigger;
    if (!HasClip(clip)) {
        log::Warning("UI animation on \"{}\" has no clip for trigger \"{}\"", gameObject().name(), trigger);
        return false;
    }
    return Play(clip);
}

void UIAnimation::Stop() {
    playing_ = nullptr;
    time_ = 0.0f;
}

float UIAnimation::normalizedTime() const {
    if (!playing_) return 0.0f;
    return playing_->length > 0.0f ? std::min(1.0f, time_ / playing_->length) : 1.0f;
}

void UIAnimation::Update() {
    if (!playing_) return;
    time_ += useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (time_ < playing_->length) return;
    if (playing_->loop) {
        // The overshoot carries into the next round: with length 1, a time of 2.5 becomes 0.5.
        // Length 0 is kept apart because fmod by zero gives NaN.
        time_ = playing_->length > 0.0f ? std::fmod(time_, playing_->length) : 0.0f;
        return;
    }
    // Copies: the callbacks may replace the clip or play another.
    const std::string name = playing_->name;
    const std::string message = playing_->endMessage;
    const auto onEnd = playing_->onEnd;
    // Cleared before the callbacks, so that a clip started by one of them is not wiped out
    // afterwards.
    playing_ = nullptr;
    time_ = 0.0f;
    // Tested again after the callbacks, since one of them may have destroyed the object.
    Ref<GameObject> self(&gameObject());
    if (onEnd) onEnd();
    onClipEnd.Invoke(name);
    if (!message.empty() && self) self->SendMessage(message, MessageArg{name});
}

} // namespace eng::ui
