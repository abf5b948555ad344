#include "presentation/BattleCameraSettingUI.h"

#include <string>

#include "core/CustomSetting.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Listen.h"

namespace Game {

namespace {
constexpr float kNearBelow = 0.1f;
constexpr float kFarAbove = 0.7f;

// One digit, made into the label's text by count (GCC 12 at -O2 misreads a copy of one of three literals as an
// unbounded one).
char LabelOf(float inValue) {
    if (inValue < kNearBelow) return '1';
    if (inValue > kFarAbove) return '3';
    return '2';
}
} // namespace

void BattleCameraSettingUI::Awake() {
    eng::ui::Listen(&gameObject(), *this, &BattleCameraSettingUI::OnSetting);
    Refresh();
}

void BattleCameraSettingUI::OnSetting() {
    CustomSetting settings;
    const float value = settings.CameraValue();
    settings.SetCameraValue(value < kNearBelow ? 0.3f : (value > kFarAbove ? 0.0f : 1.0f));
    Refresh();
}

void BattleCameraSettingUI::Refresh() {
    if (Setting) Setting->text = std::string(1, LabelOf(CustomSetting().CameraValue()));
}

ENG_RECORD_DEFINE(BattleCameraSettingUI, ENG_FIELD(Setting))

} // namespace Game
