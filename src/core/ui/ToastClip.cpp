/*
 * Gives an object's UI animation named clips of a set length, each name added once; Play starts
 * the clip as well.
 */
#include "core/ui/ToastClip.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIAnimation.h"

namespace Game {

void ToastClip::Play(eng::GameObject& object, const std::string& clip, float seconds, const std::string& endMessage) {
    auto* animation = object.GetOrAddComponent<eng::ui::UIAnimation>();
    // A clip already there is played as it stands: the length and end message count only when the
    // name is new.
    if (!animation->HasClip(clip)) {
        eng::ui::UIAnimationClip c;
        c.name = clip;
        c.length = seconds;
        c.endMessage = endMessage;
        animation->AddClip(std::move(c));
    }
    animation->Play(clip);
}

void ToastClip::Add(eng::GameObject& object, const std::string& clip, float seconds) {
    auto* animation = object.GetOrAddComponent<eng::ui::UIAnimation>();
    if (animation->HasClip(clip)) return;
    eng::ui::UIAnimationClip c;
    c.name = clip;
    c.length = seconds;
    animation->AddClip(std::move(c));
}

} // namespace Game
