#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ui/PanelKit.h"
#include "core/widgets/AttrItem.h"
#include "engine/routine/Routine.h"
#include "items/ItemIconControl.h"
#include "runes/data/RuneMaterials.h"

namespace Game {

class ItemData;
class RuneData;

// The level-up sub-panel of the rune screen: the rune (icon, "+level name", current and previewed level,
// experience, attack and survival values, main attribute before and after, sub-attributes with the slots still
// locked) and the last ten material items picked. It previews the level on a copy of the rune; the screen sends
// the request. Main thread only.
class RuneUpgradePanel final : public Panel<RuneUpgradePanel> {
public:
    static constexpr const char* Name = "UI/Runes/RuneUpgradePanel";
    // At most this many material cells show: the last ones picked.
    static constexpr int MaxMaterialCells = 10;

    std::string ItemIconPrefab = "UI/Item/ItemIconControl";
#define GC_RUNE_UPGRADE_PANEL_FIELDS(F)                                                                                \
    F(eng::Ref<eng::GameObject>, IconAnchor)                                                                           \
    F(eng::Ref<eng::ui::Text>, RuneName, Level_Source_Text, Level_New_Text, ExpBar_Text, Exp_Text)                     \
    F(eng::Ref<eng::ui::Image>, ExpBar)                                                                                \
    F(eng::Ref<eng::ui::Text>, BattleValue, AliveValue)                                                                \
    F(eng::Ref<AttrItem>, MainAttrItem)                                                                                \
    F(std::vector<eng::Ref<AttrItem>>, ViceAttrItemList)                                                               \
    F(eng::Ref<eng::ui::Text>, MaterialCount_Text)                                                                     \
    F(eng::Ref<eng::ui::RecyclingList>, AddExpSelectItemsScroll)                                                       \
    F(eng::Ref<eng::GameObject>, MaterialCellTemplate)
    ENG_DECLARE_FIELDS(GC_RUNE_UPGRADE_PANEL_FIELDS)

    std::function<void()> onCancel;
    std::function<void(const std::shared_ptr<ItemData>&)> onUpgradeRune;

    void OnDisable() override;

    const std::shared_ptr<ItemData>& RuneItemData() const {
        return rune_;
    }
    // The objects under the material list's content, in order.
    std::vector<eng::GameObject*> GetMaterialItemObjects() const;

    // Shows the rune and empties the picked materials (the map last given, which is the caller's own).
    void SetData(const std::shared_ptr<ItemData>& item);
    // Keeps the caller's map and previews the level the materials would give, on a copy of the rune.
    void UpdateAddExpMaterial(std::shared_ptr<RuneMaterialMap> materials);
    void DisplayMaterialItems(eng::GameObject& cell, int index);
    void OnUpgrade(bool /*byGold*/) {}
    // Waits 3 s, then shows the new rune and toasts the message.
    eng::Routine ProcessUpgrade(bool tenTimes, std::string message, std::shared_ptr<ItemData> newRune,
                                std::shared_ptr<RuneData> oldRune);

    const std::shared_ptr<RuneMaterialMap>& SelectedMaterials() const {
        return materials_;
    }
    ItemIconControl* RuneIcon() const {
        return icon_.Get();
    }

private:
    void Init();
    void ShowExperience(const RuneData& rune);
    void RedrawMaterials(int cells);

    eng::Ref<ItemIconControl> icon_;
    bool listBound_ = false;
    std::shared_ptr<ItemData> rune_;
    std::shared_ptr<RuneMaterialMap> materials_ = std::make_shared<RuneMaterialMap>();
};
ENG_RECORD_DECLARE(RuneUpgradePanel)
ENG_REGISTER_COMPONENT(RuneUpgradePanel)

} // namespace Game
