#pragma once

#include <functional>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "roles/RoleSelectItemInfo.h"
#include "roles/RoleSettingUIControl.h"

namespace Game {

// One entry of the role picker (also a role card of other screens): the role it offers (its name, and the lender's
// for a helper), the picker mode it shows it in, its lock mark (a locked entry cannot be picked) and its button.
class RoleSettingItem final : public Panel<RoleSettingItem> {
public:
    static constexpr const char* Name = "UI/Role/RoleSettingItem";

    eng::Ref<eng::GameObject> Lock;
    eng::Ref<eng::ui::Text> NameText;
    // Shown for a borrowed role.
    eng::Ref<eng::GameObject> FriendImage;
    eng::Ref<eng::ui::Button> Button;
    RoleSelectItemInfo Info;
    RoleSettingUIControl::SettingMode Mode = RoleSettingUIControl::SettingMode::OwnedRole;
    // Gets the entry when its button is pressed.
    std::function<void(RoleSettingItem&)> onClick;

    bool IsLocked() const { return Lock && Lock->activeSelf(); }
    // Shows an entry; an entry without a role shows empty.
    void SetData(const RoleSelectItemInfo& inInfo);
    // Shows an entry in the given picker mode.
    void SetData(const RoleSelectItemInfo& inInfo, RoleSettingUIControl::SettingMode inMode) {
        Mode = inMode;
        SetData(inInfo);
    }
    void OnClick() {
        if (onClick) onClick(*this);
    }

protected:
    void OnAwake() override { Listen(Button, &RoleSettingItem::OnClick); }
};
ENG_RECORD(RoleSettingItem, ENG_FIELD(Lock), ENG_FIELD(NameText), ENG_FIELD(FriendImage), ENG_FIELD(Button))
ENG_REGISTER_COMPONENT(RoleSettingItem)

} // namespace Game
