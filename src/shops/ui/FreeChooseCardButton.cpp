/*
 * Matches the held free-choice cards to a type by role text and shows the type's name and total.
 * SetData fills the button, and a tap goes through OnSelect to whoever set onSelect.
 */
#include "shops/ui/FreeChooseCardButton.h"

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "content/LocalizationText.h"
#include "core/EngineHelper.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"

namespace Game {

// The role text is the enum's number: Character_H gives "4".
std::string FreeChooseCardButton::RoleOf(FreeChooseCardType inType) {
    return inType == FreeChooseCardType::Character_ALL ? std::string() : std::to_string(static_cast<int>(inType));
}

std::vector<std::shared_ptr<ItemData>> FreeChooseCardButton::HeldCards(FreeChooseCardType inType) {
    std::vector<std::shared_ptr<ItemData>> cards;
    const AccountData* data = AccountRecord();
    if (!data) return cards;
    const std::string role = RoleOf(inType);
    for (const auto& item : data->Items) {
        // An item without a static row is skipped, as its role cannot be read.
        const auto row = item ? item->ItemStaticData() : nullptr;
        if (row && row->IsFreeChooseCard() && row->EQUIP_ROLE == role) cards.push_back(item);
    }
    return cards;
}

void FreeChooseCardButton::OnAwake() {
    Listen(Button, &FreeChooseCardButton::OnSelect);
}

void FreeChooseCardButton::SetData(FreeChooseCardType inType) {
    ChooseType = inType;
    if (inType == FreeChooseCardType::Character_ALL || inType == FreeChooseCardType::Character_A) {
        CharacterCards = HeldCards(inType);
        EngineHelper::SetTextValue(Name, LocalizationText::Get(inType == FreeChooseCardType::Character_ALL
                                                                   ? "UI_FreeChooseCard_CharacterALL"
                                                                   : "UI_FreeChooseCard_CharacterA"));
    }
    // Adds up the stacks, not the entries: two cards with counts 3 and 2 show 5.
    int count = 0;
    for (const auto& card : CharacterCards)
        if (card) count += card->Count;
    EngineHelper::SetTextValue(Count, std::to_string(count));
}

void FreeChooseCardButton::OnSelect() {
    // The callback runs before the mark is set, because the exchange screen's handler clears the
    // marks of all active buttons and would wipe this one too.
    if (onSelect) onSelect(*this);
    ShowSelected(true);
}

void FreeChooseCardButton::ShowSelected(bool shown) {
    if (SelectObject) SelectObject->SetActive(shown);
}

ENG_RECORD_DEFINE(FreeChooseCardButton, ENG_LISTED_FIELDS(GC_FREE_CHOOSE_CARD_BUTTON_FIELDS))

} // namespace Game
