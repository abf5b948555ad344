#pragma once

#include <functional>
#include <vector>

#include "core/ui/PanelKit.h"

namespace Game {

// A small panel on the top canvas where the player picks low, middle or high quality; the level recommended for
// the device is marked. The choice goes to CallBack as 2 (high), 3 (middle) or 4 (low).
class FirstQualitySettingPanel final : public Panel<FirstQualitySettingPanel> {
public:
    static constexpr const char* Name = "UI/Settings/FirstQualitySettings";

    std::function<void(int)> CallBack;
    // Markers of the recommended choice for the levels 2, 3 and 4, in that order.
#define GC_FIRST_QUALITY_SETTING_PANEL_FIELDS(F)                                                                       \
    F(eng::Ref<eng::GameObject>, RecommandHigh, RecommandMiddle, RecommandLow)                                         \
    F(eng::Ref<eng::ui::Button>, HighButton, MiddleButton, LowButton)
    ENG_DECLARE_FIELDS(GC_FIRST_QUALITY_SETTING_PANEL_FIELDS)

    // The three markers, for the levels 2, 3 and 4.
    std::vector<eng::Ref<eng::GameObject>> Recommands() const;

    // Opens the panel on the top canvas; once there, CallBack becomes inCallBack and the marker of inLevel (2, 3
    // or 4) shows; another level marks nothing. When the panel cannot be opened, inCallBack gets 2 at once.
    static void ShowPanel(int inLevel, std::function<void(int)> inCallBack);

    // The buttons: each hides the panel (it stays registered) and passes its level to CallBack.
    void OnHighLevel();
    void OnMiddleLevel();
    void OnLowLevel();

    void OnAwake() override;

private:
    void Choose(int level);
};
ENG_RECORD_DECLARE(FirstQualitySettingPanel)
ENG_REGISTER_COMPONENT(FirstQualitySettingPanel)

} // namespace Game
