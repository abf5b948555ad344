#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "core/widgets/ItemGridListUIControl.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RectTransform.h"
#include "equipment/EquipScreenRules.h"
#include "equipment/data/Screens.h"
#include "equipment/ui/EquipAddClassMaterialUI.h"
#include "equipment/ui/EquipmentInfo.h"
#include "equipment/ui/EquipmentItem.h"
#include "runes/ui/widgets/GemMosaicInfo.h"

namespace Game {

class GemAttrInfo;
class GemAttrItem;
class ItemData;
class ItemIconControl;
class ItemStaticData;
class RoleData;

// The equipment screen of one role, beside the lobby's role model: nine equipment slots (parts 1 to 8, then the
// main weapon 20) and two fashion slots, a grid of items whose content follows the mode, a left info panel for the
// worn or levelled piece and a right one for a grid piece, the buttons of the mode, the attribute detail box and
// the role arrows. It equips and takes off pieces (one by one, auto-equip, remove-all), levels a piece with
// experience items or every worn piece in one go, classes a piece up with its class materials and sets gems into
// a piece's holes. The role screen hosts it as its equipment page. Main thread only.
class EquipmentPanel final : public Panel<EquipmentPanel>, public RoleEquipmentPage {
public:
    static constexpr const char* Name = "UI/TeamSet/EquipSetUIControl";
    // The overlay flag of the level-up request.
    static constexpr const char* AddExpFlag = "EquipManager.AddExp";
    static constexpr const char* AddClassFlag = "EquipManager.AddClass";
    static constexpr const char* MosaicFlag = "GemManager.Mosaic";
    // Seconds before the fight-value popup after an upgrade.
    static constexpr float AddExpPopupDelay = 0.5f;
    // Seconds a one-key level-up waits on a piece's slot effect.
    static constexpr float SlotEffectSeconds = 0.5f;
    // `None` only keeps the current mode as an argument; the screen is never in it.
    enum class eOperatorMode { None = 0, Normal = 1, Fashion = 2, AddExp = 3, AddClass = 4, Gem = 5 };
    using ItemPtr = std::shared_ptr<ItemData>;
    using ItemList = std::vector<ItemPtr>;
    using MaterialMap = equip_screen::MaterialMap;

    // ---- references the template fills ----
    eng::Ref<Game::ItemGridListUIControl> ItemGridListUIControl;
    // The grid's row of icons, given to the grid's list when the list has no cell template.
    eng::Ref<eng::GameObject> RowTemplate;
    eng::Ref<Game::EquipAddClassMaterialUI> EquipAddClassMaterialUI;
    eng::Ref<Game::GemMosaicInfo> GemMosaicInfo;
    // Parts 1 to 8, then 20.
    std::vector<eng::Ref<EquipmentItem>> EquipingIcons;
    // Fashion parts 9 and 10.
    std::vector<eng::Ref<EquipmentItem>> FashionIcons;
    eng::Ref<eng::GameObject> EquipingIconObjects;
    eng::Ref<eng::GameObject> FashionIconObjects;
    // Asset path of the info panels' template.
    std::string EquipmentInfoPrefab = "UI/TeamSet/EquipInfo";
    eng::Ref<eng::GameObject> EquipmentInfo_LeftAnchor;
    eng::Ref<eng::GameObject> EquipmentInfo_RightAnchor;
    eng::Ref<eng::ui::Text> CostMoneyText;
    eng::Ref<eng::ui::Text> AddExpMoney;
    eng::Ref<eng::ui::Text> AddClassMoney;
    eng::Ref<eng::ui::Text> BagItemCount;
    eng::Ref<eng::GameObject> BreakAllObject;
    eng::Ref<eng::GameObject> AutoEquipObject;
    eng::Ref<eng::GameObject> AutoRemoveObject;
    eng::Ref<eng::GameObject> CancelAddObject;
    eng::Ref<eng::GameObject> AddExpObject;
    eng::Ref<eng::GameObject> EquipDataObject;
    eng::Ref<eng::GameObject> AutoExpObject;
    eng::Ref<eng::GameObject> AddClassObject;
    eng::Ref<eng::GameObject> AddGemObject;
    eng::Ref<eng::GameObject> EquipingShowHideButton;
    eng::Ref<eng::GameObject> DetailInfo;
    eng::Ref<eng::ui::Text> MainWeapon_ATK;
    eng::Ref<eng::ui::Text> MainWeapon_DEF;
    eng::Ref<eng::ui::Text> MainWeapon_HP;
    eng::Ref<eng::ui::Text> SecondaryWeapon_ATK;
    eng::Ref<eng::ui::Text> SecondaryWeapon_DEF;
    eng::Ref<eng::ui::Text> SecondaryWeapon_HP;
    eng::Ref<eng::GameObject> MainWeaponAttr;
    eng::Ref<eng::ui::Text> MainWeaponText;
    // One row and one label per part 1 to 8.
    std::vector<eng::Ref<eng::GameObject>> SecondaryEquipAttr;
    std::vector<eng::Ref<eng::ui::Text>> SecondaryEquipAttrText;
    eng::Ref<eng::ui::RectTransform> LobbyCameraReferenceTransform;
    // The controls bound to the screen's handlers.
    eng::Ref<eng::ui::Button> LeftRoleButton;
    eng::Ref<eng::ui::Button> RightRoleButton;
    eng::Ref<eng::ui::Button> DetailButton;
    eng::Ref<eng::ui::Button> AutoEquipButton;
    eng::Ref<eng::ui::Button> AutoRemoveButton;
    eng::Ref<eng::ui::Button> AutoSellButton;
    eng::Ref<eng::ui::Button> OneKeyMaterialButton;
    eng::Ref<eng::ui::Button> OneKeyAddExpButton;
    eng::Ref<eng::ui::Button> UpgradeOKButton;
    eng::Ref<eng::ui::Button> CancelButton;

