#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "engine/audio/AudioSource.h"
#include "runes/RuneScreenRules.h"
#include "runes/data/Screens.h"
#include "runes/ui/RuneInfoUI.h"
#include "runes/ui/RuneItem.h"
#include "runes/ui/RuneUpgradePanel.h"

namespace Game {

class ItemData;
class ItemGridListUIControl;
class ItemIconControl;
class RoleData;

// The rune screen of one role: its six rune slots with the summed rune attributes, the runes' fight value and the
// active set names; the free runes by set (Kind tab) or by slot (Position tab) in one of ten orders; a left and a
// right rune info panel comparing a free rune with the worn one; and the operation modes: Normal, BatchSell (pick
// unlocked runes, sell them at once) and AddExp (pick materials for a rune's level-up). The role screen hosts it
// as its rune page. Main thread only.
class RuneUIPanel final : public Panel<RuneUIPanel>, public RoleRunePage {
public:
    using eSortType = rune_screen::SortType;
    using eOperationMode = RuneInfoUI::eOperationMode;
    enum class eTabMode { Kind = 0, Position = 1 };

    static constexpr const char* Name = "UI/Runes/RuneUIPanel";
    // The cost text's colour while the account's money covers the shown value.
    static constexpr eng::Color AffordableColor{0.96f, 0.73f, 0.031f, 1.0f};
    static constexpr eng::Color SetFourPieceColor{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr eng::Color SetTwoPieceColor{1.0f, 1.0f, 1.0f, 1.0f};

    eSortType _SortType = eSortType::Default;
    eOperationMode _NowOperationMode = eOperationMode::Normal;
    eTabMode _NowTabMode = eTabMode::Position;

    eng::Ref<Game::RuneUpgradePanel> RuneUpgradePanel;
    eng::Ref<Game::ItemGridListUIControl> ItemGridListUIControl;
    // The grid's row template (a row of item icons).
    eng::Ref<eng::GameObject> RuneRowTemplate;
    eng::Ref<eng::ui::RecyclingList> RuneSetLoopScrollRect;
    // The set list's row template (a RuneSetItem).
    eng::Ref<eng::GameObject> RuneSetRowTemplate;
    eng::Ref<eng::ui::Text> TitleName;
    eng::Ref<eng::ui::Text> RuneFightValue;
    eng::Ref<eng::GameObject> RuneSetsObject;
    eng::Ref<eng::GameObject> RuneItemsObject;
    eng::Ref<eng::GameObject> Select_Kind;
    eng::Ref<eng::GameObject> Select_Position;
    std::vector<eng::Ref<RuneItem>> RuneItemList;
    std::vector<eng::Ref<eng::ui::Text>> ActiveSetNameList;
    std::vector<std::string> _SetIDs;
    std::vector<std::shared_ptr<ItemData>> _RuneItems;
    std::string RuneInfoUIPrefab = RuneInfoUI::Name;
    eng::Ref<eng::GameObject> RuneInfoUIAnchor_Left;
    eng::Ref<eng::GameObject> RuneInfoUIAnchor_Right;
    eng::Ref<RuneInfoUI> _RuneInfoUI_Left;
    eng::Ref<RuneInfoUI> _RuneInfoUI_Right;
    eng::Ref<eng::ui::Text> RuneSetDescription;
    std::string _NowRoleID;
    std::string _NowPartID = "0";
#define GC_RUNE_UI_PANEL_FIELDS(F)                                                                                     \
    F(eng::Ref<eng::AudioSource>, Destory_Audio, EquipAudio)                                                           \
    F(std::vector<eng::Ref<eng::GameObject>>, BatchDecomposeObjects, AddexpObjects, NormalObjects,                     \
      AllOperationObjects, PartObjects)                                                                                \
    /* The slot-filter buttons, slot 1 first; each filters by the highlight of its position. */                        \
    F(std::vector<eng::Ref<eng::ui::Button>>, PartButtons)                                                             \
    F(eng::Ref<eng::ui::Text>, RuneAttrText_Attack, RuneAttrText_HP, RuneAttrText_Defense, RuneAttrText_Critical,      \
      RuneAttrText_CriticalDamage, RuneAttrText_CriticalResist, RuneAttrText_ResistAll, RuneAttrText_AttackSpeed,      \
      FilterText)                                                                                                      \
    F(eng::Ref<eng::GameObject>, FilterBoxButton, FilterBox)                                                           \
    /* The sort menu's buttons, in the order of eSortType. */                                                          \
    F(std::vector<eng::Ref<eng::ui::Button>>, SortButtons)                                                             \
    F(eng::Ref<eng::ui::Text>, CostMoneyText)                                                                          \
    /* The screen's other buttons. */                                                                                  \
    F(eng::Ref<eng::ui::Button>, KindTabButton, PositionTabButton, LeftButton, RightButton, BatchDecomposeButton,      \
      OperationOKButton, CancelOperationButton, OneKeyButton, AutoEquipButton, AutoSellButton)
    ENG_DECLARE_FIELDS(GC_RUNE_UI_PANEL_FIELDS)

    bool _IsViewed = false;
    // Told when the screen shows a role.
    std::function<void(std::shared_ptr<RoleData>)> onChangeRole;
    std::vector<std::shared_ptr<RoleData>> _SortRoleDatat;
    // The items picked in an operation mode with their counts, in picking order; the level-up sub-panel keeps
    // this very map.
    std::shared_ptr<RuneMaterialMap> _OperationSelectItems = std::make_shared<RuneMaterialMap>();
    std::string _SelectUID;
    std::string _NowSetID;

    void OnAwake() override;
    void OnDisable() override;

    // ---- the screen ----
    // Shows the role of that id; an id the account does not own changes nothing.
    void SetData(const std::string& roleId);
    void SetRoleSwitch(std::function<void(std::shared_ptr<RoleData>)> onChange) override {
        onChangeRole = std::move(onChange);
    }
    void ShowRole(const std::string& roleId) override {
        SetData(roleId);
    }
    void OnChangeRole(const std::string& roleId);
    void RefreshUI();
    void PlayEquipSound();
    void PlayDestorySound();
    void OnMosaicEnd();
    void OnSell();
    void ShowRuneSet();
    void ShowRunePos();
    void SetRuneItems(const std::string& setId);
    void OnChangeShowPart(eng::GameObject& partObject);
    // The tap on a slot widget, and on a rune of the list.
    void ShowRuneInfo(RuneItem& slot);
    void ShowRuneInfo(ItemIconControl* icon);
    void ProcessShowRuneInfo(const std::shared_ptr<ItemData>& rune, bool isWorn);
    void OnLeft();
    void OnRight();

    // ---- the list ----
    void ShwoRuneItems();
    void OnSortClick();
    void OnSortDefault() {
        Sort(eSortType::Default);
    }
    void OnSortByColor() {
        Sort(eSortType::Color);
    }
    void OnSortByLevel() {
        Sort(eSortType::Level);
    }
    void OnSortByAttr_Attack() {
        Sort(eSortType::Attack);
    }
    void OnSortByAttr_Defrence() {
        Sort(eSortType::Defrence);
    }
    void OnSortByAttr_MaxHP() {
        Sort(eSortType::MaxHP);
    }
    void OnSortByAttr_Critical() {
        Sort(eSortType::Critical);
    }
    void OnSortByAttr_CriticalValue() {
        Sort(eSortType::CriticalValue);
    }
    void OnSortByAttr_CriticalResist() {
        Sort(eSortType::CriticalResist);
    }
    void OnSortByAttr_ResistAll() {
        Sort(eSortType::ResistAll);
    }
    void RefreshSortResult();
    void RuneItemDisplay(eng::GameObject& iconObject, int index);
    void RuneSetDisplay(eng::GameObject& row, int index);
    void CancelAllSelect();

    // ---- the operations ----
    void PrepareAddExp(const std::shared_ptr<ItemData>& item);
    void OnMaterialClick(ItemIconControl* icon);
    void OnMaterialCutBack(ItemIconControl* icon);
    void OneKeyMaterial();
    void RefreshCostMoneyInfo();
    void BatchDecompose();
    void OnOperationOK();
    void CancelOperation();
    void OnAutoEquip();
    void OnAutoSell();

    // The picked count of the item; 0 when it is not picked.
    int PickedCount(const std::shared_ptr<ItemData>& item) const;
    // The icons of the grid's live rows.
    std::vector<ItemIconControl*> GridIcons() const;

private:
    void MakeInfoPanels();
    void ShowRoleRunes();
    void ShowSetLines(const RuneManager::SetCountList& counts);
    void ShowAttributes(const RuneManager::ItemList& worn);
    void HideFilterHighlights();
    void SelectSlotOnly(const std::string& part);
    void Sort(eSortType type);
    void ShowRoleStep(int step);
    void ShowOperationObjects(const std::vector<eng::Ref<eng::GameObject>>& shown);
    void ShowIconPick(ItemIconControl& icon);
    void ToggleSalePick(ItemIconControl& icon);
    void ShowCost(long long value);
    long long SaleValue() const;
    bool AtTopLevel() const;
    long long LevelUpCost() const;
    void SendUpgrade();
    void SendSale();
    void RemovePick(const std::shared_ptr<ItemData>& item);
    RuneManager::ItemList WornRunes() const;

    bool setListBound_ = false;
    // The rune of the level-up mode, kept out of the material list.
    std::string levelRuneUid_;
    // CancelOperation hides the sub-panel, whose hiding calls CancelOperation.
    bool cancelling_ = false;
};
ENG_RECORD_DECLARE(RuneUIPanel)
ENG_REGISTER_COMPONENT(RuneUIPanel)

} // namespace Game
