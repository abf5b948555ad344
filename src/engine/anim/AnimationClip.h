#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationEvent.h"

namespace eng {

// A clip as the state machine sees it: a name, a length in seconds, a loop flag and the events at its times.
// Clips are shared (std::shared_ptr) between controllers, overrides and animators; events added to a clip at run
// time reach every animator playing it.
class AnimationClip {
public:
    // Every live clip is in the memory census (engine/base/MemoryCensus.h).
    AnimationClip();
    // A negative or non-finite length is taken as 0.
    AnimationClip(std::string name, float length, bool loop = false);
    AnimationClip(const AnimationClip& other);
    AnimationClip& operator=(const AnimationClip& other) = default;
    ~AnimationClip();

    static std::shared_ptr<AnimationClip> Make(std::string name, float length, bool loop = false);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    void SetLength(float seconds);
    bool loop() const { return loop_; }
    void SetLoop(bool value) { loop_ = value; }

    // Events, kept sorted by time (stable for equal times). Times are clamped into [0, length].
    const std::vector<AnimationEvent>& events() const { return events_; }
    void AddEvent(AnimationEvent event);
    void SetEvents(std::vector<AnimationEvent> events);
    void ClearEvents() { events_.clear(); }

private:
    std::string name_;
    float length_ = 0;
    bool loop_ = false;
    std::vector<AnimationEvent> events_;
};

} // namespace eng
