/*
 * Fills a reusable cell for a role and works out the reminder for a role or a pet. SetData stores
 * the row in Info and the mode in Mode, then draws the parts from them; RefreshRemind_Role reads
 * Info back, while RefreshRemind_Pet works from NowPetData. Both reminder methods also set the
 * lock. They light the reminder when the fragments and money held pay for the next class or, for a
 * pet not yet owned, when its fragments suffice.
 */
#include "roles/ui/widgets/RoleSettingItem.h"

#include <string>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "challenges/data/GameFriendFightData.h"
#include "character/data/CharacterClassRefrenceStaticData.h"
#include "character/data/CharacterStaticData.h"
#include "character/data/RoleData.h"
#include "content/DataTable.h"
#include "core/VersionControlManager.h"
#include "core/ui/ShowObject.h"
#include "core/ui/UiAssetLoader.h"
#include "core/widgets/CustomColor.h"
#include "core/widgets/IconStarControl.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "items/ItemIconControl.h"
#include "items/ItemManager.h"
#include "items/WeaponTypeIconControl.h"
#include "items/data/ItemData.h"
#include "pets/data/PetClassRefrenceStaticData.h"
#include "pets/data/PetData.h"
#include "pets/data/PetStaticData.h"
#include "social/data/SocialLinks.h"

