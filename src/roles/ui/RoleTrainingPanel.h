#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "roles/ui/RoleTrainingUI_Ability.h"
#include "roles/ui/RoleTrainingUI_ClassUp.h"
#include "roles/ui/RoleTrainingUI_Fate.h"
#include "roles/ui/RoleTrainingUI_LevelUp.h"

namespace Game {

class ItemData;
class RoleData;

// The role training page of the role screen: four tabs of which one shows (abilities, fates, level-up and
// class-up), the steps to the neighbour owned roles, the fragment sources and the fragment break. Each enable
// returns to the ability tab. Main thread only.
class RoleTrainingPanel final : public Panel<RoleTrainingPanel> {
public:
    static constexpr const char* Name = "UI/Role/RoleTrainingPanel";

    enum class NowMode { Ability = 0, Fate = 1, LevelUp = 2, ClassUp = 3 };

    NowMode _NowMode = NowMode::Ability;
#define GC_ROLE_TRAINING_PANEL_FIELDS(F)                                                                               \
    F(eng::Ref<Game::RoleTrainingUI_Ability>, RoleTrainingUI_Ability)                                                  \
    F(eng::Ref<Game::RoleTrainingUI_Fate>, RoleTrainingUI_Fate)                                                        \
    F(eng::Ref<Game::RoleTrainingUI_LevelUp>, RoleTrainingUI_LevelUp)                                                  \
    F(eng::Ref<Game::RoleTrainingUI_ClassUp>, RoleTrainingUI_ClassUp)                                                  \
    F(eng::Ref<eng::GameObject>, Select_Ability, Select_Fate)                                                          \
    F(eng::Ref<eng::ui::Button>, AbilityButton, LevelUpButton, ClassUpButton, LeftButton, RightButton,                 \
      GetFragmentButton, BreakButton, BreakMultipleButton)
    ENG_DECLARE_FIELDS(GC_ROLE_TRAINING_PANEL_FIELDS)

    // Told whenever the panel's role changes.
    std::function<void(std::shared_ptr<RoleData>)> onChangeRole;
    std::string _RoleID;
    // The owned roles in display order, rebuilt at each step to a neighbour.
    std::vector<std::shared_ptr<RoleData>> _SortRoleDatat;

    // The owned record of _RoleID; null when the role is not owned.
    std::shared_ptr<RoleData> _RoleData() const;

    // Stores the id and refreshes (the opener's hand-in, not told back).
    void SetData(const std::string& inRoleID);
    // SetData, then tells onChangeRole the role record.
    void SwitchTo(const std::string& inRoleID);
    // Shows only the tab of _NowMode and hands it the role.
    void RefreshUI();
    void OnToogle_Ability(bool isOn = true);
    void OnLevelUp();
    void OnClassUp();
    // Steps to the next (right) or previous owned role; the list wraps around.
    void ChangeRole(bool isRight);
    // SetData for a role the account owns; nothing for any other.
    void OnChangeRole(const std::string& inRoleID);
    // The source list of the role's fragment item on the top canvas.
    void OnGetFragment();
    void OnBreak() {
        BreakFragment(false);
    }
    void OnBreakMultipleTimes() {
        BreakFragment(true);
    }
    // Breaks the role's own fragments into the row's break item, after a yes/no box.
    void BreakFragment(bool isMultiple);
    // What a break reply shows: the reward and cost toasts, then a refresh; nothing for an empty reply.
    void OnBreakResult(const std::string& fragmentName, int need,
                       const std::shared_ptr<std::vector<std::shared_ptr<ItemData>>>& items);

    void OnEnable() override {
        OnToogle_Ability(true);
    }

    // What the tabs do after a role-changing reply: the role screen's role red dot and role information, fetched
    // without showing it; the effect at the origin under the lobby role viewer's model parent (none outside the
    // lobby).
    static void RefreshRoleScreen();
    static void PlayRoleEffect(const std::string& prefab);

protected:
    void OnAwake() override;
};
ENG_RECORD_DECLARE(RoleTrainingPanel)
ENG_REGISTER_COMPONENT(RoleTrainingPanel)

} // namespace Game
