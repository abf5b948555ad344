#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Game {

// Shows or hides a widget that a template may lack.
inline void Show(const eng::Ref<eng::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace Game
