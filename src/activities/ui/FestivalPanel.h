#pragma once

#include <functional>
#include <vector>

#include "core/ui/PanelKit.h"

namespace Game {

// A page of tabs ("UI/Festival/FestivalPanel"): each tab toggle shows its child panel and hides the others; the page
// reopens on the tab last shown for the rest of the session.
class FestivalPanel final : public Panel<FestivalPanel> {
public:
    static constexpr const char* Name = "UI/Festival/FestivalPanel";

    std::vector<eng::Ref<eng::ui::Toggle>> Buttons;
    std::vector<eng::Ref<eng::GameObject>> Panels;
    static inline int LastSelectPanelIndex = 0;

    // Opens the page and pushes it on the lobby's history; the callback (may be empty) gets it, or null.
    static void ShowPanel(std::function<void(FestivalPanel*)> inCallback = nullptr);
    // Shows the child panel alone and remembers its tab.
    void OnShow(eng::GameObject& inPanel);

protected:
    void OnAwake() override;

private:
    void OnTab(int index, bool on);
};
ENG_RECORD_DECLARE(FestivalPanel)
ENG_REGISTER_COMPONENT(FestivalPanel)

} // namespace Game
