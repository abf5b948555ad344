/*
 * Drives one banner tab: Set fills in its index, name and icon, while the selection mark and red
 * point are plain objects switched on and off. Their active state is the only record of being
 * selected or reminded, so IsSelected and IsReminded read it back. NewStoreSummonData is assigned
 * separately by the screen and is needed by IsAnyFreeSummon alone.
 */
#include "shops/ui/LeftBtnUIControl.h"

#include "content/FileSystem.h"
#include "content/SpriteAsset.h"
#include "engine/assets/BindByPath.h"
#include "items/ItemManager.h"
#include "shops/data/NewStoreStaticData.h"
#include "shops/data/NewStoreSummonData.h"

namespace Game {

void LeftBtnUIControl::Awake() {
    eng::BindByPath(*this);
}

void LeftBtnUIControl::Set(int inIndex, const std::string& inIconPath, const std::string& inName) {
    Index = inIndex;
    if (StoreName) StoreName->text = inName;
    FileSystem* loader = FileSystem::Instance();
    if (!Icon || !loader || inIconPath.empty()) return;
    // The callback captures the icon's Ref, not the tab, and checks it on arrival; a failed load
    // leaves the icon as it was.
    loader->LoadSpriteAsync(inIconPath, [icon = Icon](std::shared_ptr<const SpriteAsset> sprite) {
        if (icon && sprite) icon->sprite = sprite->name;
    });
}

void LeftBtnUIControl::SetSelect(bool inSelected) {
    if (Selected) Selected->SetActive(inSelected);
}

void LeftBtnUIControl::SetRemind(bool inRemind) {
    if (Remind) Remind->SetActive(inRemind);
}

bool LeftBtnUIControl::IsSelected() const {
    return Selected && Selected->activeSelf();
}

bool LeftBtnUIControl::IsReminded() const {
    return Remind && Remind->activeSelf();
}

bool LeftBtnUIControl::IsAnyFreeSummon(const ItemManager* inItems) const {
    if (!NewStoreSummonData || !inItems) return false;
    auto holdsTicket = [inItems](const std::shared_ptr<NewStoreStaticData>& row) {
        // A product without a free-exchange item id never counts as holding a ticket.
        return row && !row->FreeExchangeItemID.empty() && inItems->GetItemCount(row->FreeExchangeItemID) > 0;
    };
    return holdsTicket(NewStoreSummonData->OneStoreStaticData()) ||
           holdsTicket(NewStoreSummonData->TenStoreStaticData());
}

ENG_RECORD_DEFINE(LeftBtnUIControl, ENG_FIELD(Index), ENG_LISTED_FIELDS(GC_LEFT_BTN_UI_CONTROL_FIELDS))

} // namespace Game
