#include "core/DetectPerformanceControl.h"

#include "content/LocalizationText.h"
#include "core/CustomSetting.h"
#include "core/GameControl.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/device/Services.h"
#include "engine/storage/StoredSettings.h"

namespace Game {

int DetectPerformanceControl::NowPerformanceLevel() {
    return eng::StoredSettings::Instance().GetInt(NowPerformanceLevelKey, PerformanceLevel_None);
}

void DetectPerformanceControl::SetNowPerformanceLevel(int value) {
    eng::StoredSettings::Instance().SetInt(NowPerformanceLevelKey, value);
}

void DetectPerformanceControl::SetLevel(int inIndex) {
    SetLevelOn(GameControl::Existing(), inIndex);
}

void DetectPerformanceControl::SetLevelOn(GameControl* control, int inIndex) {
    SetNowPerformanceLevel(inIndex);
    if (!control || !control->CustomSetting) {
        eng::log::Warning("performance level {} stored; no client object to apply it to", inIndex);
        return;
    }
    control->CustomSetting->SetRenderSettingLevel(inIndex);
}

void DetectPerformanceControl::ProcessTest(GameControl& inGameControl) {
    if (NowPerformanceLevel() != PerformanceLevel_None) return;
    const int memoryMB = eng::device::Services::Get().device().Info().systemMemoryMB;
    if (memoryMB > 1599) {
        SetLevelOn(&inGameControl, memoryMB > 3399 ? 3 : 2);
        return;
    }
    MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Confirm"),
                                   LocalizationText::Get("UI_SettingQuality_TooLow"));
    SetLevelOn(&inGameControl, 4);
}

} // namespace Game
