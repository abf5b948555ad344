#include "core/CustomSetting.h"

#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/device/Services.h"
#include "engine/storage/StoredSettings.h"

namespace Game {

namespace {
bool ReadSwitch(const char* key, bool defaultValue) {
    return eng::StoredSettings::Instance().GetInt(key, defaultValue ? 1 : 0) != 0;
}
} // namespace

CustomSetting::CustomSetting()
    : IsSmartJoystick(ReadSwitch(IsSmartJoystickKey, false)),
      IsMarquee(ReadSwitch(IsMarqueeKey, true)),
      IsShowFPS(ReadSwitch(IsShowFPSKey, false)),
      IsShowLoadingLog(ReadSwitch(IsShowLoadingLogKey, false)),
      IsShowLL_GameObject(ReadSwitch("IsShowLL_GameObject", true)),
      IsShowLL_AudioClip(ReadSwitch("IsShowLL_AudioClip", true)),
      IsShowLL_Texture2D(ReadSwitch("IsShowLL_Texture2D", true)),
      IsShowLL_Sprite(ReadSwitch("IsShowLL_Sprite", true)),
      IsShowLL_AnimationEvent(ReadSwitch("IsShowLL_AnimationEvent", true)),
      FPS30(ReadSwitch(FPS30Key, false)) {}

void CustomSetting::ChangeFPS(bool inBattle) const {
    int fps = 60;
    if (eng::device::Services::Get().device().IsEditor())
        fps = 1000;
    else if (FPS30 || !inBattle)
        fps = 30;
    eng::Time::SetTargetFrameRate(fps);
}

} // namespace Game
