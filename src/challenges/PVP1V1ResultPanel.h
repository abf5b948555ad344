#pragma once

#include <functional>
#include <memory>

#include "core/ui/PanelKit.h"

namespace Game {

class PVP1V1Result;

// The one-against-one fight's result ("UI/Activity/PVP1V1ResultPanel", on the top canvas): won or lost, the
// ladder score after the fight with its change, and the reward items. Its close button hides it and runs the
// close callback (the room ends, back to the lobby).
class PVP1V1ResultPanel final : public Panel<PVP1V1ResultPanel> {
public:
    static constexpr const char* Name = "UI/Activity/PVP1V1ResultPanel";

#define GC_PVP1V1_RESULT_PANEL_FIELDS(F)                                                                               \
    F(eng::Ref<eng::ui::Text>, ResultText, ScoreText, RewardText)                                                      \
    F(eng::Ref<eng::ui::Button>, CloseButton)
    ENG_DECLARE_FIELDS(GC_PVP1V1_RESULT_PANEL_FIELDS)
    std::function<void()> OnClose;

    // Opens the panel with the result (its items of count 0 dropped); when it cannot open, the close callback runs
    // at once.
    static void ShowPanel(const std::shared_ptr<PVP1V1Result>& inResult, std::function<void()> inOnClose);
    // "now (+change)" of the ladder score, the change signed.
    static std::string ScoreLine(const PVP1V1Result& inResult);
    // With continuous fighting on and a ticket left, the fight-on countdown; continuing sets the page's fight-on
    // flag and leaves.
    void ProcessContinueFight();
    void Close();

protected:
    void OnAwake() override;
};
ENG_RECORD_DECLARE(PVP1V1ResultPanel)
ENG_REGISTER_COMPONENT(PVP1V1ResultPanel)

} // namespace Game
