#pragma once

#include <memory>

#include "core/ClientServices.h"
#include "core/model/GameControl.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/ShowObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "items/ItemScreenServices.h"
#include "presentation/LobbyCharacterControl.h"

// What the role screens share: showing widgets that may be missing, filling a bar, the current account, the lobby's
// role viewer and the equipment manager's red-point test.
namespace Game::role_screen {

using Game::Show;
template <class C> void ShowComponent(const eng::Ref<C>& component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}

// Sets a bar's fill share; nothing for a missing image.
inline void SetFill(const eng::Ref<eng::ui::Image>& image, float fill) {
    if (image) image->SetFillAmount(fill);
}

// The current account's data, or null without a game control.
inline std::shared_ptr<AccountData> Account() {
    GameControl* control = GameControl::Existing();
    return control ? control->AccountData() : nullptr;
}

// The lobby's role viewer, or null outside the lobby.
inline LobbyCharacterControl* Viewer() {
    return ClientServices::Current().Get<LobbyLinks>().RoleViewer();
}

// Whether something of the kind ("Role", "Skill") can be worn or upgraded (summon check off).
inline bool CanEquipOrUpgrade(const char* kind) {
    return ClientServices::Current().Get<EquipmentScreens>().AnyToEquipOrUpgrade(kind, false);
}

} // namespace Game::role_screen
