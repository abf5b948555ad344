#pragma once

#include "account/model/AccountManager.h"
#include "items/ItemScreenServices.h"

// Small pieces the equipment screens share.
namespace Game::equip_screen_parts {

// The account the item screens act on; null while there is none.
inline AccountManager* Account() {
    return ItemAccountModel::Current();
}

} // namespace Game::equip_screen_parts
