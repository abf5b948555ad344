#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/RecyclingList.h"

namespace Game {

class CharacterFateStaticData;

// The fate tab: the role's fates with a partner role, those whose partner is switched on first and the switched-off
// ones after them (shown by their cover); fates whose partner has no character row are left out. Sends nothing.
class RoleTrainingUI_Fate final : public eng::Component {
public:
    // The fate list and its hidden cell (a RoleFateItem).
    eng::Ref<eng::ui::RecyclingList> FateList;
    eng::Ref<eng::GameObject> FateCell;

    std::string _RoleID;
    // The rows shown, in display order.
    std::vector<std::shared_ptr<CharacterFateStaticData>> _CharacterFateStaticDataList;

    std::string_view TypeName() const override { return "RoleTrainingUI_Fate"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;

    // Shows the fates of the role of that static id.
    void SetData(const std::string& inRoleID);
    // The fate list's per-cell hook.
    void DisplayItem(eng::GameObject& cell, int index);

private:
    bool listReady_ = false;
};
ENG_RECORD_DECLARE(RoleTrainingUI_Fate)
ENG_REGISTER_COMPONENT(RoleTrainingUI_Fate)

} // namespace Game