    // The last width of the reference rectangle seen, and the width the camera offset was laid out for.
    float LobbyCameraReferenceWidth = 0;
    float LobbyCameraReferenceWidth1920x1080 = 511.6889f;

    // ---- state ----
    eOperatorMode _NowMode = eOperatorMode::Normal;
    // In Normal the item last tapped; in the other modes the item being upgraded.
    ItemPtr _NowSelectItem;
    // The slot part the player picked; "" for none.
    std::string NowSelectPart;
    std::string _RoleID;
    bool _Inited = false;
    std::vector<std::shared_ptr<RoleData>> _SortRoleDatat;
    bool _IsViewed = false;
    std::shared_ptr<GemAttrInfo> _NowSelectGemHoleAttrInfo;
    ItemList _ShowItemList;
    MaterialMap _AddMaterialMap;
    bool _IsShowOtherEquiping = false;
    // Told after a role switch on the screen.
    std::function<void(std::shared_ptr<RoleData>)> onChangeRole;
    // Told after an item is put on (true) or taken off (false).
    std::function<void(std::shared_ptr<ItemData>, bool)> onEquipChange;
    eng::Ref<EquipmentInfo> LeftEquipInfo;
    eng::Ref<EquipmentInfo> RightEquipInfo;

    bool WantsUpdate() const override { return true; }
    void OnAwake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    // The account's record of the shown role, or null.
    std::shared_ptr<RoleData> NowRoleData() const;

    // ---- showing ----
    // Shows the role; a mode other than None becomes the screen's mode.
    void SetData(const std::string& inRoleGenre, eOperatorMode inMode);
    // Wires both info panels' upgrade, equip and sell buttons to the screen.
    void SetAction() override;
    // The role screen's equipment mode (RoleEquipmentPage).
    void ShowRole(const std::string& roleId, std::function<void(std::shared_ptr<RoleData>)> onChange,
                  std::function<void(std::shared_ptr<ItemData>, bool)> onEquip) override {
        onChangeRole = std::move(onChange);
        NowSelectPart = "";
        SetData(roleId, eOperatorMode::Normal);
        onEquipChange = std::move(onEquip);
    }
    void SetRole(const std::string& inRoleID);
    void RefreshLayout();
    void RefreshButtons();
    void RefreshItems();
    void DisplayItem(eng::GameObject& iconObject, int index);
    void OnShowEquipInfo(ItemIconControl* icon);
    void OnEquipInfoCloss();
    void SetDetail();
    void OnShowDetail();
    // Steps to the previous or next owned role of the role screen's order.
    void OnChangeRole(bool isRight);
    void OnChangeRole(const std::string& inRoleID);
    // The arrow's step over a role order: one on with wrap, the first or last role when the shown one is not
    // listed; a role the account does not own is not shown.
    void StepRole(std::vector<std::shared_ptr<RoleData>> inOrder, bool isRight);
    void Cancel();
    void OnAutoSell();
    void OnSell();
    void SetShowOtherEquiping(bool isShow);
    void UpdateRoleFightValue();
    // Hides the selection mark of every icon of the grid.
    void ClearGridMarks();
    void OnOK() {}
    void OnAddBagSize() {}
    void OnSkinTab() {}

