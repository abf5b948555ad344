#pragma once

#include <memory>

#include "core/ui/PanelKit.h"

namespace eng::ui {
class Slider;
} // namespace eng::ui

namespace Game {

class AccountData;
class CharacterStaticData;
class RoleData;

// One role with the share of its HP left: its picture, its role slot (shown in the expedition's HP mode), an HP
// bar from 0 to 1 and a fallen mark. The slot is the role screens' cell on the object named RoleSettingItem, filled
// through RoleSlots. Used by the expedition's stage cards and result panel and by the abyss
// result. Every part is optional.
class ExpeditionRoleUI final : public Panel<ExpeditionRoleUI> {
public:
    static constexpr const char* Name = "UI/Activity/ExpeditionRoleUI";

#define GC_EXPEDITION_ROLE_UI_FIELDS(F)                                                                                \
    F(eng::Ref<eng::ui::Image>, Image)                                                                                 \
    F(eng::Ref<eng::GameObject>, DeadTip)                                                                              \
    F(eng::Ref<eng::ui::Slider>, HPBar)                                                                                \
    F(eng::Ref<eng::GameObject>, RoleSettingItem)
    ENG_DECLARE_FIELDS(GC_EXPEDITION_ROLE_UI_FIELDS)
    // The character row last shown.
    std::shared_ptr<CharacterStaticData> Role;

    // Shows a role at an HP rate: the row's picture when a row is given, the slot with the role and the rate, the
    // bar at the rate and the fallen mark at 0 or below. The account is not read.
    void SetData(const std::shared_ptr<AccountData>& inAccount, float inRate,
                 const std::shared_ptr<CharacterStaticData>& inRow, const std::shared_ptr<RoleData>& inRole);
    // The empty slot.
    void SetNull();
};
ENG_RECORD_DECLARE(ExpeditionRoleUI)
ENG_REGISTER_COMPONENT(ExpeditionRoleUI)

} // namespace Game
