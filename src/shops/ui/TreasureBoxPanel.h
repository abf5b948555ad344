#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/ui/PanelKit.h"

namespace Game {

class ItemListUIControl;
class NewStoreStaticData;

// The treasure box panel on the top canvas: what a drop id can give, point currencies as lines of their own and
// the other items in a list, under the box's name. Opened for a box item it only informs; opened for a box product
// of the store it also sells the box, paid or free, through the store's box purchase.
class TreasureBoxPanel final : public Panel<TreasureBoxPanel> {
public:
    static constexpr const char* Name = "UI/TreasureBox/TreasureBoxPanel";

#define GC_TREASURE_BOX_PANEL_FIELDS(F)                                                                                \
    F(eng::Ref<eng::ui::Text>, TreasureBoxName, Cost)                                                                  \
    F(eng::Ref<eng::GameObject>, GetButton, FreeButton, DKPItemAnchor, DKPItemPrefab)                                  \
    F(eng::Ref<Game::ItemListUIControl>, ItemListUIControl)                                                            \
    F(eng::Ref<eng::ui::Image>, MoneyCostImage)                                                                        \
    F(eng::Ref<eng::ui::Button>, CloseButton)
    ENG_DECLARE_FIELDS(GC_TREASURE_BOX_PANEL_FIELDS)

    // Passed on to the purchase: closing the show then confirms through the store manager.
    bool IsOpenByStore = true;
    // The box product's store row; none while the panel only informs.
    std::shared_ptr<NewStoreStaticData> NowStoreData;

    // Shows the panel on the top canvas and calls back with it (null when it could not be shown).
    static void ShowPanel(std::function<void(TreasureBoxPanel*)> callback);
    static bool IsShow();
    static void HidePanel();
    // The drop's contents under the title, with the buy and free buttons hidden.
    void SetData(const std::string& dropId, const std::string& title);
    // A box product: its box item's contents and the buy or free button the product offers.
    void SetData(const std::shared_ptr<NewStoreStaticData>& inStoreData, bool canBuy, bool byStore);
    const std::string& DropID() const {
        return dropId_;
    }

    void OnButtonClick();
    void OnFreeClick();
    void OnClose();

    // Opens the panel with a drop id and a title.
    static void ShowBox(const std::string& dropId, const std::string& title);
    // Registers the panel's component type.
    static void Register();

protected:
    void OnAwake() override;

private:
    // Whether the player holds the row's free-exchange ticket.
    bool HoldsTicket() const;
    void BuyThroughStore(bool refreshRemind);
    std::string dropId_;
};
ENG_RECORD_DECLARE(TreasureBoxPanel)
ENG_REGISTER_COMPONENT(TreasureBoxPanel)

} // namespace Game
