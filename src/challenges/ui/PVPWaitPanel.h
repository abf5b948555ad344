#pragma once

#include "core/ui/PanelKit.h"
#include "engine/base/DateTime.h"

namespace Game {

// The wait panel of a room's lobby phase, under the main canvas: a countdown from 60 to 0 over the device clock's
// whole seconds since it showed, and on the room master's side a waiting routine that asks for AI players when the
// room does not fill in time and starts the room once it holds four members. Leaving it leaves the room.
class PVPWaitPanel final : public Panel<PVPWaitPanel> {
public:
    static constexpr const char* Name = "UI/GNet/PVPWaitPanel";
    static constexpr int CountDownSeconds = 60;
    // The master's wait before its AI request, drawn from these whole seconds.
    static constexpr int MinWaitSeconds = 8;
    static constexpr int MaxWaitSeconds = 15;

#define GC_PVP_WAIT_PANEL_FIELDS(F) F(eng::Ref<eng::ui::Text>, CountDownText)
    ENG_DECLARE_FIELDS(GC_PVP_WAIT_PANEL_FIELDS)
    // The device clock when it showed.
    eng::DateTime StartTime;

    // A wait panel shows among the main canvas's panels.
    static bool IsShow();
    // When one exists: OnExitRoom.
    static void HidePanel();
    // The connecting overlay, then the room is left.
    void OnExitRoom();
    // Shows the panel on top of the main canvas and starts the master's waiting routine.
    void StartRoomMasterWaiting();
    void OnStartRoom();
    // What the countdown shows at that device time: the title, then the seconds left (never below 0).
    std::string CountDownAt(eng::DateTime inNow) const;

    bool WantsUpdate() const override {
        return true;
    }
    void Update() override;
    void OnEnable() override;

private:
    eng::Routine CoMasterWaiting();
};
ENG_RECORD_DECLARE(PVPWaitPanel)
ENG_REGISTER_COMPONENT(PVPWaitPanel)

} // namespace Game
