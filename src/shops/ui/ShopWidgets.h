#pragma once

#include "core/ClientServices.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/ShowObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Game {

// Shows or hides a widget that a template may lack.
inline void SetShown(eng::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

inline void SetShown(const eng::Ref<eng::GameObject>& object, bool shown) {
    Show(object, shown);
}

// Shows or hides the object of a control that a template may lack.
template <class T> void SetShown(const eng::Ref<T>& control, bool shown) {
    if (control) control->gameObject().SetActive(shown);
}

// Shows or hides the lobby's tool bar while a shop screen covers the lobby.
inline void ShowTopBar(bool show) {
    ClientServices::Current().Get<LobbyLinks>().ShowBar(show);
}

} // namespace Game
