#include "core/FirstQualitySettingPanel.h"

#include "core/ui/CanvasControl.h"
#include "engine/base/Log.h"
#include "engine/ui/Listen.h"

namespace Game {

std::vector<eng::Ref<eng::GameObject>> FirstQualitySettingPanel::Recommands() const {
    return {RecommandHigh, RecommandMiddle, RecommandLow};
}

void FirstQualitySettingPanel::Awake() {
    using eng::ui::Listen;
    Listen(HighButton, *this, &FirstQualitySettingPanel::Choose, 2);
    Listen(MiddleButton, *this, &FirstQualitySettingPanel::Choose, 3);
    Listen(LowButton, *this, &FirstQualitySettingPanel::Choose, 4);
}

void FirstQualitySettingPanel::ShowPanel(int inLevel, std::function<void(int)> inCallBack) {
    CanvasControl* canvas = CanvasControl::TopCanva();
    if (!canvas) {
        eng::log::Warning("quality choice: no canvas to open \"{}\" on; high quality is taken", Name);
        if (inCallBack) inCallBack(2);
        return;
    }
    canvas->ShowPanelAsync<FirstQualitySettingPanel>(
        Name, [inLevel, callback = std::move(inCallBack)](FirstQualitySettingPanel* panel) mutable {
            if (!panel) {
                eng::log::Warning("quality choice: \"{}\" could not be opened; high quality is taken", Name);
                if (callback) callback(2);
                return;
            }
            panel->CallBack = std::move(callback);
            const auto markers = panel->Recommands();
            const int index = inLevel - 2;
            if (index >= 0 && index < static_cast<int>(markers.size()))
                if (eng::GameObject* marker = markers[static_cast<std::size_t>(index)].Get()) marker->SetActive(true);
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
        auto callback = CallBack;
        callback(level);
    }
}

} // namespace Game
