/*
 * Works out the texts and icon path of a reward row, looking its item up by ID at each call. An
 * unknown item yields empty text rather than an error.
 */
#include "activities/data/RewardItem.h"

#include "content/LocalizationText.h"
#include "items/data/ItemStaticData.h"

namespace Game {

std::shared_ptr<Game::ItemStaticData> RewardItem::ItemStaticData() const {
    return Game::ItemStaticData::GetStaticData(ID);
}

std::string RewardItem::ItemName() const {
    const auto row = ItemStaticData();
    return row ? row->ItemName() : std::string();
}

std::string RewardItem::SelectItemName() const {
    const auto row = ItemStaticData();
    return row ? row->IDName() : std::string();
}

std::string RewardItem::IconFullName() const {
    // The row's own icon wins and skips the item lookup, so it works for an unknown item too.
    if (!Icon.empty()) return ItemIconFolder + Icon;
    const auto row = ItemStaticData();
    return row ? row->IconFullName() : std::string();
}

std::string RewardItem::Name_ID_Count() const {
    // An unknown item leaves only the name out: ID "77" with Count 3 gives "(77) X 3".
    return ItemName() + "(" + ID + ") X " + std::to_string(Count);
}

std::string RewardItem::ShownName() const {
    std::string shown = Name_Lang.GetValue(LocalizationText::CurrentLanguage());
    // The result is still empty when the translation is empty and the item is unknown.
    return shown.empty() ? ItemName() : shown;
}

ENG_RECORD_DEFINE(RewardItem, ENG_FIELD(IndexID), ENG_FIELD(ID), ENG_FIELD(Count), ENG_FIELD(Icon), ENG_FIELD(Name),
                  ENG_FIELD(Name_Lang))

} // namespace Game
