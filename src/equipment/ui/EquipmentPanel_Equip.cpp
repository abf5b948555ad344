// The equipment screen's equip, unequip, auto-equip and remove-all flows.
#include <memory>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "character/data/CharacterStaticData.h"
#include "character/data/RoleData.h"
#include "content/LocalizationText.h"
#include "content/PublicVariableStaticData.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/MessageBoxControl.h"
#include "equipment/EquipScreenParts.h"
#include "equipment/EquipmentManager.h"
#include "equipment/ui/EquipmentPanel.h"
#include "items/ItemScreenServices.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "roles/data/Screens.h"

namespace Game {

namespace {

using Mode = EquipmentPanel::eOperatorMode;
using equip_screen_parts::Account;

// The coroutines below call this again before each piece, since the account may go away while they
// wait for a reply.
EquipmentManager* Rules() {
    AccountManager* account = Account();
    return account ? account->SetManager.get() : nullptr;
}

// Every piece the role wears, as a list fixed when the flow starts.
EquipmentPanel::ItemList WornBy(const std::string& roleId) {
    // The list holds its own item pointers, so changes that replies make to the account's items
    // cannot disturb a loop over it.
    EquipmentPanel::ItemList out;
    AccountManager* account = Account();
    // An unworn piece has an empty EquipRoleID, so an empty role ID would match every piece in the
    // bag. It gives an empty list instead.
    if (!account || !account->AccountData || roleId.empty()) return out;
    for (const auto& item : account->AccountData->Items)
        if (item && item->EquipData && item->EquipRoleID == roleId) out.push_back(item);
    return out;
}

// Reads the weapon type from the item's row, with 0 when there is no row.
int WeaponTypeOf(const ItemData& item) {
    const auto row = item.ItemStaticData();
    return row ? row->WeaponType : 0;
}

void HideOverlay() {
    ConnectionUI::Hide("");
}

} // namespace

// Puts on or takes off one piece for the role on screen. NowSelectPart decides the slot: with a
// slot chosen the piece goes there, without one only the special weapon type is sent. The reply
// does nothing but hide the overlay; the redraw below runs without waiting for it.
void EquipmentPanel::OnEquipChange(const ItemPtr& inItemData, bool isEquiping) {
    EquipmentManager* rules = Rules();
    if (!inItemData || !rules) return;
    // Taken before the change is sent, as the starting point for the popup at the end.
    const int oldValue = TruncatedFightValue();
    const auto hide = [](bool) { HideOverlay(); };
    if (!isEquiping) {
        ConnectionUI::Show("");
        rules->ChangeEquip("", inItemData, hide, NowSelectPart);
    } else if (NowSelectPart.empty()) {
        // With no slot chosen, a piece of the SpecialWeapon type needs none and is sent at once.
        // For other pieces the player gets a message and no request goes out.
        if (WeaponTypeOf(*inItemData) == SpecialWeapon()) {
            ConnectionUI::Show("");
            rules->ChangeEquip(_RoleID, inItemData, hide, "");
        } else {
            MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Confirm"),
                                           LocalizationText::Get("EquipCant"));
        }
    } else {
        ConnectionUI::Show("");
        rules->ChangeEquip(_RoleID, inItemData, hide, NowSelectPart);
    }
    if (onEquipChange) onEquipChange(inItemData, isEquiping);
    SetData(_RoleID, Mode::None);
    HideInfoPanels();
    // The parameter is a reference, and a caller could pass _NowSelectItem itself. Its uses
    // therefore all come before this reset; reading inItemData further down could find it null.
    _NowSelectItem = nullptr;
    RefreshItems();
    SetDetail();
    UpdateRoleFightValue();
    OpenScreen(RoleRefreshScreen, {.equipRemind = true});
    ShowFightValueChange(oldValue, 0.0f);
}

// Remembers the clicked slot. OnEquipChange later sends the same value as the target slot.
void EquipmentPanel::OnClickEmptyEquipGrid(const std::string& inType) {
    NowSelectPart = inType;
    RefreshItems();
}

// Works in two stages: take everything off, then put the best set on. The second stage starts in
// the callback of the first, so the two never have requests under way at the same time.
void EquipmentPanel::OnAutoEquip() {
    const auto role = NowRoleData();
    const auto character = role ? role->CharacterStaticData() : nullptr;
    if (!character) return;
    // The ID is copied here and captured by value, so the whole flow keeps to this role even if
    // the screen moves to another one.
    const std::string roleId = character->ID;
    StartCoroutine(ProcessRemoveAllEquip(roleId, [self = Self(), roleId](bool removed) {
        EquipmentPanel* screen = self.Get();
        AccountManager* account = Account();
        if (!removed || !screen || !account || !account->AccountData) return;
        // Candidates are gathered after the removal, so pieces the role wore a moment ago compete
        // with the rest of the bag. Pieces worn by other roles have a role ID and are left out.
        ItemList candidates;
        for (const auto& item : account->AccountData->Items)
            if (item && item->EquipData && item->EquipRoleID.empty()) candidates.push_back(item);
        auto best = equip_screen::BestEquipMap(candidates, screen->SpecialWeapon(),
                                               PublicVariableStaticData::ViceEquipSpecial(),
                                               PublicVariableStaticData::ViceEquipUnSpecial());
        screen->StartCoroutine(screen->ProcessChangeAllEquip(roleId, std::move(best), screen->onEquipChange));
    }));
}