    // ---- equip and take off ----
    void OnEquipChange(const ItemPtr& inItemData, bool isEquiping);
    void OnClickEmptyEquipGrid(const std::string& inType);
    void OnAutoEquip();
    void OnAutoRemove();
    // Takes every piece off the role without the overlay; the callback gets true once every reply is in.
    void RemoveAllEquip(const std::string& theRoleID, std::function<void(bool)> inCallBack);
    eng::Routine ProcessRemoveAllEquip(std::string theRoleID, std::function<void(bool)> inCallback);
    eng::Routine ProcessChangeAllEquip(std::string theRoleID, equip_screen::PartMap bestEquipMap,
                                       std::function<void(std::shared_ptr<ItemData>, bool)> inOnEquipChange);

    // ---- level-up mode ----
    void OnAddExp(const ItemPtr& inItemData);
    void OnMaterialClick(ItemIconControl* icon);
    void OnMaterialCutBack(ItemIconControl* icon);
    void OnInfoPanelDelMaterial(ItemIconControl* icon);
    void OneKeyMaterial();
    void AddMaterial(const EquipData& theEquipData);
    // Shows and returns the money the picked units cost.
    long long GetAddExpCostMoney();
    void OnUpgradeOK();
    // What the level-up reply does; `upgraded` is null when the request failed.
    void OnAddExpReply(const ItemPtr& upgraded, int oldFightValue);
    // ---- one-key level-up of every worn piece ----
    void OneKeyAddExp();
    // Levels the pieces in order, one request at a time, stopping at the first that cannot be paid or fed.
    eng::Routine AddSingleExp(ItemList equipingItems);
    // The final redraw of a one-key run: the role redrawn, then the popup and the role effect on a change.
    void SetRoleDataAndFightValueUp(int iOldFightValue);
    eng::Routine EquipAddExpEffect(ItemPtr theItemData);
    eng::Routine EquipAddExpRoleEffect();

    // ---- class-up mode ----
    void OnAddClass(const ItemPtr& inItemData);
    void OnMatirialClassClick(ItemIconControl* icon);
    void OnMaterialClassCutBack(ItemIconControl* icon);
    void OnSelectAddClassType(const std::string& /*inMaterialID*/) {}
    // What the class-up reply does; `upgraded` is null when the request failed.
    void OnAddClassReply(const ItemPtr& upgraded, const ItemPtr& before, int oldFightValue);

    // ---- gem mode ----
    void OnAddGem(const ItemPtr& inItemData);
    // The popup took the gem of this item row out of the selected piece.
    void OnInfoRemoveGem(const std::shared_ptr<ItemStaticData>& inGemItem);
    // A gem hole row of the popup was tapped.
    void OnInfoGemSelect(GemAttrItem& /*inGemAttrItem*/) {}
    // What the gem-setting reply does; `gemmed` is null when the request failed.
    void OnMosaicReply(const ItemPtr& gemmed, const std::shared_ptr<ItemStaticData>& gemRow, int oldFightValue);

private:
    void InitOnce();
    ItemList RoleItems() const;
    ItemList BaseItems() const;
    int SpecialWeapon() const;
    int TruncatedFightValue() const;
    void ShowFightValueChange(int oldValue, float delay);
    void HideInfoPanels();
    // The count label of an experience item: units "/" owned, or "0/" owned when not picked.
    void ShowPickedCount(ItemIconControl& icon) const;
    std::vector<ItemIconControl*> GridIcons() const;
    bool IsLevelCapped() const;
    void AfterAutoRemove(int oldFightValue);
    void OnAddExpOK();
    void OnAddClassOK();
    void OnGemOK();
    // The class-up branch of a tap: a picked item is unpicked, a free one that fits is picked with one unit.
    void ToggleClassMaterial(ItemIconControl& icon);
    // The gem branch of a tap: the card shows the gem and the mark moves to its icon.
    void PutGemOnCard(ItemIconControl& icon);
    void ShowAddClassMoney(const ItemPtr& item);

    bool gridHooked_ = false;
    bool actionsSet_ = false;
};
ENG_RECORD_DECLARE(EquipmentPanel)
ENG_REGISTER_COMPONENT(EquipmentPanel)

} // namespace Game
