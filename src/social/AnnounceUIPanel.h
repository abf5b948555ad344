#pragma once

#include <functional>

#include "core/ui/PanelKit.h"

namespace Game {

// The announcement web panel, outside the lobby's history. Closed with its not-today toggle on, it stores today's
// day number under NotTodayKey, and the lobby leaves the announcement shut for the rest of that day. The least form
// the lobby opens; its page lands with the announcements.
class AnnounceUIPanel final : public Panel<AnnounceUIPanel> {
public:
    static constexpr const char* Name = "UI/Announce/AnnounceUIPanel";
    static constexpr const char* NotTodayKey = "AnnonuceDays";

#define GC_ANNOUNCE_UI_PANEL_FIELDS(F)                                                                                 \
    F(eng::Ref<eng::ui::Toggle>, NotTodayToggle)                                                                       \
    F(eng::Ref<eng::ui::Button>, CloseButton)
    ENG_DECLARE_FIELDS(GC_ANNOUNCE_UI_PANEL_FIELDS)

    // Opens the panel; OnAnnounceUIClose runs when it closes.
    static void ShowPanel(std::function<void()> OnAnnounceUIClose);
    std::function<void()> CloseCallback;
    // Stores today's day number when the not-today toggle is on, hides, then runs the close callback.
    void OnClose();

protected:
    void OnAwake() override;
};
ENG_RECORD_DECLARE(AnnounceUIPanel)
ENG_REGISTER_COMPONENT(AnnounceUIPanel)

} // namespace Game