// Takes its arguments by value because a coroutine goes on after its caller has returned;
// references to the caller's strings could dangle at the first wait.
eng::Routine EquipmentPanel::ProcessRemoveAllEquip(std::string theRoleID, std::function<void(bool)> inCallback) {
    const ItemList items = WornBy(theRoleID);
    ConnectionUI::Show("");
    for (const auto& item : items) {
        EquipmentManager* rules = Rules();
        if (!rules) break;
        // Each piece gets its own flag, shared by the coroutine and the reply. A late reply can
        // still write to it when the coroutine no longer exists.
        auto finished = std::make_shared<bool>(false);
        rules->ChangeEquip(
            "", item, [finished](bool) { *finished = true; }, item->EquipPart);
        eng::WaitUntil answered{[finished] { return *finished; }};
        // Sends one request at a time: the next piece waits for the reply to this one. A refusal
        // also sets the flag, so it cannot stall the loop.
        co_yield answered;
    }
    RefreshItems();
    // True means that the pass has ended, not that each piece came off, because the replies'
    // results are not looked at.
    if (inCallback) inCallback(true);
}

// Puts the chosen pieces on one after another, waiting for each reply as ProcessRemoveAllEquip
// does. An empty map goes straight to the redraw and hides the overlay.
eng::Routine
EquipmentPanel::ProcessChangeAllEquip(std::string theRoleID, equip_screen::PartMap bestEquipMap,
                                      std::function<void(std::shared_ptr<ItemData>, bool)> inOnEquipChange) {
    const int oldValue = TruncatedFightValue();
    ConnectionUI::Show("");
    for (const auto& [part, best] : bestEquipMap) {
        const auto item = best; // a lambda may not capture a structured binding (C++20 as clang 14 reads it)
        EquipmentManager* rules = Rules();
        if (!rules) break;
        auto finished = std::make_shared<bool>(false);
        rules->ChangeEquip(
            theRoleID, item,
            [finished, inOnEquipChange, item](bool) {
                *finished = true;
                // The listener is told once per piece, when that piece's reply arrives, rather
                // than once for the whole set.
                if (inOnEquipChange) inOnEquipChange(item, true);
            },
            std::to_string(part));
        // ChangeEquip takes the slot as text, so a map key of 3 is sent as "3".
        eng::WaitUntil answered{[finished] { return *finished; }};
        co_yield answered;
    }
    SetRole(_RoleID);
    RefreshItems();
    ShowFightValueChange(oldValue, 0.0f);
    HideOverlay();
}

// Sends the removal requests together instead of one by one, and redraws once after the last
// reply. With nothing worn the loop never runs, so the overlay is not shown either.
void EquipmentPanel::OnAutoRemove() {
    EquipmentManager* rules = Rules();
    const auto role = NowRoleData();
    const auto character = role ? role->CharacterStaticData() : nullptr;
    if (!rules || !character) return;
    const int oldValue = TruncatedFightValue();
    const ItemList items = WornBy(character->ID);
    // Every reply counts, refused or not: once all are in, the overlay goes and the screen shows what the client
    // holds, rather than waiting for a count of successes that one refusal would never let it reach.
    auto replies = std::make_shared<std::size_t>(0);
    for (const auto& item : items) {
        ConnectionUI::Show("");
        rules->ChangeEquip(
            "", item,
            [self = Self(), replies, total = items.size(), oldValue](bool) {
                // The total is fixed before the first request goes out, so a reply that comes in
                // while others are still being sent cannot end the flow early. With 4 pieces,
                // replies 1 to 3 return here and the fourth goes on.
                if (++*replies != total) return;
                if (EquipmentPanel* screen = self.Get())
                    screen->AfterAutoRemove(oldValue);
                else
                    HideOverlay();
            },
            item->EquipPart);
    }
}

void EquipmentPanel::AfterAutoRemove(int oldFightValue) {
    HideOverlay();
    SetRole(_RoleID);
    RefreshItems();
    ShowFightValueChange(oldFightValue, 0.0f);
    UpdateRoleFightValue();
}

// Removes a given role's pieces without the overlay and reports to the caller. The callback runs
// exactly once if each request is answered once, even when the panel has closed by then.
void EquipmentPanel::RemoveAllEquip(const std::string& theRoleID, std::function<void(bool)> inCallBack) {
    EquipmentManager* rules = Rules();
    const ItemList items = WornBy(theRoleID);
    if (items.empty() || !rules) {
        // Nothing worn counts as success and gives true. Pieces left on with no manager to remove
        // them give false.
        if (inCallBack) inCallBack(items.empty());
        return;
    }
    // As with remove-all under the overlay, every reply counts; the callback tells whether all succeeded.
    struct Tally {
        std::size_t replies = 0;
        bool allDone = true;
    };
    auto tally = std::make_shared<Tally>();
    for (const auto& item : items) {
        rules->ChangeEquip(
            "", item,
            [self = Self(), tally, total = items.size(), inCallBack](bool done) {
                // One refusal sticks. Replies of true, false, true leave allDone false, and the
                // callback gets that false on the third reply.
                tally->allDone = tally->allDone && done;
                if (++tally->replies != total) return;
                if (EquipmentPanel* screen = self.Get()) screen->RefreshItems();
                if (inCallBack) inCallBack(tally->allDone);
            },
            item->EquipPart);
    }
}

} // namespace Game
