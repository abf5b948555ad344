/*
 * Compares the worn part names with the wanted ones each frame and starts at most one assembly
 * routine per showing of the component.
 */
#include "presentation/AvatarPartControl.h"

#include <algorithm>

#include "core/model/GameControl.h"

namespace Game {

bool AvatarPartControl::IsNeedUpdate() const {
    if (NowPartList.size() != PartList.size()) return true;
    return std::any_of(NowPartList.begin(), NowPartList.end(), [&](const std::string& part) {
        return std::find(PartList.begin(), PartList.end(), part) == PartList.end();
    });
}

// The co_return makes this a coroutine, which StartCoroutine needs.
eng::Routine AvatarPartControl::ProcessInit() {
    co_return;
}

void AvatarPartControl::OnEnable() {
    IsProcessIniting = false;
    _StartInit = false;
}

void AvatarPartControl::Update() {
    if (IsProcessIniting || _StartInit || !IsNeedUpdate()) return;
    // Only OnEnable clears this. The routine changes neither list, so without the latch a
    // difference would start a new one every frame.
    _StartInit = true;
    // The assembly outlives the model's own routines, as the parts it would load do.
    if (GameControl* control = GameControl::Existing())
        control->StartCoroutine(ProcessInit());
    else
        StartCoroutine(ProcessInit());
}

ENG_RECORD_DEFINE(AvatarPartControl, ENG_FIELD(PartList))

} // namespace Game
