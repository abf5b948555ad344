/*
 * Runs the card exchange from the cards held to the reward popup. SetData derives the card types
 * and a starting colour, and Show turns a type and colour into the card to spend and the icons
 * offered. A tapped icon sets ChosenItemID, which OnExchange sends with the card from CardToUse. A
 * successful answer leads back to SetData, so the screen follows what is still held.
 */
#include "shops/ui/FreeChooseCardUIControl.h"

#include <algorithm>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "content/AssetBundleControl.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/EngineHelper.h"
#include "core/VersionControlManager.h"
#include "core/ui/LobbyLinks.h"
#include "items/ItemIconControl.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "items/data/Screens.h"
#include "shops/ui/ShopWidgets.h"

namespace Game {

namespace {

// Without a version manager no row passes, so nothing is offered.
bool SwitchesOn(const ItemStaticData& row) {
    const VersionControlManager* switches = FreeChooseCardUIControl::Manager<VersionControlManager>();
    return switches && switches->IsVersionActive(row.VersionControl);
}

} // namespace

// "120" is Purple; "125" and any other ID give Gold.
FreeChooseCardUIControl::FreeChooseCardColor FreeChooseCardUIControl::ColorOfCard(const std::string& inItemID) {
    return inItemID == Card_Color_3 ? FreeChooseCardColor::Purple : FreeChooseCardColor::Gold;
}

void FreeChooseCardUIControl::ShowPanel() {
    Open(PanelCanvas::Main, [](FreeChooseCardUIControl& panel) { panel.SetData(); });
}

void FreeChooseCardUIControl::OnAwake() {
    Listen(GoldButton, &FreeChooseCardUIControl::OnClickGold);
    Listen(PurpleButton, &FreeChooseCardUIControl::OnClickPurple);
    Listen(ExchangeButton, &FreeChooseCardUIControl::OnExchange);
    Listen(CloseButton, &FreeChooseCardUIControl::Hide);
    ListCells(ButtonsLoopScrollRect.Get(), ButtonTemplate.Get(), &FreeChooseCardUIControl::DisplayScene);
}

void FreeChooseCardUIControl::ClearButtonMarks() {
    if (!ButtonsLoopScrollRect) return;
    // Reaches only the cells now in use; the others get their mark when DisplayScene fills them.
    for (eng::GameObject* cell : ButtonsLoopScrollRect->ActiveCells())
        if (auto* button = cell ? cell->GetComponent<FreeChooseCardButton>() : nullptr) button->ShowSelected(false);
}

void FreeChooseCardUIControl::SetData() {
    ClearButtonMarks();
    FreeChooseCardTypes.clear();
    NowColor = FreeChooseCardColor::None;
    if (const AccountData* data = AccountRecord()) {
        for (const auto& item : data->Items) {
            const auto row = item ? item->ItemStaticData() : nullptr;
            if (!row || !row->IsFreeChooseCard()) continue;
            // Only all-role cards make a button; a card of a role type lists nothing.
            if (row->EQUIP_ROLE.empty() && std::find(FreeChooseCardTypes.begin(), FreeChooseCardTypes.end(),
                                                     FreeChooseCardType::Character_ALL) == FreeChooseCardTypes.end())
                FreeChooseCardTypes.push_back(FreeChooseCardType::Character_ALL);
            // The first free-choice card in the item list decides the starting colour, whatever
            // its role: "125" before "120" opens on Gold.
            if (NowColor == FreeChooseCardColor::None) NowColor = ColorOfCard(item->StaticID());
        }
    }
    // This also closes the screen after an exchange that spent the last all-role card.
    if (FreeChooseCardTypes.empty()) {
        Hide();
        return;
    }
    NowType = FreeChooseCardTypes.front();
    // Sets the type and colour before the buttons are refilled, since DisplayScene compares each
    // button with NowType.
    Show(NowType, NowColor);
    if (ButtonsLoopScrollRect) {
        ButtonsLoopScrollRect->SetTotalCount(static_cast<int>(FreeChooseCardTypes.size()));
        ButtonsLoopScrollRect->RefillCells();
    }
}

// Looks the card up anew on each call for the all-role type, so the exchange does not rely on an
// earlier lookup. The result can be null, and callers must check it.
std::shared_ptr<ItemData> FreeChooseCardUIControl::CardToUse() {
    if (NowType == FreeChooseCardType::Character_ALL && NowColor != FreeChooseCardColor::None) {
        ItemManager* items = Manager<ItemManager>();
        NowDKPItem =
            items ? items->GetItemByID(NowColor == FreeChooseCardColor::Gold ? Card_Color_4 : Card_Color_3) : nullptr;
    }
    return NowDKPItem;
}

void FreeChooseCardUIControl::Show(FreeChooseCardType inType, FreeChooseCardColor inColor) {
    NowType = inType;
    NowColor = inColor;
    // Counts item entries, not their Count: one stack of 5 cards leaves the colour choice hidden,
    // while one purple and one gold entry show it.
    SetShown(ColorSelectObject.Get(), FreeChooseCardButton::HeldCards(NowType).size() > 1);
    SetShown(ColorSelect_Gold.Get(), NowColor == FreeChooseCardColor::Gold);
    SetShown(ColorSelect_Purple.Get(), NowColor == FreeChooseCardColor::Purple);
    if (const auto card = CardToUse()) {
        EngineHelper::SetTextValue(DKPItemNameText, card->Name() + "x" + std::to_string(card->Count));
        if (CardImage) ItemIconControl::GetItemIcon(card->ItemStaticData(), CardImage.Get());
    }

    ShowItemList.clear();
    // For Character_ALL and Gold this asks for an empty role and colour 4.
    const auto rows =
        ItemStaticData::GetEquipItem_RoleType_Color(FreeChooseCardButton::RoleOf(NowType), static_cast<int>(NowColor));
    // Each offer is a new ItemData made from its static row, for display in the icons, not an item
    // the player holds.
    for (const auto& row : rows)
        if (row && SwitchesOn(*row)) ShowItemList.push_back(std::make_shared<ItemData>(row, 0, 0));
    // Higher colours come first; equal ones go by ID as text, so "120" precedes "20".
    std::sort(ShowItemList.begin(), ShowItemList.end(), [](const auto& a, const auto& b) {
        const int colourA = a->ItemStaticData()->Color;
        const int colourB = b->ItemStaticData()->Color;
        return colourA != colourB ? colourA > colourB : a->StaticID() < b->StaticID();
    });

    // Returns the icons of the previous listing to the pool before new ones are taken.
    Icons.Recycle();
    for (const auto& item : ShowItemList) {
        ItemIconControl* icon = Icons.Take(ItemPrefab, ItemParent.Get(), Name);
        if (!icon) break;
        icon->gameObject().SetName(item->StaticID());
        icon->gameObject().SetActive(true);
        icon->SetItemData(item);
        icon->SetOnClick(Bind(&FreeChooseCardUIControl::OnShowItemInfo));
        // Moving each icon to the end in turn makes the child order follow the sorted list,
        // whatever order the pool hands them out in.
        icon->gameObject().SetAsLastSibling();
    }
    AssetBundleControl::ResetFont(&gameObject());
}

void FreeChooseCardUIControl::DisplayScene(eng::GameObject& cell, int index) {
    auto* button = cell.GetComponent<FreeChooseCardButton>();
    if (!button || index < 0 || index >= static_cast<int>(FreeChooseCardTypes.size())) return;
    button->SetData(FreeChooseCardTypes[static_cast<std::size_t>(index)]);
    // Cells are reused, so the mark is written both ways; otherwise a cell could keep the one from
    // its former type.
    button->ShowSelected(button->ChooseType == NowType);
    button->onSelect = Bind(&FreeChooseCardUIControl::OnChooseCardButtons);
}

void FreeChooseCardUIControl::OnChooseCardButtons(FreeChooseCardButton& inButton) {
    ClearButtonMarks();
    NowType = inButton.ChooseType;
    // With several cards the colour stays as it was and the player can switch it; a single card
    // dictates its own colour.
    if (inButton.CharacterCards.size() > 1) {
        SetShown(ColorSelectObject.Get(), true);
    } else if (inButton.CharacterCards.size() == 1 && inButton.CharacterCards.front()) {
        SetShown(ColorSelectObject.Get(), false);
        NowColor = ColorOfCard(inButton.CharacterCards.front()->StaticID());
    }
    Show(NowType, NowColor);
}

void FreeChooseCardUIControl::OnClickGold() {
    Show(NowType, FreeChooseCardColor::Gold);
}

void FreeChooseCardUIControl::OnClickPurple() {
    Show(NowType, FreeChooseCardColor::Purple);
}

void FreeChooseCardUIControl::OnShowItemInfo(ItemIconControl* inIcon) {
    if (!inIcon || !inIcon->ItemData()) return;
    // Only the ID is kept, and it stays chosen until an exchange succeeds or another icon is
    // tapped.
    ChosenItemID = inIcon->ItemData()->StaticID();
    OpenScreen(ItemInfoScreen, {.item = inIcon->ItemData()});
}

void FreeChooseCardUIControl::OnExchange() {
    if (!ChosenItemID.empty()) OnExchangeCardUse(ChosenItemID);
}

void FreeChooseCardUIControl::OnExchangeCardUse(const std::string& inItemID) {
    const auto card = CardToUse();
    ItemManager* owned = card ? Manager<ItemManager>() : nullptr;
    if (!owned) return;
    owned->ExchangeCardUse(
        card, inItemID,
        [used = Bind(&FreeChooseCardUIControl::OnCardUsed)](std::shared_ptr<ItemManager::ItemList> items) {
            // A null answer changes nothing, so the choice stays for another try. An empty list
            // still counts as a completed exchange and only skips the popup.
            if (!items) return;
            if (!items->empty())
                OpenScreen(RewardPopupScreen, {.title = LocalizationText::Get("UI_MsgBox_GetItem"), .items = *items});
            used();
        });
}

void FreeChooseCardUIControl::OnCardUsed() {
    // Cleared so that the next exchange needs a new tap.
    ChosenItemID.clear();
    SetData();
}

void FreeChooseCardUIControl::OnDisable() {
    // Cards may have been spent while the screen was open, so the lobby's mark is refreshed as it
    // goes.
    ClientServices::Current().Get<LobbyLinks>().RefreshRedPoint(LobbyRedPoint::ExchangeCard);
}

ENG_RECORD_DEFINE(FreeChooseCardUIControl, ENG_LISTED_FIELDS(GC_FREE_CHOOSE_CARD_FIELDS))

} // namespace Game
