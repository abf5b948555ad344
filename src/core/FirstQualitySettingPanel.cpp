/*
 * Shows a quality choice and hands the picked level to a callback. ShowPanel stores the callback
 * and lights one marker once the panel is open, OnAwake ties each button to a level, and both the
 * buttons and the On...Level methods end in Choose.
 */
#include "core/FirstQualitySettingPanel.h"

#include "core/ui/CanvasControl.h"
#include "engine/base/Log.h"
#include "engine/ui/Listen.h"

namespace Game {

std::vector<eng::Ref<eng::GameObject>> FirstQualitySettingPanel::Recommands() const {
    return {RecommandHigh, RecommandMiddle, RecommandLow};
}

void FirstQualitySettingPanel::OnAwake() {
    Listen(HighButton, &FirstQualitySettingPanel::Choose, 2);
    Listen(MiddleButton, &FirstQualitySettingPanel::Choose, 3);
    Listen(LowButton, &FirstQualitySettingPanel::Choose, 4);
}

void FirstQualitySettingPanel::ShowPanel(int inLevel, std::function<void(int)> inCallBack) {
    // Without the panel high quality is taken.
    Open(
        PanelCanvas::Top,
        [inLevel, callback = inCallBack](FirstQualitySettingPanel& panel) {
            panel.CallBack = callback;
            const auto markers = panel.Recommands();
            // Levels start at 2 and the marker list at 0: level 4 gives index 2, the low marker,
            // while level 1 gives -1 and fails the range check.
            const int index = inLevel - 2;
            if (index >= 0 && index < static_cast<int>(markers.size()))
                if (eng::GameObject* marker = markers[static_cast<std::size_t>(index)].Get()) marker->SetActive(true);
        },
        [callback = inCallBack] {
            if (callback) callback(2);
        });
}

void FirstQualitySettingPanel::OnHighLevel() {
    Choose(2);
}
void FirstQualitySettingPanel::OnMiddleLevel() {
    Choose(3);
}
void FirstQualitySettingPanel::OnLowLevel() {
    Choose(4);
}

void FirstQualitySettingPanel::Choose(int level) {
    gameObject().SetActive(false);
    if (CallBack) {
        // The call runs on a copy, so a callback that replaces CallBack does not destroy the
        // function being executed.
        auto callback = CallBack;
        callback(level);
    }
}

ENG_RECORD_DEFINE(FirstQualitySettingPanel, ENG_LISTED_FIELDS(GC_FIRST_QUALITY_SETTING_PANEL_FIELDS))

} // namespace Game
