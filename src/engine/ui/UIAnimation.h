#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Event.h"

namespace eng::ui {

// A timed clip of a UI animation. Nothing is animated headless: the clip only runs for its length.
struct UIAnimationClip {
    std::string name;
    float length = 0.0f;
    // A looping clip runs until stopped and never ends by itself.
    bool loop = false;
    // Sent to the object's components (GameObject::SendMessage, with the clip name) when the clip ends.
    std::string endMessage;
    std::function<void()> onEnd;
};

// Plays named clips on a UI object (panel shows and hides, toasts, flashes). Play starts a clip from its
// beginning, replacing the one playing; a trigger plays the clip mapped to it, or the clip of the same name.
// The clip runs for its length in scaled time (unscaled with useUnscaledTime) while the object is active, then
// ends: the clip's onEnd, then onClipEnd, then its end message. Each time the object is enabled, the
// playOnEnable clip (when set) starts again.
class UIAnimation : public Component {
public:
    bool useUnscaledTime = false;
    std::string playOnEnable;
    Event<const std::string&> onClipEnd;

    std::string_view TypeName() const override { return "UIAnimation"; }
    void OnEnable() override;
    void Update() override;

    // Adds or replaces a clip by name. A negative length counts as 0.
    void AddClip(UIAnimationClip clip);
    bool HasClip(const std::string& name) const;
    void MapTrigger(std::string trigger, std::string clipName);

    // Starts a clip from its beginning; an unknown name is logged and ignored (returns false).
    bool Play(const std::string& name);
    // Starts the default clip from its beginning: the playOnEnable clip when set, else the first clip added;
    // false (nothing plays) without clips.
    bool Play();
    // Plays the clip for a trigger; returns false when no clip answers it.
    bool SetTrigger(const std::string& trigger);
    // Stops without raising the end.
    void Stop();
    bool IsPlaying() const { return playing_ != nullptr; }
    bool IsPlaying(const std::string& name) const { return playing_ && playing_->name == name; }
    // The playing clip's name, or empty.
    std::string currentClip() const { return playing_ ? playing_->name : std::string(); }
    float time() const { return time_; }
    // Time over length, 0..1 (1 for a zero-length clip).
    float normalizedTime() const;

private:
    std::vector<std::unique_ptr<UIAnimationClip>> clips_;
    std::map<std::string, std::string> triggers_;
    const UIAnimationClip* playing_ = nullptr;
    float time_ = 0.0f;
};

} // namespace eng::ui
