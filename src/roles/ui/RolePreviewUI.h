#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/widgets/AttrItem.h"
#include "core/widgets/IconStarControl.h"
#include "engine/assets/BindByPath.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"

namespace Game {

class RoleData;

// The preview's content: a role of the character table at its top class (StarLimit - 1) and the game's top role
// level, computed against an empty account (no equipment, runes, skins or account bonuses): name, level, stars,
// description, fight and alive values, attack and defence rows, one passive row per class and the role's exclusive
// equipment (the last step of each chain).
class RolePreviewUI final : public eng::Component {
public:
    // The colour of a passive the top class has reached, and of one it has not.
    static constexpr const char* ReachedPassiveColor = "FFD44E";
    static constexpr const char* UnreachedPassiveColor = "808080";

    eng::Ref<eng::ui::Image> ElementIcon;
    eng::Ref<eng::ui::Text> NameText;
    eng::Ref<eng::ui::Text> LevelText;
    eng::Ref<Game::IconStarControl> IconStarControl;
    eng::Ref<eng::ui::Text> CharacterDescription;
    eng::Ref<eng::ui::Text> AttackValueText;
    eng::Ref<eng::ui::Text> AliveValueText;
    std::vector<eng::Ref<AttrItem>> AttackList;
    std::vector<eng::Ref<AttrItem>> DefenceList;
    std::vector<eng::Ref<AttrItem>> PassiveInfoList;
    // The exclusive-equipment list and its hidden cell (an ExclusiveItem).
    eng::Ref<eng::ui::RecyclingList> ExclusiveList;
    eng::Ref<eng::GameObject> ExclusiveCell;

    std::string_view TypeName() const override { return "RolePreviewUI"; }
    bool WantsUpdate() const override { return false; }
    // References the template leaves unset bind to the children named as the fields.
    void Awake() override { eng::BindByPath(*this); }

    // Nothing beyond storing the id for an empty id, a role the table lacks, or a role whose first class is
    // already its last.
    void SetData(const std::string& inRoleID);
    // Cell display of the exclusive list.
    void DisplayItem(eng::GameObject& item, int inIndex);

    const std::string& RoleID() const { return _RoleID; }
    const std::vector<std::string>& ExclusiveEquips() const { return _ExclusiveEquips; }

private:
    void ShowPassives(const Game::RoleData& top);

    std::string _RoleID;
    std::vector<std::string> _ExclusiveEquips;
    bool listReady_ = false;
};
ENG_RECORD_DECLARE(RolePreviewUI)
ENG_REGISTER_COMPONENT(RolePreviewUI)

} // namespace Game
