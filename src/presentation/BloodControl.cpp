#include "presentation/BloodControl.h"

#include "core/MiscSetting.h"
#include "engine/core/GameObject.h"

namespace Game {

void BloodControl::OnReset() {
    if (IsAlwaysShow) gameObject().SetActive(true);
}

} // namespace Game

namespace Game {

void BloodControl::OnHit() {
    if (IsAlwaysShow) return;
    gameObject().SetActive(true);
    StopCoroutine(hide_);
    hide_ = StartCoroutine(HideLater(MiscSetting::Instance().HitShowHPBarTime));
}

eng::Routine BloodControl::HideLater(float seconds) {
    co_yield eng::WaitSeconds{seconds};
    gameObject().SetActive(false);
}

} // namespace Game
