/*
 * On first enabling, tests screen and device, then moves the side offsets of the element and, the
 * opposite way, those of its background. The applied_ flag is set before the test, so a negative
 * answer is final too.
 */
#include "core/widgets/IPhoneXUI.h"

#include "core/MiscSetting.h"
#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "engine/device/Services.h"
#include "engine/ui/RectTransform.h"

namespace Game {

namespace {

// Replaces the horizontal offsets instead of adding to them and writes the vertical ones back
// unchanged. A positive left and a negative right both move inwards.
void Inset(eng::ui::RectTransform& rect, float left, float right) {
    const eng::Vector2 min = rect.offsetMin();
    const eng::Vector2 max = rect.offsetMax();
    rect.SetOffsetMin({left, min.y});
    rect.SetOffsetMax({right, max.y});
}

} // namespace

bool IPhoneXUI::Applies(int screenWidth, int screenHeight, bool isIPhone, bool testIphoneX) {
    if (!isIPhone && !testIphoneX) return false;
    // Keeps the division below from dividing by zero.
    if (screenHeight <= 0) return false;
    // Whole-number division: 2436 x 1125 gives 2 and passes, 1920 x 1080 gives 1 and does not.
    return screenWidth / screenHeight >= 2;
}

void IPhoneXUI::OnEnable() {
    if (applied_) return;
    applied_ = true;
    auto& services = eng::device::Services::Get();
    const MiscSetting& settings = MiscSetting::Instance();
    const eng::device::Screen& screen = services.screen();
    if (!Applies(screen.width(), screen.height(), services.device().IsIPhone(), settings.TestIphoneX)) return;
    const float offset = settings.IphoneXOffset;
    Inset(eng::ui::RectTransform::Of(gameObject()), offset, -offset);
    if (eng::GameObject* background = gameObject().FindChild("BG")) {
        Inset(eng::ui::RectTransform::Of(*background), -offset, offset);
    }
}

} // namespace Game
