#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"

namespace Game {

// A role's talk bubble: a line and the speaker's name shown in a bubble for a while, with the line's voice when
// it has one, then closed through the bubble's out animation. Screens that let a role speak (the role menu, the
// lobby role, dating) hold one and run its routines on their own component, so that stopping the component's
// routines also cuts a talk off. Main thread only.
class TalkBubble {
public:
    static constexpr const char* OutTrigger = "Out";
    static constexpr const char* HiddenState = "Base Layer.Hide";
    // The bubble is hidden at the latest this long after its out animation started.
    static constexpr float HideTimeoutSeconds = 5.0f;
    static constexpr int VoiceChannel = 0;

    eng::Ref<eng::ui::Text> Dialog;
    eng::Ref<eng::ui::Text> DialogRoleName;
    // The bubble's animation; its object's parent is the bubble unless Bubble names another object.
    eng::Ref<eng::Animator> DialogAnimator;
    eng::Ref<eng::GameObject> Bubble;
    // Whether the bubble needs a name line to show anything (the dating page has none).
    bool NeedsRoleName = true;
    // Seconds spent waiting for the out animation.
    float TimeOut = 0;

    // The object shown and hidden as a whole: Bubble, else the animator's parent, else the line's parent.
    eng::GameObject* BubbleObject() const;
    bool IsShown() const;

    // Shows the line for `seconds`, or for the voice's length when that is longer, then closes the bubble. With a
    // voice (blanks around it trimmed) the line waits until the sound service has answered on channel 0; a voice
    // that cannot play does not delay it.
    eng::Routine Talk(std::string line, std::string roleName, std::string voice, float seconds);
    // Puts the line into the bubble at once, restarting its appear animation; nothing for an empty line or
    // without the widgets.
    void ShowLine(const std::string& line, const std::string& roleName);
    // Fires "Out" and hides the bubble once the animation reaches HiddenState or after HideTimeoutSeconds.
    eng::Routine CoHide();
    // Hides the bubble at once.
    void HideNow();

    // The pieces a line is copied in: one character at a time, a markup run from a '<' through the second '>'
    // after it (an opening tag, its content and its closing tag) as one piece; a run without its second '>' is
    // copied whole to the end.
    static std::vector<std::string> CopyPieces(const std::string& line);

private:
    bool HasWidgets() const { return Dialog && (DialogRoleName || !NeedsRoleName); }
};

} // namespace Game
