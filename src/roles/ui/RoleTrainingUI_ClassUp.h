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
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game {

class AttributeStaticData;
class ItemData;
class RoleData;

// The class-up tab: the role now and one class up (stars, fight and alive values), the own and universal fragment
// bars, the money cost, the passive of every class step (coloured by the tab's CustomColor: 0 beyond the next step,
// 1 the next step, 2 reached; the highlight behind the next step), and the class-up request. Missing own fragments
// may be made up with the universal item after a confirmation. Main thread only.
class RoleTrainingUI_ClassUp final : public eng::Component {
public:
    // The overlay flag while the request runs.
    static constexpr const char* AddClassFlag = "RoleManager.AddClass";

    eng::Ref<eng::ui::Image> ElementIcon;
    eng::Ref<eng::ui::Text> RoleName;
    eng::Ref<Game::IconStarControl> IconStarControl_Now;
    eng::Ref<Game::IconStarControl> IconStarControl_Next;
    eng::Ref<eng::ui::Text> AttackValue_Now;
    eng::Ref<eng::ui::Text> AttackValue_Next;
    eng::Ref<eng::ui::Text> AliveValue_Now;
    eng::Ref<eng::ui::Text> AliveValue_Next;
    eng::Ref<eng::ui::Text> Percent_Now;
    eng::Ref<eng::ui::Text> Percent_Mext;
    eng::Ref<eng::ui::Text> FragmentCount;
    eng::Ref<eng::ui::Image> FragmentBar;
    eng::Ref<eng::ui::Image> UniversalFragmentBar;
    eng::Ref<eng::ui::Text> CostMoneyText;
    std::vector<eng::Ref<Game::AttrItem>> PassiveInfoList;
    eng::Ref<eng::GameObject> FlashObject;
    eng::Ref<eng::ui::Button> OKButton;
    eng::Ref<eng::ui::Button> CancelButton;

    std::string _RoleID;

    std::string_view TypeName() const override { return "RoleTrainingUI_ClassUp"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;

    // The owned record of _RoleID; null when the role is not owned.
    std::shared_ptr<RoleData> _RoleData() const;

    // Fills the tab; a role at its highest class (or not owned) leaves the widgets as they were.
    void SetData(const std::string& inRoleID);
    // The confirm button: fragment check, money check, the universal-item box, then AddClass.
    void OK();
    // Sends the class-up request with the fragment items (null for none) and what each of them pays.
    void AddClass(const std::shared_ptr<ItemData>& inFragment, const std::shared_ptr<ItemData>& inUniversalFragment,
                  int inFragmentCost, int inUniversalCost);
    // What the reply does; `role` is null when the request failed.
    void OnAddClassReply(const std::shared_ptr<RoleData>& role, int oldFightValue,
                         const std::shared_ptr<AttributeStaticData>& oldClassAttributes);
    // Back to the ability tab of the training page.
    void Cancel();

private:
    void ShowPassives(const RoleData& role);
};
ENG_RECORD_DECLARE(RoleTrainingUI_ClassUp)
ENG_REGISTER_COMPONENT(RoleTrainingUI_ClassUp)

} // namespace Game
