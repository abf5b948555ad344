#include "presentation/BloodControl.h"

#include "engine/core/GameObject.h"

namespace Game {

void BloodControl::OnReset() {
    if (IsAlwaysShow) gameObject().SetActive(true);
}

} // namespace Game
