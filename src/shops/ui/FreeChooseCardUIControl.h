#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "items/ItemIconPool.h"
#include "shops/ui/FreeChooseCardButton.h"

namespace Game {

class ItemData;
class ItemIconControl;

// The free-choice card exchange: a button per card type held, the choice between the purple and the gold card,
// the card that an exchange uses with its count, and the icons of every item the card can be exchanged for. A tap
// on an icon shows the item and marks it as the choice; the exchange button trades one card for it. The screen
// hides itself once no card of a listed type is held.
class FreeChooseCardUIControl final : public Panel<FreeChooseCardUIControl> {
public:
    static constexpr const char* Name = "UI/Store/FreeChooseCardUIControl";
    // The card items; a card's rarity is Purple for the first and Gold for any other.
    static constexpr const char* Card_Color_3 = "120";
    static constexpr const char* Card_Color_4 = "125";

    // The rarities equal the item colour of the items offered.
    enum class FreeChooseCardColor { None = 0, Purple = 3, Gold = 4 };
    using FreeChooseCardType = FreeChooseCardButton::FreeChooseCardType;

#define GC_FREE_CHOOSE_CARD_FIELDS(F)                                                                                  \
    F(eng::Ref<eng::ui::RecyclingList>, ButtonsLoopScrollRect)                                                         \
    F(eng::Ref<eng::GameObject>, ColorSelectObject, ColorSelect_Gold, ColorSelect_Purple, ItemParent, ButtonTemplate)  \
    F(eng::Ref<eng::ui::Image>, CardImage)                                                                             \
    F(eng::Ref<eng::ui::Text>, DKPItemNameText)                                                                        \
    F(eng::Ref<eng::ui::Button>, GoldButton, PurpleButton, ExchangeButton, CloseButton)                                \
    /* Asset path of the item icon template. */                                                                        \
    F(std::string, ItemPrefab)
    ENG_DECLARE_FIELDS(GC_FREE_CHOOSE_CARD_FIELDS)

    FreeChooseCardType NowType = FreeChooseCardType::Character_ALL;
    FreeChooseCardColor NowColor = FreeChooseCardColor::None;
    std::vector<FreeChooseCardType> FreeChooseCardTypes;
    // The held card an exchange uses; null before one is known.
    std::shared_ptr<ItemData> NowDKPItem;
    std::vector<std::shared_ptr<ItemData>> ShowItemList;
    ItemIconPool Icons;
    // The offered item last tapped, which the exchange button takes.
    std::string ChosenItemID;

    static FreeChooseCardColor ColorOfCard(const std::string& inItemID);
    // Opens the screen on the main canvas and fills it from the cards held.
    static void ShowPanel();

    void SetData();
    void Show(FreeChooseCardType inType, FreeChooseCardColor inColor);
    void DisplayScene(eng::GameObject& cell, int index);
    void OnClickGold();
    void OnClickPurple();
    void OnChooseCardButtons(FreeChooseCardButton& inButton);
    void OnShowItemInfo(ItemIconControl* inIcon);
    // Trades one card for the item; nothing without a card to use.
    void OnExchangeCardUse(const std::string& inItemID);
    void OnExchange();
    void OnDisable() override;

protected:
    void OnAwake() override;

private:
    // The exchange answered: the choice clears and the screen lists the cards again.
    void OnCardUsed();
    // The card Show and the exchange use: the held card of the rarity for the all-role type, else NowDKPItem.
    std::shared_ptr<ItemData> CardToUse();
    void ClearButtonMarks();
};
ENG_RECORD_DECLARE(FreeChooseCardUIControl)
ENG_REGISTER_COMPONENT(FreeChooseCardUIControl)

} // namespace Game
