#pragma once

#include <memory>

#include "core/ui/LobbyBarView.h"
#include "core/ui/PanelKit.h"

namespace Game {

class RoleData;

// The role's full attribute sheet, opened over the role screen (which stays visible under it) and closed through
// the lobby history. Totals come from the role with the account model; the rates and element masteries from the
// role's attribute row. The top bar closes it before mail, chat or the store open (a LobbyBarPopup).
class PlayerInfoPanel final : public Panel<PlayerInfoPanel>, public LobbyBarPopup {
public:
    static constexpr const char* Name = "UI/Role/PlayerInfoPanel";

    // The row holder, emptied on each fill (the sheet adds no rows itself).
#define GC_PLAYER_INFO_PANEL_FIELDS(F)                                                                                 \
    F(eng::Ref<eng::GameObject>, AttrAnchor)                                                                           \
    F(eng::Ref<eng::ui::Text>, PlayerName, FightValue, Attack, Defense, HP, Str, Agi, Sta, Cri, Cri_Dmg, Cri_Res,      \
      Vampire, Atk_Speed, Light, Dark, Fire, Water, Wind, Thunder)                                                     \
    /* Not filled by the sheet. */                                                                                     \
    F(eng::Ref<eng::ui::Text>, Description)                                                                            \
    F(eng::Ref<eng::ui::Image>, Element_1, Element_2)                                                                  \
    F(eng::Ref<eng::ui::Button>, CancelButton)
    ENG_DECLARE_FIELDS(GC_PLAYER_INFO_PANEL_FIELDS)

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
