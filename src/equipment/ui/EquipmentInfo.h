#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "equipment/ui/EquipInfoAttrItem.h"
#include "equipment/ui/EquipmentInfo_ClassUp.h"
#include "equipment/ui/EquipmentInfo_LevelUp.h"
#include "items/ItemIconControl.h"
#include "runes/AttrDisplay.h"
#include "runes/data/GemAttrInfo.h"

namespace Game {

class ClientServices;
class GemAttrItem;
class GemRemoveResult;
class ItemData;
class ItemStaticData;

// The equipment detail popup: icon, name in its rarity colour, rarity badge, level and experience, main
// attributes with the difference to a compared piece, sub-attribute rows with the rows still locked, set texts,
// exclusive role, description, source, and the gem holes. It sells, breaks and locks the piece and takes gems out
// itself; equip, unequip, level-up and class-up go to its owner through callbacks. The equipment screen, the
// forging screen and the full-screen item info host it. The shown item is always MainIcon's. Main thread only.
class EquipmentInfo final : public Panel<EquipmentInfo> {
public:
    static constexpr const char* Name = "UI/TeamSet/EquipInfo";
    enum class eEquipInfoMode { Normal = 0, AddExp = 1, AddClass = 2, Gem = 3 };

    eEquipInfoMode NowMode = eEquipInfoMode::Normal;
    // Asset path of the item icon template, copied once under Main_ItemAnchor as MainIcon.
    std::string ItemIconPrefab = "UI/Item/ItemIconControl";
    eng::Ref<eng::GameObject> Main_ItemAnchor;
    eng::Ref<eng::ui::Text> TotalCount;
    eng::Ref<ItemIconControl> MainIcon;
#define GC_EQUIPMENT_INFO_FIELDS(F)                                                                                    \
    F(std::vector<eng::Ref<EquipInfoAttrItem>>, MainAttrList)                                                          \
    F(eng::Ref<eng::ui::RecyclingList>, SubAttrLoopScrollRect)                                                         \
    F(eng::Ref<eng::GameObject>, SubAttrCellTemplate)                                                                  \
    F(eng::Ref<eng::ui::RecyclingList>, Gem_LoopScrollRect)                                                            \
    F(eng::Ref<eng::GameObject>, GemCellTemplate)                                                                      \
    F(eng::Ref<eng::ui::Text>, ItemNameText, LevelText, BaseExpText)                                                   \
    F(eng::Ref<eng::ui::Image>, BaseExpBarImage, TypeImage)                                                            \
    F(eng::Ref<eng::GameObject>, SellButton, BreakButton, LockButton, UnEquipButton, EquipButton, AddExpButton,        \
      AddClassButton, Remind_AddClass)                                                                                 \
    /* Optional: opens the equipment screen's gem mode; shown in Normal for a piece whose row has holes. */            \
    F(eng::Ref<eng::GameObject>, AddGemButton)                                                                         \
    F(eng::Ref<eng::ui::Button>, CloseButton, ReviewButton)                                                            \
    F(eng::Ref<eng::ui::Text>, SetInfo_2, SetInfo_4, SetInfo_6)                                                        \
    F(eng::Ref<eng::GameObject>, EquipInfoObject)                                                                      \
    /* The level-up and class-up sub-panels; either may be absent. */                                                  \
    F(eng::Ref<EquipmentInfo_LevelUp>, EquipAddExpUI)                                                                  \
    F(eng::Ref<EquipmentInfo_ClassUp>, EquipAddClassUI)                                                                \
    F(eng::Ref<eng::ui::Text>, ItemSourceText)                                                                         \
    F(eng::Ref<eng::GameObject>, ExclusiveEquipObject)                                                                 \
    F(eng::Ref<eng::ui::Image>, ExclusiveRoleImage)                                                                    \
    F(eng::Ref<eng::ui::Text>, ExclusiveDescriptionText, WeaponAttrInfo)
    ENG_DECLARE_FIELDS(GC_EQUIPMENT_INFO_FIELDS)

    std::function<void()> onLockStageChange;
    std::function<void(const std::shared_ptr<ItemData>&, bool)> onEquipChange;
    std::function<void(const std::shared_ptr<ItemData>&)> onAddExp;
    std::function<void(const std::shared_ptr<ItemData>&)> onAddClass;
    std::function<void(const std::shared_ptr<ItemData>&)> onAddGem;
    std::function<void()> onCancel;
    std::function<void()> onSetReview;
    std::function<void()> onSell;
    // Set by the equipment screen; the panel never calls it.
    std::function<void(ItemIconControl*)> onInfoPanelDelMaterial;