namespace Game {

namespace {

// Whether the object or one above it carries a component of a screen that hides the role cells' reminders.
bool UnderRemindersHidden(const eng::GameObject& object) {
    // The search starts at the object itself and climbs through its parents; the dynamic_cast also
    // accepts a component that merely derives from RoleRemindersHidden.
    for (const eng::GameObject* g = &object; g; g = g->parent())
        for (eng::Component* component : g->AllComponents())
            if (dynamic_cast<const RoleRemindersHidden*>(component)) return true;
    return false;
}

bool IsHPMode(RoleSettingMode mode) {
    return mode == RoleSettingMode::RoleWithHP_Expedition || mode == RoleSettingMode::RoleWithHP_Abyss;
}

// The count held of the item id (0 when none).
int Held(const AccountManager& manager, const std::string& itemId) {
    if (itemId.empty() || !manager.ItemManager) return 0;
    const auto item = manager.ItemManager->GetItemByID(itemId);
    return item ? item->Count : 0;
}

int Money(const AccountManager& manager) {
    return manager.AccountData && manager.AccountData->Info ? manager.AccountData->Info->Money : 0;
}

} // namespace

AccountManager* RoleSettingItem::Model() const {
    // An Account set on the cell takes precedence over AccountModel().
    return Account ? Account : AccountModel();
}

void RoleSettingItem::SetData(const RoleSelectItemInfo& inRoleInfo, RoleSettingMode inMode) {
    Mode = inMode;
    Info = inRoleInfo;
    const auto role = Info.Role();
    if (!role) {
        SetNull();
        return;
    }
    // A pet left from an earlier use of the cell would otherwise still drive RefreshRemind_Pet.
    NowPetData.reset();
    const auto row = role->CharacterStaticData();
    if (row) {
        if (RoleImage) ItemIconControl::GetIconSrpite(row->RoleImage, RoleImage.Get());
        if (RoleBigImage) ItemIconControl::GetIconSrpite(row->Image, RoleBigImage.Get());
        if (RoleImageBG) ItemIconControl::GetIconSrpite(row->RarityImage, RoleImageBG.Get());
    }
    if (HPBar) HPBar->gameObject().SetActive(false);
    // The row's lock first, so that a recycled cell never keeps the lock of the row it showed before; the class-up
    // reminder below may set it again.
    Show(Lock, Info.IsLock);
    if (IsHPMode(Mode)) {
        // In these modes the lock means no health left and replaces the row's own: at HPRate 0 the
        // cell is locked without a bar, above 0 it is unlocked and the bar shows the value.
        Show(Lock, Info.HPRate <= 0);
        if (HPBar) {
            HPBar->gameObject().SetActive(Info.HPRate > 0);
            HPBar->SetValueWithoutNotify(Info.HPRate);
        }
    } else if (Mode == RoleSettingMode::OwnedRole || Mode == RoleSettingMode::AllRole) {
        Show(LevelObject, !role->_id.empty());
        RefreshRemind_Role();
    }
    if (LevelText) LevelText->text = std::to_string(role->Level);
    if (NameText) {
        const auto& record = Info.GameFriendFightData;
        const auto& lender = record && record->FightAccountData ? record->FightAccountData->Info : nullptr;
        // Only a role that comes with a fight record's account shows a name; for others the text
        // is emptied, which also clears the name of a recycled cell.
        NameText->text = lender ? lender->Name : std::string{};
        if (lender && !lender->Name.empty())
            if (const auto* colours = NameText->gameObject().GetComponent<CustomColor>();
                colours && colours->ColorList.size() >= 2) {
                AccountManager* account = Model();
                // Colour 0 marks a friend and colour 1 anyone else, including a lender without an
                // _id.
                const bool isFriend = account && lender->_id && Need<SocialLinks>().IsFriend(*account, *lender->_id);
                NameText->color = colours->ColorList[isFriend ? 0 : 1];
            }
    }
    AccountManager* manager = Model();
    if (manager && manager->VersionControlManager &&
        manager->VersionControlManager->IsVersionActive(VersionControlManager::Leader))
        Show(Leader, Info.IsLeader);
    if (const auto classRow = role->CharacterClassRefrenceStaticData())
        ProcessStar(classRow->NowStars, row ? row->StarLimit : 0);
    if (WeaponType) WeaponType->SetData_Role(role->StaticID);
    Show(Select, Info.IsSelect);
    Show(Remove, Info.IsRemove);
    Show(FriendImage, Info.IsFriend);
    Show(SelectInTeamObj, Info.IsTeamSelect);
    // A TeamSelectNumber of 2 reads "2P".
    if (SelectInTeamObj && SelectNumberText) SelectNumberText->text = std::to_string(Info.TeamSelectNumber) + "P";
}

void RoleSettingItem::SetNull() {
    if (RoleImage) ItemIconControl::GetIconSrpite(EmptyImage, RoleImage.Get());
    if (RoleBigImage) ItemIconControl::GetIconSrpite(EmptyImage, RoleBigImage.Get());
    Show(LevelObject, false);
    ProcessStar(0, 0);
    Show(Select, false);
    Show(Remove, false);
    Show(FriendImage, false);
    Show(BonusTip, false);
    if (HPBar) HPBar->gameObject().SetActive(false);
}

void RoleSettingItem::SetBonusTip(bool inbool) {
    Show(BonusTip, inbool);
}

void RoleSettingItem::ProcessStar(int inNowStars, int inMaxStars) {
    // The strip is built on the first call that has an anchor and a template path, after clearing
    // whatever the anchor held; later calls just hand it new counts. If loading fails, the next
    // call tries again.
    if (!_IconStarControl && IconStarAnchor && !IconStarControlPrefab.empty()) {
        eng::GameObject* anchor = IconStarAnchor.Get();
        for (eng::GameObject* child : anchor->Children())
            eng::Destroy(child);
        if (const auto source = UiAssetLoader::LoadTemplate(IconStarControlPrefab))
            if (eng::GameObject* strip = UiAssetLoader::InstantiateObject(*source, anchor))
                _IconStarControl.Reset(strip->GetComponent<IconStarControl>());
    }
    if (_IconStarControl) _IconStarControl->SetData(inNowStars, inMaxStars);
}

void RoleSettingItem::RefreshRemind_Role() {
    if (!Remind) return;
    if (UnderRemindersHidden(gameObject())) {
        Remind->SetActive(false);
        return;
    }
    // From here ownership decides the lock, replacing the one SetData took from the row; the two
    // returns above leave the row's lock in place.
    Show(Lock, false);
    AccountManager* manager = Model();
    const auto shown = Info.Role();
    // The class-up check needs the account's own copy of the role, which need not be the one
    // shown.
    const auto owned =
        manager && manager->AccountData && shown ? manager->AccountData->GetRoleDataByID(shown->StaticID) : nullptr;
    if (!owned) {
        Show(Lock, true);
        Remind->SetActive(false);
        return;
    }
    const auto classRow = owned->CharacterClassRefrenceStaticData();
    if (!classRow) {
        Remind->SetActive(false);
        return;
    }
    // FragmentID may list several ids; only the first two count and their holdings add up, so 6 of
    // one and 5 of the other satisfy a FragmentCount of 10.
    const auto ids = DataTable::SplitList(classRow->FragmentID);
    int fragments = Held(*manager, ids.empty() ? std::string{} : ids[0]);
    if (ids.size() >= 2) fragments += Held(*manager, ids[1]);
    Remind->SetActive(fragments >= classRow->FragmentCount && Money(*manager) >= classRow->CostMoney &&
                      !owned->IsMaxClass());
}

void RoleSettingItem::RefreshRemind_Pet() {
    Show(Lock, false);
    AccountManager* manager = Model();
    // Without a pet the cell shows neither lock nor reminder.
    if (!manager || !NowPetData) {
        Show(Remind, false);
        return;
    }
    const auto summon = manager->ItemManager ? manager->ItemManager->GetItemByID(NowPetData->SummonItem) : nullptr;
    // Pet data on the summon item means the pet is already owned, so the question becomes whether
    // it can rise a class. The highest class depends on the account's VersionControlInfo, which is
    // why it is passed to IsMaxClass.
    if (summon && summon->PetData) {
        const auto classRow = summon->PetData->PetClassRefrenceStaticData();
        const std::string switches = manager->AccountData ? manager->AccountData->VersionControlInfo : std::string{};
        Show(Remind, classRow && Held(*manager, classRow->FragmentID) >= classRow->FragmentCount &&
                         Money(*manager) >= classRow->CostMoney && !classRow->IsMaxClass(switches));
        return;
    }
    // For a pet not yet owned the fragments alone decide, and lock and reminder are opposites:
    // with 20 needed, 19 keep the cell locked, while 20 unlock it and light the reminder.
    const bool ready = Held(*manager, NowPetData->FragmentID) >= NowPetData->FragmentCount;
    Show(Remind, ready);
    Show(Lock, !ready);
}

ENG_RECORD_DEFINE(RoleSettingItem, ENG_LISTED_FIELDS(GC_ROLE_SETTING_ITEM_FIELDS))

} // namespace Game
