#pragma once

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/reflect/Reflect.h"
#include "roles/RoleSelectItemInfo.h"

namespace Game {

// One entry of the role picker: the role it offers and its lock mark (a locked entry cannot be picked).
class RoleSettingItem final : public Panel<RoleSettingItem> {
public:
    static constexpr const char* Name = "UI/Role/RoleSettingItem";

    eng::Ref<eng::GameObject> Lock;
    RoleSelectItemInfo Info;

    bool IsLocked() const { return Lock && Lock->activeSelf(); }
};
ENG_RECORD(RoleSettingItem, ENG_FIELD(Lock))
ENG_REGISTER_COMPONENT(RoleSettingItem)

} // namespace Game
