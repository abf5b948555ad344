#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/base/MemoryCensus.h"

namespace eng {

MessageArg AnimationEvent::ToMessageArg() const {
    struct Convert {
        MessageArg operator()(std::monostate) const { return {}; }
        MessageArg operator()(const std::string& s) const { return s; }
        MessageArg operator()(int i) const { return i; }
        MessageArg operator()(float f) const { return f; }
        MessageArg operator()(const Ref<Object>& o) const { return o.Get(); }
    };
    return std::visit(Convert{}, argument);
}

namespace {
float SanitizedLength(float seconds) {
    return (std::isfinite(seconds) && seconds > 0) ? seconds : 0.0f;
}
} // namespace

AnimationClip::AnimationClip() {
    census::Track(this);
}

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(SanitizedLength(length)), loop_(loop) {
    census::Track(this);
}

AnimationClip::AnimationClip(const AnimationClip& other)
    : name_(other.name_), length_(other.length_), loop_(other.loop_), events_(other.events_) {
    census::Track(this);
}

AnimationClip::~AnimationClip() {
    census::Forget(this);
}

std::shared_ptr<AnimationClip> AnimationClip::Make(std::string name, float length, bool loop) {
    return std::make_shared<AnimationClip>(std::move(name), length, loop);
}

void AnimationClip::SetLength(float seconds) {
    length_ = SanitizedLength(seconds);
    for (auto& e : events_)
        e.time = std::clamp(e.time, 0.0f, length_);
}

void AnimationClip::AddEvent(AnimationEvent event) {
    event.time = std::isfinite(event.time) ? std::clamp(event.time, 0.0f, length_) : 0.0f;
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, std::move(event));
}

void AnimationClip::SetEvents(std::vector<AnimationEvent> events) {
    events_.clear();
    for (auto& e : events)
        AddEvent(std::move(e));
}

} // namespace eng
