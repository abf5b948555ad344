#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/widgets/AttrItem.h"
#include "core/widgets/IconStarControl.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "items/WeaponTypeIconControl.h"

namespace Game {

class RoleData;

// The ability tab, the one the training page opens on: the owned role's name, element, level and experience,
// stars, special weapon, fragments, fight and alive values, the attack and defence rows, the passive of every
// class step (grey while not reached) and the role's exclusive equipment, with the marks that tell whether it can
// still be classed up (SummonButton), is at its top class (MaxStarButton) or level cap (MaxLevelMask), and whether
// experience items wait for it (AddExpRemind). Sends nothing. Main thread only.
class RoleTrainingUI_Ability final : public eng::Component {
public:
    // The colour of a reached passive, and of one the role has not reached.
    static constexpr const char* ReachedPassiveColor = "FFD44E";
    static constexpr eng::Color UnreachedPassiveColor{0.5f, 0.5f, 0.5f, 1.0f};

    eng::Ref<eng::ui::Image> ElementIcon;
    eng::Ref<eng::ui::Text> NameText;
    eng::Ref<eng::ui::Text> LevelText;
    eng::Ref<Game::IconStarControl> IconStarControl;
    eng::Ref<eng::ui::Text> ExpText;
    eng::Ref<eng::ui::Image> ExpBar;
    eng::Ref<eng::ui::Text> FragmentCountText;
    eng::Ref<eng::ui::Image> FragmentBar;
    eng::Ref<eng::ui::Image> UniversalFragmentBar;
    eng::Ref<eng::GameObject> SummonButton;
    eng::Ref<eng::GameObject> MaxStarButton;
    eng::Ref<eng::GameObject> MaxLevelMask;
    eng::Ref<eng::GameObject> AddExpRemind;
    eng::Ref<Game::WeaponTypeIconControl> RoleSpecialWeaponUI;
    eng::Ref<eng::ui::Text> AttackValueText;
    eng::Ref<eng::ui::Text> AliveValueText;
    std::vector<eng::Ref<Game::AttrItem>> AttackList;
    std::vector<eng::Ref<Game::AttrItem>> DefenceList;
    std::vector<eng::Ref<Game::AttrItem>> PassiveInfoList;
    // The exclusive-equipment list and its hidden cell (an ExclusiveItem).
    eng::Ref<eng::ui::RecyclingList> ExclusiveList;
    eng::Ref<eng::GameObject> ExclusiveCell;

    std::string _RoleID;
    // The exclusive equipment class ids shown (the last step of each of the role's chains).
    std::vector<std::string> _ExclusiveEquips;

    std::string_view TypeName() const override { return "RoleTrainingUI_Ability"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;

    // The owned record of _RoleID; null for an empty id or a role not owned.
    std::shared_ptr<RoleData> _RoleData() const;

    // Stores the id and fills the tab; a role not owned leaves the widgets as they were.
    void SetData(const std::string& inRoleID);
    // The exclusive list's per-cell hook.
    void DisplayItem(eng::GameObject& cell, int index);

private:
    void ShowPassives(const RoleData& role);
    bool listReady_ = false;
};
ENG_RECORD_DECLARE(RoleTrainingUI_Ability)
ENG_REGISTER_COMPONENT(RoleTrainingUI_Ability)

} // namespace Game
