/*
 * Blends two camera distances, or overlays one on another, field by field.
 */
#include "presentation/CameraSetting.h"

#include "engine/math/Mathf.h"

namespace Battle {

CameraSetting CameraSetting::GetBetweenCameraSetting(const CameraSetting& inFar, const CameraSetting& inNear,
                                                     float inValue) {
    CameraSetting setting;
    // Near is the starting end although far comes first in the parameters: near 10, far 20 and
    // value 0.25 give 12.5.
    setting.Length = eng::Mathf::Lerp(inNear.Length, inFar.Length, inValue);
    setting.Height = eng::Mathf::Lerp(inNear.Height, inFar.Height, inValue);
    setting.TargetOffset = eng::Mathf::Lerp(inNear.TargetOffset, inFar.TargetOffset, inValue);
    return setting;
}

void CameraSetting::SetValue(const CameraSetting& inCameraSetting) {
    // Zero and the unset -1 both leave the field as it was.
    if (inCameraSetting.Length > 0) Length = inCameraSetting.Length;
    if (inCameraSetting.Height > 0) Height = inCameraSetting.Height;
    if (inCameraSetting.TargetOffset > 0) TargetOffset = inCameraSetting.TargetOffset;
}

ENG_RECORD_DEFINE(CameraSetting)

} // namespace Battle
