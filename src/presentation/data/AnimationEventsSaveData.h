#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationEvent.h"

namespace Game {

class DataAsset;

// One stored animation event: the clip it was taken from, the function, its four parameters and its time as a
// fraction of the clip. Object parameters are asset paths.
struct AnimationSaveData {
    std::string animationName;
    std::string functionName;
    int intParameter = 0;
    float floatParameter = 0;
    std::string stringParameter;
    float time = 0;
    std::string objectReferenceParameter;

    AnimationSaveData() = default;
    AnimationSaveData(std::string clipName, const eng::AnimationEvent& event);
    // An engine event at the stored time. It carries the parameter its function reads: the text when there is
    // one, else the object reference (its asset path, as text), else the float when it is not 0, else the integer.
    eng::AnimationEvent CreateEvent() const;
    // The same function at exactly the same time.
    bool IsSame(const eng::AnimationEvent& event) const;
};

// An event asset: a JSON data asset {"AnimationEvents": [{"animationName", "functionName", "intParameter",
// "floatParameter", "stringParameter", "time", "objectReferenceParameter"}, ...]}.
struct AnimationEventsSaveData {
    std::vector<AnimationSaveData> AnimationEvents;

    // Null (logged) when the text is not an event asset; entries of the wrong shape are skipped (logged).
    static std::shared_ptr<AnimationEventsSaveData> FromJson(std::string_view json, std::string_view source);
    static std::shared_ptr<AnimationEventsSaveData> FromAsset(const DataAsset& asset);

    // Authoring: the entries of a clip, and adding a clip's events not stored yet.
    std::vector<AnimationSaveData> GetAnimationEvents(std::string_view clipName) const;
    void Merge(const std::string& clipName, std::span<const eng::AnimationEvent> events);
};

} // namespace Game
