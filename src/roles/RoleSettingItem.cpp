/*
 * Fills one picker cell from a row: the role's localized name, the lender's name for a borrowed
 * role, and the friend and lock marks.
 */
#include "roles/RoleSettingItem.h"

#include <string>

#include "account/AccountData.h"
#include "account/AccountInfo.h"
#include "challenges/FriendFightHelpManager.h"
#include "character/CharacterStaticData.h"
#include "character/RoleData.h"
#include "content/LocalizationText.h"
#include "engine/core/GameObject.h"

namespace Game {

void RoleSettingItem::SetData(const RoleSelectItemInfo& inInfo) {
    // Copied before anything is read, since the references below point into the cell's own Info.
    Info = inInfo;
    const auto& record = Info.GameFriendFightData;
    const auto row = record && record->Role ? record->Role->CharacterStaticData() : nullptr;
    const bool borrowed = record && record->isFriend;
    if (NameText) {
        std::string name = row ? LocalizationText::Get(row->NAME) : std::string{};
        const auto& lender = record && record->FightAccountData ? record->FightAccountData->Info : nullptr;
        // A borrowed Knight lent by Guest reads "Knight (Guest)"; an unnamed lender adds nothing.
        if (borrowed && lender && !lender->Name.empty()) name += " (" + lender->Name + ")";
        NameText->text = name;
    }
    if (FriendImage) FriendImage->SetActive(borrowed);
    if (Lock) Lock->SetActive(Info.IsLock);
}

} // namespace Game
