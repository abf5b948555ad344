#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "items/ItemExchangeHost.h"
#include "items/ui/widgets/ItemExchangePanel.h"
#include "runes/ui/GemUpgradePanel.h"

namespace Game {

class GemUpgradeResult;
class ItemData;
class ItemIconControl;
class ItemStaticData;

// The forging screen: five tabs. Gem upgrades five gems of one quality into a new gem, with the roulette and the
// forging event's pet; the two material tabs make class-up and skill materials by exchange formula; Equip picks a
// role or pet through a head picture and Roles makes its fragments from universal role fragments. The upper part
// is the gem upgrade panel or the formula list; the lower part lists the player's items that fit the tab, with a
// quality filter, the cost of one make, the bag count and OK and Cancel. The tab and the picked formula are kept
// for the run, so the screen reopens where it was left.
class PetForgingPanel final : public Panel<PetForgingPanel>, public ItemExchangeHost {
public:
    static constexpr const char* Name = ItemExchangeHost::PanelName;
    enum class eForgingType { Gem = 0, EquipMaterial = 1, SkillMaterial = 2, Equip = 3, Roles = 4 };
    enum class eQuality { White = 0, Green = 1, Blue = 2, Purple = 3, Gold = 4, Red = 5 };
    using ItemPtr = std::shared_ptr<ItemData>;
    using RowPtr = std::shared_ptr<ItemStaticData>;

    // Feature switches: the equipment-fragment button, the two formula tabs.
    static constexpr const char* EquipmentFragmentSwitch = "1001";
    static constexpr const char* ItemExchangeSwitch = "168";

    static eForgingType _NowType;
    static std::string _ItemExchangeFormulaID;

    // ItemCellTemplate and FormulaCellTemplate: the hidden row templates of the item list and of the formula list.
#define GC_PET_FORGING_PANEL_FIELDS(F)                                                                                 \
    F(eng::Ref<Game::GemUpgradePanel>, GemUpgradePanel)                                                                \
    F(eng::Ref<Game::ItemExchangePanel>, ItemExchangePanel)                                                            \
    F(eng::Ref<eng::GameObject>, EquipmentInfo_Anchor, EquipInfoMask, SubPanelAnchor)                                  \
    F(eng::Ref<eng::ui::RecyclingList>, LoopScrollRect)                                                                \
    F(eng::Ref<eng::GameObject>, ItemCellTemplate, FormulaCellTemplate)                                                \
    F(eng::Ref<eng::ui::Text>, CostText, BagCount)                                                                     \
    F(eng::Ref<eng::GameObject>, ItemListEmptyObject, ShowUsingButtonParent, ShowUsingButton)                          \
    F(eng::Ref<eng::ui::Toggle>, ShowUsingToggle)                                                                      \
    F(eng::Ref<eng::GameObject>, AllButtonBlock, MakeEquipButton, CostMoneyObject, OKButton, CancelButton,             \
      QualityTabObject, ItemExchangeButton_Equip, ItemExchangeButton_Skill)                                            \
    F(eng::Ref<eng::ui::Toggle>, Toggle_Gem, Toggle_EquipMaterial, Toggle_SkillMaterial, Toggle_Equip)                 \
    F(eng::Ref<eng::GameObject>, Select_Tab_White, Select_Tab_Green, Select_Tab_Blue, Select_Tab_Purple,               \
      Select_Tab_Gold, Select_Tab_Red)                                                                                 \
    F(eng::Ref<eng::GameObject>, Tab_White, Tab_Green, Tab_Blue, Tab_Purple, Tab_Gold, Tab_Red)
    ENG_DECLARE_FIELDS(GC_PET_FORGING_PANEL_FIELDS)
    std::string EquipmentInfoPrefab = "UI/TeamSet/EquipInfo";

    // The equipment view copied from EquipmentInfoPrefab under its anchor (equipment's, through EquipmentScreens).
    eng::Ref<eng::GameObject> EquipInfo;
    int MakeNumber = 1;
    eQuality _Color = eQuality::White;
    bool _IsShowEquiping = false;
    bool _Inited = false;
    std::vector<ItemPtr> _ShowItems;
    std::vector<RowPtr> _GemMaterialItems;
    bool _IsPlaying = false;

    void OnAwake() override;
    void OnEnable() override;

    // Opens the screen through the registry; the callback gets it (or null), then the screen joins the lobby's
    // panel history.
    static void ShowPanel(std::function<void(PetForgingPanel*)> callback);
    // The registered screen, or null, without showing it.
    static void GetPanel(std::function<void(PetForgingPanel*)> callback);

    // Tab toggles: each acts only when turned on and while the roulette is not running.
    void OnGem(bool isOn);
    void OnEquipMaterial(bool isOn);
    void OnSkillMaterial(bool isOn);
    void OnEquip(bool isOn);
    void OnWhite() {
        OnQuality(eQuality::White);
    }
    void OnGreen() {
        OnQuality(eQuality::Green);
    }
    void OnBlue() {
        OnQuality(eQuality::Blue);
    }
    void OnPurple() {
        OnQuality(eQuality::Purple);
    }
    void OnGold() {
        OnQuality(eQuality::Gold);
    }
    void OnRed() {
        OnQuality(eQuality::Red);
    }
    void OnQuality(eQuality quality);
    void OnShowUsing(bool isShow);

    void OnOK();
    void OnCancel() {
        ClearData();
    }
    void OnClickMask();
    void OnEquipInfoClose();

    void OnItemExchangeFormulaClick(const std::string& formulaId) override;
    void ShowFormulaPicked() override;
    // The equipment popup took a gem out of its piece: the list is built again.
    void OnEquipInfoGemRemove(const std::shared_ptr<ItemStaticData>& gemItem);

    void ClearData();
    void FilterShowItems();
    // Shows the cost of one make (or upgrade) and returns it.
    std::int64_t RefreshCost();
    void SetPlaying(bool isPlaying);
    void SetTab();
    void SetTabButtonState();
    void HideOKButton();
    void DisplayItem(eng::GameObject& cell, int index);
    void OnMaterialClick(ItemIconControl* icon);
    void OnRemoveGemMaterial(const RowPtr& row);

    // The make-count answer of the number panel: none or empty does nothing.
    void OnMakeCount(const std::optional<std::string>& answer);
    // The gem upgrade reply (null on failure).
    void OnGemUpgrade(const std::shared_ptr<GemUpgradeResult>& result);

private:
    void Init();
    void SendGemUpgrade();
    void SendExchange(const std::string& formulaId, int count);
    void AfterExchange(const std::string& formulaId, int count, const std::vector<ItemPtr>& made);
    void EndUpgrade();
    // The number of times the row is among the chosen gems.
    int MaterialCountOf(const std::string& itemId) const;
    void FilterGems(const std::vector<ItemPtr>& owned);
    void ShowFormulaTab(eForgingType tab, Game::ItemExchangePanel::eMode mode);
    // The common end of the gem and equipment toggles: the formula list hidden, the list, cost and buttons redrawn.
    void ShowGemPanelTab();
    bool RouletteRuns() const;
};
ENG_RECORD_DECLARE(PetForgingPanel)
ENG_REGISTER_COMPONENT(PetForgingPanel)

} // namespace Game
