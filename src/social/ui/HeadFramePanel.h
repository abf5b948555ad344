#pragma once

#include <functional>

#include "core/ui/PanelKit.h"

namespace Game {

// The head-frame view of the quest panel: the frame the account's finished achievements have earned and the next
// one with the number of achievements it needs. Without a next frame only the current one is shown.
class HeadFramePanel final : public Panel<HeadFramePanel> {
public:
    static constexpr const char* Name = "UI/HeadFrame/HeadFramePanel";

#define GC_HEAD_FRAME_PANEL_FIELDS(F)                                                                                  \
    F(eng::Ref<eng::ui::Image>, NowFrame, NextFrame)                                                                   \
    F(eng::Ref<eng::ui::Text>, GetAchievementInfo)
    ENG_DECLARE_FIELDS(GC_HEAD_FRAME_PANEL_FIELDS)

    // Opens the panel, pushes it on the lobby's history and records its reopening; the callback (may be empty)
    // gets it, or null when it cannot open.
    static void ShowPanel(std::function<void(HeadFramePanel*)> inCallback);

protected:
    void OnEnable() override;
};
ENG_RECORD_DECLARE(HeadFramePanel)
ENG_REGISTER_COMPONENT(HeadFramePanel)

} // namespace Game
