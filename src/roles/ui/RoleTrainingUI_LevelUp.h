#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/widgets/AttrItem.h"
#include "core/widgets/ItemGridListUIControl.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game {

class ItemData;
class ItemIconControl;
class RoleData;

// The level-up tab: the owned role-experience items in a grid, the units picked of each (tap, hold, or one
// automatic fill up to the level cap), the live preview of level, experience bar, fight value and three
// attributes on a copy of the role, and the feeding request. Costs no money. Main thread only.
class RoleTrainingUI_LevelUp final : public eng::Component {
public:
    // The overlay flag while the request runs.
    static constexpr const char* AddExpFlag = "RoleManager.AddExp";

    eng::Ref<eng::ui::Image> ElementIcon;
    eng::Ref<eng::ui::Text> RoleName;
    eng::Ref<eng::ui::Text> LevelText_Now;
    eng::Ref<eng::ui::Text> LevelText_Next;
    eng::Ref<eng::ui::Text> ExpText;
    eng::Ref<eng::ui::Image> ExpBar;
    eng::Ref<eng::ui::Text> AttackValue_Now;
    eng::Ref<eng::ui::Text> AttackValue_Next;
    std::vector<eng::Ref<Game::AttrItem>> AttrList;
    eng::Ref<eng::ui::Text> CostMoneyText;
    eng::Ref<Game::ItemGridListUIControl> ItemGridListUIControl;
    // The grid's row of icons, copied for each row.
    eng::Ref<eng::GameObject> RowTemplate;
    eng::Ref<eng::ui::Button> OKButton;
    eng::Ref<eng::ui::Button> CancelButton;
    eng::Ref<eng::ui::Button> OneKeyButton;

    std::string _RoleID;
    // The copy the preview is computed on; never stored in the account.
    std::shared_ptr<RoleData> _NextRole;
    // The picked units: unique id to a count of 1 or more; also the request's material list.
    std::map<std::string, int> _MaterialItemMap;
    std::vector<std::shared_ptr<ItemData>> _AllExpItems;

    std::string_view TypeName() const override { return "RoleTrainingUI_LevelUp"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void Start() override;
    void OnEnable() override;

    // The owned record of _RoleID; null when the role is not owned.
    std::shared_ptr<RoleData> _RoleData() const;

    void SetData(const std::string& inRoleID);
    // The grid's per-icon hook: trigger mode, the two handlers and the cut-back button for picked items.
    void DisplayItem(eng::GameObject& iconObject, int index);
    void OnMaterialClick(ItemIconControl* icon);
    void OnMaterialCutBack(ItemIconControl* icon);
    void ProcessAddExpItem();
    void OneKeyMaterial();
    void OK();
    // What the feeding reply does; `fed` is null when the request failed.
    void OnAddExpReply(const std::shared_ptr<RoleData>& fed, int oldFightValue,
                       const std::shared_ptr<class AttributeStaticData>& oldLevelAttributes);
    // Back to the ability tab of the training page.
    void Cancel();

private:
    void ShowPickedCount(ItemIconControl& icon) const;
    void WriteAttributes(const std::shared_ptr<RoleData>& role);
    bool displayHooked_ = false;
};
ENG_RECORD_DECLARE(RoleTrainingUI_LevelUp)
ENG_REGISTER_COMPONENT(RoleTrainingUI_LevelUp)

} // namespace Game
