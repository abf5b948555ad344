#pragma once

#include <string>
#include <vector>

#include "core/ui/PanelKit.h"

namespace Game {

// The queued toast for bursts of messages: the first message of a burst shows at once and each next one
// WaittiingTime (0.3 s of game time) after the one before; once every toast of a burst has ended, the next
// message starts a new burst. Toasts go under the main canvas.
//
// StackMessageList holds the messages waiting or on screen, oldest first. Each toast removes one entry when it
// ends, whatever ends it (its clip's OnClose, a scene change, or a missing template), so that a lost toast does
// not lengthen every later burst.
class FloatingUpMessage_Fast final : public Panel<FloatingUpMessage_Fast> {
public:
    static constexpr const char* Name = "UI/FloatingUp/FloatingUpMessage_Fast";
    static constexpr float WaittiingTime = 0.3f;
    static std::vector<std::string> StackMessageList;
    // The game time at which the second message of the current burst is due.
    static double NextShowTime;

    eng::Ref<eng::ui::Text> Message;
    // Length of the rise clip (the toast's time on screen).
    float RiseSeconds = 1.0f;

    void OnAwake() override;
    void OnDestroy() override;
    bool OnMessage(std::string_view name, const eng::MessageArg& arg) override;

    // Queues one toast.
    static void Show(const std::string& inMsg);
    // Removes the oldest entry and destroys the toast at the end of the frame.
    void OnClose();

    // Removes the oldest entry of the list (nothing when it is empty).
    static void RemoveOldest();

private:
    bool entryRemoved_ = false;
};
ENG_RECORD_DECLARE(FloatingUpMessage_Fast)
ENG_REGISTER_COMPONENT(FloatingUpMessage_Fast)

} // namespace Game
