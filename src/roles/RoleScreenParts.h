#pragma once

#include "core/GameControl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "equipment/EquipmentManager.h"
#include "lobby/LobbyCharacterControl.h"
#include "lobby/LobbyControl.h"

// What the role screen and the role menu share: showing widgets that may be missing, the lobby's role viewer and
// the equipment manager's red-point test.
namespace Game::role_screen {

inline void Show(const eng::Ref<eng::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
template <class C> void ShowComponent(const eng::Ref<C>& component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}

// The lobby's role viewer, or null outside the lobby.
inline LobbyCharacterControl* Viewer() {
    LobbyControl* lobby = LobbyControl::Instance();
    return lobby ? lobby->LobbyCharacterControl() : nullptr;
}

// Whether something of the kind ("Role", "Skill") can be worn or upgraded (summon check off).
inline bool CanEquipOrUpgrade(const char* kind) {
    GameControl* control = GameControl::Existing();
    const EquipmentManager* manager = control ? control->SetManager() : nullptr;
    return manager && manager->IsAnyItemCanEquipOrUpgrade(kind, false);
}

} // namespace Game::role_screen
