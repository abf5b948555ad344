#pragma once

#include <functional>
#include <memory>

#include "core/ui/PanelKit.h"

namespace Game {

class ItemListUIControl;
class PVP1V1Result;

// The one-against-one fight's result ("UI/PVP1V1/PVP1V1ResultPanel", on the top canvas): the win or loss banner,
// the ladder score after the fight and its change, and the reward items. Its exit button hides it and runs the
// close callback (the room ends, back to the lobby).
class PVP1V1ResultPanel final : public Panel<PVP1V1ResultPanel> {
public:
    static constexpr const char* Name = "UI/PVP1V1/PVP1V1ResultPanel";

#define GC_PVP1V1_RESULT_PANEL_FIELDS(F)                                                                               \
    F(eng::Ref<eng::GameObject>, WinObject, LostObject)                                                                \
    F(eng::Ref<eng::ui::Text>, NowScore, AddScore)                                                                     \
    F(eng::Ref<Game::ItemListUIControl>, ItemListUIControl)                                                            \
    F(eng::Ref<eng::ui::Button>, CloseButton)
    ENG_DECLARE_FIELDS(GC_PVP1V1_RESULT_PANEL_FIELDS)
    std::function<void()> OnClose;

    // Opens the panel with the result (its items of count 0 dropped); when it cannot open, the close callback runs
    // at once.
    static void ShowPanel(const std::shared_ptr<PVP1V1Result>& inResult, std::function<void()> inOnClose);
    // Shows the result: the banner of the outcome, the score and its change in decimal, the reward list.
    void SetResult(const PVP1V1Result& inResult);
    // With continuous fighting on and a ticket left, the fight-on countdown; continuing sets the page's fight-on
    // flag and leaves.
    void ProcessContinueFight();
    // The exit button: hides the panel and runs the close callback once.
    void Close();

protected:
    void OnAwake() override;
};
ENG_RECORD_DECLARE(PVP1V1ResultPanel)
ENG_REGISTER_COMPONENT(PVP1V1ResultPanel)

} // namespace Game
