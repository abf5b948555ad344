/*
 * Keeps one performance level in the stored settings and passes it on as the render quality level
 * of a CustomSetting. ProcessTest picks the level from the system memory, SetLevel takes it from
 * the caller, and both end in SetLevelOn, which stores first and applies second.
 */
#include "core/DetectPerformanceControl.h"

#include "core/ClientObjectView.h"
#include "core/ClientServices.h"
#include "core/CustomSetting.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/UiText.h"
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
    SetLevelOn(ClientServices::Current().Get<ClientObjectView>().LocalSettings(), inIndex);
}

void DetectPerformanceControl::SetLevelOn(CustomSetting* settings, int inIndex) {
    SetNowPerformanceLevel(inIndex);
    // The level is already stored at this point, so a later ProcessTest finds it and returns
    // without applying anything.
    if (!settings) {
        eng::log::Warning("performance level {} stored; no client object to apply it to", inIndex);
        return;
    }
    settings->SetRenderSettingLevel(inIndex);
}

void DetectPerformanceControl::ProcessTest(CustomSetting* settings) {
    if (NowPerformanceLevel() != PerformanceLevel_None) return;
    const int memoryMB = eng::device::Services::Get().device().Info().systemMemoryMB;
    // Both bounds are exclusive: 1599 MB falls through to level 4, 1600 gives 2 and 3400 gives 3.
    if (memoryMB > 1599) {
        SetLevelOn(settings, memoryMB > 3399 ? 3 : 2);
        return;
    }
    MessageBoxControl::ShowMessage(UiText::Get("UI_MsgBox_Confirm"), UiText::Get("UI_SettingQuality_TooLow"));
    SetLevelOn(settings, 4);
}

} // namespace Game