    std::string _NowGenre;
    std::vector<AttrDisplay> _SubAttrItems;
    std::vector<std::shared_ptr<GemAttrInfo>> _GemAttrInfoList;

    void OnAwake() override;
    void Start() override;
    void OnDisable() override;

    // Makes MainIcon once, and an icon of its own for each present sub-panel.
    void Init();
    // Shows the piece against the compare piece (or none); `isUpgrade` marks a view after a class-up, in which
    // sub-attributes the compare piece lacks play the unlock effect. An item without an equipment record goes to
    // SetNoEquipData.
    void SetData(const std::shared_ptr<ItemData>& inItemData, const std::shared_ptr<ItemData>& inCompareBaseItem,
                 bool isUpgrade);
    void SetNoEquipData(const std::shared_ptr<ItemData>& item);
    // SetData, then no equip or unequip, and no sale unless opened from the backpack. Nothing without a record.
    void SetDataReview(const std::shared_ptr<ItemData>& item, const std::shared_ptr<ItemData>& compare, bool upgrade,
                       bool isBackpack);
    // A preview of an item row the player need not own, without buttons.
    void SetDataReview(const std::shared_ptr<ItemStaticData>& row);
    // The number of inventory records of the shown item's id, or the not-owned text.
    void SetTotalCount();
    void HideAllButton();

    void PrepareAddExp();
    void PrepareAddClass();
    void PrepareGem();
    void CancelUpgrade();
    // Material changes handed to the level-up sub-panel, which then refreshes its preview. A given map replaces
    // the sub-panel's and is shared with the caller from then on.
    void OnSelectAddExpMaterial(const std::shared_ptr<ItemData>& item);
    void OnRemoveAddExpMaterial(const std::shared_ptr<ItemData>& item);
    void OnSetAddExpMaterial(std::shared_ptr<EquipmentInfo_LevelUp::MaterialMap> materials);

    void OnSell();
    void OnBreak();
    void OnEquip();
    void OnUnEquip();
    void OnAddExp();
    void OnAddClass();
    void OnAddGem();
    void OnLockChange();
    // Reads the set row outside battle and does nothing more.
    void OnSetReview();

    void DisplaySubAttr(eng::GameObject& cell, int index);
    void DisplayGemAttr(eng::GameObject& cell, int index);
    void OnInfoGemSelect(GemAttrItem& /*item*/) {}
    void OnInfoRemoveGem(GemAttrItem& item);
    // The hole view's index in _GemAttrInfoList, or -1.
    int IndexOfSelectGemHole(const std::shared_ptr<GemAttrInfo>& hole) const;
    void ProcessRuneRole() {}

    // The piece shown with an equipment record by SetData, or null (a row-only preview or no item).
    const std::shared_ptr<ItemData>& Item() const {
        return item_;
    }
    const std::shared_ptr<ItemData>& CompareItem() const {
        return compare_;
    }
    // The item MainIcon shows, or null.
    std::shared_ptr<ItemData> ShownItem() const;

    // Installs the equipment view and the bulk sell and break panels as the item screens' EquipmentScreens service.
    static void InstallItemLinks(ClientServices& services);

private:
    void SetCommonInfo(const std::shared_ptr<ItemData>& item);
    void ShowMainAttributes(const ItemData& item, const ItemData* compare);
    void FillSubAttributes(const ItemData& item, const ItemData* compare, bool isUpgrade);
    void FillGemHoles(const ItemData& item);
    void ShowSetTexts(const ItemData& item);
    void ShowButtons(const ItemData& item);
    void AfterGemRemoved(const GemRemoveResult& result, const std::shared_ptr<ItemStaticData>& gemItem);
    void RemoveGem(const std::shared_ptr<ItemData>& piece, const std::shared_ptr<GemAttrInfo>& hole, bool paid);

    std::shared_ptr<ItemData> item_;
    std::shared_ptr<ItemData> compare_;
};
ENG_RECORD_DECLARE(EquipmentInfo)
ENG_REGISTER_COMPONENT(EquipmentInfo)

} // namespace Game
