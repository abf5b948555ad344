#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/ui/PanelKit.h"
#include "core/widgets/ItemGridListUIControl.h"
#include "engine/math/Color.h"

namespace Game {

class ItemData;
class ItemIconControl;

// The lobby's backpack panel: the owned items under seven tabs (with sub-filters for equipment, gems and runes) in
// a fixed order, the bag fill text, bulk sell and break, the bag expansion and the rune set filter buttons. Tapping
// an item opens its information view from the backpack; closing that view lists the tab again. Hiding the panel
// clears the new marks of the equipment and runes that were on show (client copies only). Main thread only.
class BackpackUIControl final : public Panel<BackpackUIControl> {
public:
    using ItemPtr = std::shared_ptr<ItemData>;
    using ItemList = std::vector<ItemPtr>;

    static constexpr const char* Name = "UI/Backpack/BackpackUIControl";
    static constexpr int MiddleSize = 5;
    static constexpr int BigSize = 7;
    // The feature switch of equipment breaking.
    static constexpr const char* EquipmentFragment = "1001";

    enum class eBackpackType { Equip = 0, Gem = 1, Rune = 2, Normal = 3, Ticket = 4, Fragment = 5, DKP = 6 };
    enum class eRuneMode { Position = 0, Type = 1 };

    eBackpackType _eBackpackType = eBackpackType::Equip;
    eRuneMode _eRuneMode = eRuneMode::Position;
    std::string _EquipPart;
    int _GemColor = 0;
    std::string _RunePart;
    std::string _RuneSetID;
#define GC_BACKPACK_UI_CONTROL_FIELDS(F)                                                                               \
    F(eng::Ref<eng::GameObject>, RuneSetItemTransform)                                                                 \
    /* The rune set button template (kept inactive), copied once per rune set. */                                      \
    F(eng::Ref<eng::GameObject>, RuneSetItemPrefab)                                                                    \
    F(eng::Ref<Game::ItemGridListUIControl>, ItemGridListUIControl)                                                    \
    /* The grid's row cell, copied by the grid's recycling list; kept inactive. */                                     \
    F(eng::Ref<eng::GameObject>, RowTemplate, TabObject, EquipTabObject, MaterialTabObject, GemTabObject,              \
      RuneTabObject, RuneTabObject_Pos, RuneTabObject_Type)                                                            \
    F(eng::Ref<eng::ui::Text>, BagSizeText)                                                                            \
    F(eng::Ref<eng::GameObject>, SellAllButton, BreakAllButton, NoItemInfoObject)                                      \
    F(eng::Ref<eng::ui::Button>, AddBagSizeButton)                                                                     \
    /* Template bindings: the seven tab toggles in eBackpackType order, the two rune sub-tab toggles, and the */       \
    /* sub-filter toggles with the values they pass (equipment part texts, gem colours, rune slot texts). */           \
    F(std::vector<eng::Ref<eng::ui::Toggle>>, TabToggles)                                                              \
    F(eng::Ref<eng::ui::Toggle>, RuneTabToggle_Pos, RuneTabToggle_Type)                                                \
    F(std::vector<eng::Ref<eng::ui::Toggle>>, EquipPartToggles)                                                        \
    F(std::vector<std::string>, EquipPartValues)                                                                       \
    F(std::vector<eng::Ref<eng::ui::Toggle>>, GemColorToggles)                                                         \
    F(std::vector<int>, GemColorValues)                                                                                \
    F(std::vector<eng::Ref<eng::ui::Toggle>>, RunePartToggles)                                                         \
    F(std::vector<std::string>, RunePartValues)
    ENG_DECLARE_FIELDS(GC_BACKPACK_UI_CONTROL_FIELDS)

    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override {
        return true;
    }
    void Update() override;

    // Tabs (act only when turned on): shows the tab's objects and lists its items.
    void OnTab(eBackpackType tab, bool on);
    void OnEquip(bool on) {
        OnTab(eBackpackType::Equip, on);
    }
    void OnGem(bool on) {
        OnTab(eBackpackType::Gem, on);
    }
    void OnRune(bool on) {
        OnTab(eBackpackType::Rune, on);
    }
    void OnNormalItem(bool on) {
        OnTab(eBackpackType::Normal, on);
    }
    void OnTicket(bool on) {
        OnTab(eBackpackType::Ticket, on);
    }
    void OnFragment(bool on) {
        OnTab(eBackpackType::Fragment, on);
    }
    void OnDKP(bool on) {
        OnTab(eBackpackType::DKP, on);
    }
    void OnRuneTab_Pos(bool on);
    void OnRuneTab_Type(bool on);
    // Sub-filters: store the filter, list its items and show them.
    void OnClickEquip(const std::string& part);
    void OnClickGemColor(int color);
    void OnClickRunePart(const std::string& part);
    void OnClickRuneSet(const std::string& setId);
    void Refresh();
    void ShowItems();
    void ShowHideObjects();
    void OnShowItemInfo(ItemIconControl* icon);
    void OnSellAll();
    void OnBreakAll();
    void OnAddBagSize();
    void OnSetColumnCount(int) {}
    void UpdateBagText();

    const ItemList& ShowItemList() const {
        return _ShowItemList;
    }
    ItemList& ShowItemList() {
        return _ShowItemList;
    }
    bool IsViewedEquip() const {
        return _IsViewedEquip;
    }
    bool IsViewedRune() const {
        return _IsViewedRune;
    }

    // The order of the list: equipment before class materials; equipment, runes and pets of one quality by level
    // (pets by affection level), higher first; otherwise the higher quality first. Negative when x goes first.
    static int Compare(const ItemData& x, const ItemData& y);
    // Sorts a list in that order.
    static void Sort(ItemList& items);

private:
    // The owned items with a count above 0 and a table row, in inventory order.
    static ItemList OwnedItems();
    static ItemList Select(bool (*keep)(const ItemData&));
    void ListTab(eBackpackType tab);
    // Connects each sub-filter toggle to `filter` with the value at its place; the filter runs when it turns on.
    template <class V>
    void ListenFilters(const std::vector<eng::Ref<eng::ui::Toggle>>& toggles,
                       const std::vector<std::remove_cvref_t<V>>& values, void (BackpackUIControl::*filter)(V));
    template <class V>
    void OnFilterToggle(void (BackpackUIControl::*filter)(V), const std::remove_cvref_t<V>& value, bool on) {
        if (on) (this->*filter)(value);
    }
    void BuildRuneSetButtons();
    void ClearNewMarks();

    std::vector<eng::Color> _TextColors;
    bool _TextColorsTaken = false;
    bool _Inited = false;
    bool _IsViewedEquip = false;
    bool _IsViewedRune = false;
    ItemList _ShowItemList;
    bool _InitRuneSet = false;
};
ENG_RECORD_DECLARE(BackpackUIControl)
ENG_REGISTER_COMPONENT(BackpackUIControl)

} // namespace Game
