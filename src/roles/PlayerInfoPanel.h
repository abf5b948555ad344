#pragma once

#include <memory>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game {

class RoleData;

// The role's full attribute sheet, opened over the role screen (which stays visible under it) and closed through
// the lobby history. Totals come from the role with the account model; the rates and element masteries from the
// role's attribute row. The top bar closes it before mail, chat or the store open.
class PlayerInfoPanel final : public Panel<PlayerInfoPanel> {
public:
    static constexpr const char* Name = "UI/Role/PlayerInfoPanel";

    // The row holder, emptied on each fill (the sheet adds no rows itself).
    eng::Ref<eng::GameObject> AttrAnchor;
    eng::Ref<eng::ui::Text> PlayerName;
    eng::Ref<eng::ui::Text> FightValue;
    eng::Ref<eng::ui::Text> Attack;
    eng::Ref<eng::ui::Text> Defense;
    eng::Ref<eng::ui::Text> HP;
    eng::Ref<eng::ui::Text> Str;
    eng::Ref<eng::ui::Text> Agi;
    eng::Ref<eng::ui::Text> Sta;
    eng::Ref<eng::ui::Text> Cri;
    eng::Ref<eng::ui::Text> Cri_Dmg;
    eng::Ref<eng::ui::Text> Cri_Res;
    eng::Ref<eng::ui::Text> Vampire;
    eng::Ref<eng::ui::Text> Atk_Speed;
    eng::Ref<eng::ui::Text> Light;
    eng::Ref<eng::ui::Text> Dark;
    eng::Ref<eng::ui::Text> Fire;
    eng::Ref<eng::ui::Text> Water;
    eng::Ref<eng::ui::Text> Wind;
    eng::Ref<eng::ui::Text> Thunder;
    // Not filled by the sheet.
    eng::Ref<eng::ui::Text> Description;
    eng::Ref<eng::ui::Image> Element_1;
    eng::Ref<eng::ui::Image> Element_2;
    eng::Ref<eng::ui::Button> CancelButton;

    // Empties AttrAnchor.
    void Init();
    // Empties AttrAnchor; with a role, slides the sheet in and writes its numbers.
    void SetData(const std::shared_ptr<RoleData>& inRoleData);
    // Slides the sheet out and goes back through the lobby history.
    void OnCancel();

protected:
    void OnAwake() override;
};
ENG_RECORD_DECLARE(PlayerInfoPanel)
ENG_REGISTER_COMPONENT(PlayerInfoPanel)

} // namespace Game
