#pragma once

#include <utility>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/reflect/Reflect.h"
#include "roles/RoleSelectItemInfo.h"
#include "roles/RoleSettingUIControl.h"

namespace Game {

// One entry of the role picker (also a role card of other screens): the role it offers, the picker mode it shows it
// in and its lock mark (a locked entry cannot be picked). Drawing the card lands with the role screens.
class RoleSettingItem final : public Panel<RoleSettingItem> {
public:
    static constexpr const char* Name = "UI/Role/RoleSettingItem";

    eng::Ref<eng::GameObject> Lock;
    RoleSelectItemInfo Info;
    RoleSettingUIControl::SettingMode Mode = RoleSettingUIControl::SettingMode::OwnedRole;

    // The role to offer and the mode to show it in.
    void SetData(RoleSelectItemInfo inInfo, RoleSettingUIControl::SettingMode inMode) {
        Info = std::move(inInfo);
        Mode = inMode;
    }

    bool IsLocked() const { return Lock && Lock->activeSelf(); }
};
ENG_RECORD(RoleSettingItem, ENG_FIELD(Lock))
ENG_REGISTER_COMPONENT(RoleSettingItem)

} // namespace Game
