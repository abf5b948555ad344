// The team composition of the team-selection screen: which slots are open, the presets, choosing and removing
// roles and pets, at most one friend helper, and the pet assignment.
#include <set>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "challenges/ExpeditionManager.h"
#include "challenges/FriendFightHelpManager.h"
#include "character/data/RoleData.h"
#include "content/LocalizationText.h"
#include "core/VersionControlManager.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/storage/StoredSettings.h"
#include "equipment/EquipmentManager.h"
#include "equipment/data/N_EquipPetData.h"
#include "items/data/ItemData.h"
#include "pets/data/PetData.h"
#include "pets/ui/widgets/PetSelectListControl.h"
#include "progression/StageControl.h"
#include "progression/data/SceneStaticData.h"
#include "progression/ui/team/EnterSceneSelectRolePetControl.h"
#include "progression/ui/team/EnterSceneUIControl.h"
#include "roles/RoleManager.h"
#include "roles/data/Screens.h"
#include "roles/data/TeamMemberSelectItemInfo.h"
#include "roles/ui/widgets/RoleSettingItem.h"

namespace Game {

namespace {

using Mode = RoleSettingMode;

// A role with an empty StaticID counts as no role, so the id of a blank record never takes part in
// the comparisons below.
std::string CompositionRecordID(const EnterSceneSelectRolePetControl& slot) {
    const auto role = slot.Role();
    return role && !role->StaticID.empty() ? role->_id : std::string{};
}

bool CompositionHoldsFriend(const EnterSceneSelectRolePetControl& slot) {
    const auto& record = slot.GameFriendFightData();
    return record && record->isFriend;
}

// The team-member entry's role emptied with the slot and its marks.
void CompositionEmpty(EnterSceneSelectRolePetControl& slot) {
    slot.SetRole(std::string{});
    slot.SetDropBonus({}, nullptr);
    if (slot.TeamMemberSelectItemInfo) slot.TeamMemberSelectItemInfo->RoleID.clear();
}

} // namespace

void EnterSceneUIControl::ApplySlotRules() {
    const SceneStaticData* scene = EnterSceneStaticData.get();
    const AccountData* account = AccountRecord();
    // Friend help needs both the version switch in the account's data and a scene that allows it.
    // Without an account or a scene, no slot offers friends.
    const bool friendHelp = account && VersionControlManager::IsVersionActive(account->VersionControlInfo,
                                                                              VersionControlManager::FriendHelp);
    const bool friends = friendHelp && scene && scene->CanUseFriend();
    for (int i = 0; i < SlotCount; ++i) {
        EnterSceneSelectRolePetControl* slot = Slot(i);
        if (!slot) continue;
        // The first slot stays open in every case. The second is closed only for a King PVP scene.
        bool enabled = true;
        if (i == RoleIndex2) enabled = !(scene && scene->IsKingPVP());
        // The four helper slots need a scene, and one whose IsAllCharacter is not NoAllAI; with no
        // scene set they are closed.
        if (i >= HelperIndex1) enabled = scene && scene->IsAllCharacter != SceneStaticData::NoAllAI;
        slot->SetEnable(enabled);
        // The first slot never takes a friend. OnClickSelectRole reads this flag to decide in
        // which mode the picker opens.
        slot->CanUseFriend = i != RoleIndex1 && friends;
    }
}

void EnterSceneUIControl::ClearSlots(bool forScene) {
    TeamRolePicker* picker = Picker();
    for (int i = 0; i < SlotCount; ++i) {
        EnterSceneSelectRolePetControl* slot = Slot(i);
        if (!slot) continue;
        // The picker's entry for this index is preferred, and a new one is made only when there is
        // none. Each existing slot therefore leaves this loop with an entry whose RoleID is empty.
        auto entry = picker ? picker->TeamMember(i) : nullptr;
        if (!entry) entry = std::make_shared<TeamMemberSelectItemInfo>();
        entry->RoleID.clear();
        slot->TeamMemberSelectItemInfo = entry;
        // With `forScene` false, the slot keeps whatever scene it was given before.
        if (forScene) slot->_NowSceneStaticData = EnterSceneStaticData;
        slot->SetRole(std::string{});
    }
}

void EnterSceneUIControl::FillFromPreset(const AccountData& account, bool withDropBonus) {
    const auto& presets = account.TeamMap();
    // Presets are keyed by the team index as text, so team 0 is found under "0". When the key is
    // missing nothing is written, and the slots stay as ClearSlots left them.
    const auto preset = presets.find(std::to_string(_NowSelectTeam));
    if (preset == presets.end()) return;
    // A shorter list leaves the remaining slots empty.
    for (int i = 0; i < SlotCount && i < static_cast<int>(preset->second.size()); ++i) {
        // Position in the list is the slot index, and an empty id is skipped without shifting the
        // rest: a list of A, empty, B fills slots 0 and 2. Skipped slots are not emptied here,
        // which is why both callers run ClearSlots first.
        const std::string& id = preset->second[static_cast<std::size_t>(i)];
        EnterSceneSelectRolePetControl* slot = Slot(i);
        if (id.empty() || !slot) continue;
        slot->SetRole(id);
        if (withDropBonus) slot->SetDropBonus(id, EnterSceneStaticData);
        if (slot->TeamMemberSelectItemInfo) slot->TeamMemberSelectItemInfo->SetData(id, i);
    }
}

void EnterSceneUIControl::InitAllRole() {
    ClearSlots(true);
    const AccountData* account = AccountRecord();
    if (!account) return;
    const SceneStaticData* scene = EnterSceneStaticData.get();
    // King PVP ignores the presets and fills only the first slot: with the role last used there as
    // player one, or else with the first of the account's role ids.
    if (scene && scene->IsKingPVP()) {
        std::string role = StageControl::LastPVPP1Genre();
        if (role.empty()) {
            const auto ids = account->RoleIDs();
            if (!ids.empty()) role = ids.front();
        }
        if (EnterSceneSelectRolePetControl* first = Slot(RoleIndex1)) first->SetRole(role);
        return;
    }
    FillFromPreset(*account, true);
    if (scene && scene->IsRoleHPSaveScene()) {
        StageControl* stage = StageControl::Instance();
        // When the stage flow holds no team yet, the first slot gets the first of the account's
        // role ids, in place of what the preset put there.
        if (stage && stage->GetCharacterGenres().empty()) {
            const auto ids = account->RoleIDs();
            if (EnterSceneSelectRolePetControl* first = Slot(RoleIndex1); first && !ids.empty())
                first->SetRole(ids.front());
        }
        // A role with no health left in this mode may not fight.
        const ExpeditionManager* expedition = Manager<ExpeditionManager>();
        // This pass comes after the preset and the default role are in place, so both are checked
        // against the saved health.
        for (int i = 0; i < SlotCount; ++i) {
            EnterSceneSelectRolePetControl* slot = Slot(i);
            const std::string role = slot ? slot->RoleGenre() : std::string{};
            if (role.empty()) continue;
            // A rate of 0.4 keeps the role, a rate of 0 empties its slot. Without an expedition
            // manager the rate is 0 for everyone, so every slot is emptied.
            const float rate = expedition ? expedition->GetRoleHPRateByScene(static_cast<int>(scene->Type()), role) : 0;
            if (rate <= 0) CompositionEmpty(*slot);
        }
    }
}

// The editor works without a scene: no drop bonuses are set, all slots are opened and friends are
// turned off, which overrides whatever ApplySlotRules had set for a battle.
void EnterSceneUIControl::InitSetTeam() {
    ClearSlots(false);
    if (const AccountData* account = AccountRecord()) FillFromPreset(*account, false);
    for (int i = 0; i < SlotCount; ++i) {
        EnterSceneSelectRolePetControl* slot = Slot(i);
        if (!slot) continue;
        slot->onClickRole = Bind(&EnterSceneUIControl::OnClickSelectRole);
        slot->SetEnable(true);
        slot->CanUseFriend = false;
    }
}

// Steps through the teams in a ring whose size is the number of select bars. With 4 bars, right
// from team 3 gives 4 and wraps to 0, and left from team 0 gives -1 and wraps to 3.
void EnterSceneUIControl::OnChangeRole(bool isRight) {
    const int count = static_cast<int>(NowSelectTeamBar.size());
    _NowSelectTeam += isRight ? 1 : -1;
    if (_NowSelectTeam < 0) _NowSelectTeam = count - 1;
    if (_NowSelectTeam >= count) _NowSelectTeam = 0;
    // Needed when there are no bars: a step left then gives count - 1, which is -1 again, and this
    // line brings it to 0.
    if (_NowSelectTeam < 0) _NowSelectTeam = 0;
    OnChangeTeam();
}

// The slots are rebuilt from the preset of the new team, so changes made to the slots and not
// saved are lost on a switch.
void EnterSceneUIControl::OnChangeTeam() {
    OnChangeTeamSelectBar();
    if (_NowSetTeamMode == SettingMode::SetTeam)
        InitSetTeam();
    else
        InitAllRole();
}

void EnterSceneUIControl::OnChangeTeamSelectBar() {
    for (std::size_t i = 0; i < NowSelectTeamBar.size(); ++i)
        if (NowSelectTeamBar[i]) NowSelectTeamBar[i]->SetActive(static_cast<int>(i) == _NowSelectTeam);
}

void EnterSceneUIControl::SaveTeam() {
    std::vector<std::string> team;
    for (int i = 0; i < SlotCount; ++i) {
        EnterSceneSelectRolePetControl* slot = Slot(i);
        // A missing or empty slot is saved as an empty string, so the list has one entry per slot
        // and FillFromPreset can read the positions back.
        team.push_back(slot ? slot->RoleGenre() : std::string{});
    }
    if (RoleManager* roles = Manager<RoleManager>()) {
        // The callback captures nothing from the screen, so it does not matter whether the screen
        // still exists when the answer comes. Only success shows a message.
        roles->SetTeam(_NowSelectTeam, team, [](bool ok) {
            if (ok)
                MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Confirm"),
                                               LocalizationText::Get("UI_EnterScene_EditTeamOK"));
        });
    }
    // The team index is stored at once, without waiting for the answer to the save.
    eng::StoredSettings::Instance().SetInt(StageControl::TeamUseKey, _NowSelectTeam);
}

bool EnterSceneUIControl::SelectSlot(EnterSceneSelectRolePetControl& inSlot, bool isPet) {
    if (EnterSceneSelectRolePetControl* current = CurrentSelectRole.Get()) {
        // Must be read before the next two lines clear both marks. If the role mark is open and
        // the pet of the same slot is pressed, this is false and the slot changes over to its pet
        // instead of closing.
        const bool sameMark = isPet ? current->SelectPet() : current->SelectRole();
        current->SetSelectRole(false);
        current->SetSelectPet(false);
        if (current == &inSlot && sameMark) {
            // A second press on the open slot closes the picker.
            CurrentSelectRole = {};
            HideSelectLists();
            return false;
        }
    }
    // From here the slot carries exactly one of the two marks. The pick handlers find their target
    // by these marks and not by CurrentSelectRole, so the two have to be changed together.
    CurrentSelectRole = eng::Ref<EnterSceneSelectRolePetControl>(&inSlot);
    inSlot.SetSelectRole(!isPet);
    inSlot.SetSelectPet(isPet);
    return true;
}

void EnterSceneUIControl::OnClickSelectRole(EnterSceneSelectRolePetControl& inSlot) {
    if (!SelectSlot(inSlot, false)) return;
    // Mode::None does not name a list of its own: ShowSelectRoleList then falls back to the mode
    // stored by SetMode.
    ShowSelectRoleList(inSlot.CanUseFriend ? Mode::RoleWithFriend : Mode::None);
    if (PetSelectListControl) PetSelectListControl->gameObject().SetActive(false);
}

void EnterSceneUIControl::ShowSelectRoleList(Mode forceChangeMode) {
    TeamRolePicker* picker = Picker();
    if (!picker) return;
    // The picker is given the role of the slot whose role mark is on, so that it can show that
    // role as chosen. The first such slot ends the search.
    for (const auto& ref : RoleUIs)
        if (EnterSceneSelectRolePetControl* slot = ref.Get(); slot && slot->SelectRole()) {
            picker->SetSelectByRole(slot->Role());
            break;
        }
    // Picker() looks on this same object, so the early return above also covers a template without
    // it.
    RoleSettingUIControl->SetActive(true);
    // Hidden first in every mode; only the friend mode turns it on again, and only when the scene
    // allows friends.
    picker->ShowFriendSwitch(false);
    switch (forceChangeMode) {
    case Mode::None:
        picker->SetMode(_Mode, {}, EnterSceneStaticData);
        break;
    case Mode::RoleWithFriend:
        picker->SetMode(Mode::RoleWithFriend, _NowSelectFriendID, EnterSceneStaticData);
        if (EnterSceneStaticData && EnterSceneStaticData->CanUseFriend()) picker->ShowFriendSwitch(true);
        break;
    default:
        picker->SetMode(forceChangeMode, {}, EnterSceneStaticData);
        break;
    }
}

void EnterSceneUIControl::OnChangeRoleCallBack(RoleSettingItem& inItem) {
    if (inItem.IsLocked()) return;
    const auto picked = inItem.Info.GameFriendFightData;
    const auto pickedRole = picked ? picked->Role() : nullptr;
    if (!pickedRole || pickedRole->StaticID.empty()) {
        eng::log::Warning("EnterSceneUIControl: a picker entry without a role is ignored");
        return;
    }
    const bool pickedFriend = picked->isFriend;
    // Id and friend flag are taken before the loop, so later comparisons do not depend on slots
    // that are being changed.
    const std::string pickedID = pickedRole->_id;
    EnterSceneSelectRolePetControl* chosen = nullptr;
    std::string replacedFriendID;
    bool dropReplaced = false;
    for (int i = 0; i < SlotCount; ++i) {
        EnterSceneSelectRolePetControl* slot = Slot(i);
        if (!slot) continue;
        // The first slot with its role mark on is the target of the pick. The other slots are only
        // searched for a second copy of the same role.
        if (!chosen && slot->SelectRole()) {
            chosen = slot;
            // Picking the role that already stands in the slot takes it out again, so the same
            // press works as a toggle.
            if (CompositionRecordID(*slot) == pickedID) {
                CompositionEmpty(*slot);
                _NowSelectFriendID.clear();
                if (pickedFriend) --_NowSelectFriendCount;
            } else if (_NowSelectFriendCount == 0) {
                if (pickedFriend) _NowSelectFriendCount = 1;
                slot->SetRole(*picked);
                _NowSelectFriendID = pickedID;
                slot->SetDropBonus(pickedRole->StaticID, EnterSceneStaticData);
            } else if (_NowSelectFriendCount >= 1) {
                const bool slotFriend = CompositionHoldsFriend(*slot);
                // The player's own role takes the friend's place, so the friend count drops, from
                // 1 to 0.
                if (!pickedFriend && slotFriend) {
                    --_NowSelectFriendCount;
                    slot->SetRole(*picked);
                    slot->SetDropBonus({}, nullptr);
                    if (slot->TeamMemberSelectItemInfo) slot->TeamMemberSelectItemInfo->RoleID.clear();
                } else if (!pickedFriend) {
                    slot->SetRole(*picked);
                    slot->SetDropBonus(pickedRole->StaticID, EnterSceneStaticData);
                } else if (slotFriend) {
                    // One friend takes the place of another in the same slot: the count stays at 1
                    // and only the remembered id changes.
                    slot->SetRole(*picked);
                    _NowSelectFriendID = pickedID;
                    slot->SetDropBonus(pickedRole->StaticID, EnterSceneStaticData);
                } else {
                    // The slot holds no friend, but another slot does. The old friend's id has to
                    // be saved before it is overwritten below. Example: friend F stands in slot 2
                    // and G is picked for slot 4; F is remembered, G is set, and slot 2 is emptied
                    // after the loop while the count stays at 1.
                    replacedFriendID = _NowSelectFriendID;
                    dropReplaced = true;
                    slot->SetRole(*picked);
                    _NowSelectFriendID = pickedID;
                    slot->SetDropBonus(pickedRole->StaticID, EnterSceneStaticData);
                }
            }
        } else if (CompositionRecordID(*slot) == pickedID) {
            // A role stands in one slot only.
            CompositionEmpty(*slot);
        }
        if (TeamRolePicker* picker = Picker(); picker && slot->TeamMemberSelectItemInfo)
            picker->SetTeamMember(i, slot->TeamMemberSelectItemInfo);
    }
    // A second pass is needed because the old friend may stand in a slot the loop had already gone
    // past. The chosen slot is left out so that the new pick cannot be removed.
    if (dropReplaced && !replacedFriendID.empty())
        for (int i = 0; i < SlotCount; ++i)
            if (EnterSceneSelectRolePetControl* slot = Slot(i);
                slot && slot != chosen && CompositionRecordID(*slot) == replacedFriendID)
                CompositionEmpty(*slot);
    HideSelectLists();
}

void EnterSceneUIControl::OnRemoveRole() {
    // Goes by the role mark, so nothing is removed while no slot has its role selected.
    for (const auto& ref : RoleUIs)
        if (EnterSceneSelectRolePetControl* slot = ref.Get(); slot && slot->SelectRole()) CompositionEmpty(*slot);
}

void EnterSceneUIControl::OnClickSelectPet(EnterSceneSelectRolePetControl& inSlot) {
    if (!SelectSlot(inSlot, true)) return;
    // The counterpart of OnClickSelectRole, which hides the pet list: only one of the two lists is
    // up at a time.
    if (RoleSettingUIControl) RoleSettingUIControl->SetActive(false);
    ShowSelectPetList();
}

void EnterSceneUIControl::ShowSelectPetList() {
    auto* list = PetSelectListControl.Get();
    if (!list) return;
    EnterSceneSelectRolePetControl* current = CurrentSelectRole.Get();
    // The open slot's pet is passed on before Init and before the list is shown; without an open
    // slot the id is empty.
    list->SetSelect(current ? current->PetID() : std::string{});
    list->Init();
    list->gameObject().SetActive(true);
}

void EnterSceneUIControl::OnChangePet(const PetData& inPet) {
    SetPetID(inPet.PetID);
}

void EnterSceneUIControl::SetPetID(const std::string& inPetID) {
    for (const auto& ref : RoleUIs) {
        EnterSceneSelectRolePetControl* slot = ref.Get();
        if (!slot) continue;
        if (slot->SelectPet()) {
            // Choosing the pet the slot already has takes it off. OnRemovePet comes through here
            // with an empty id, which also leaves the slot without a pet. Example: pet P stands in
            // slot 3 and is chosen for slot 0; slot 0 gets P and the branch below empties slot 3.
            slot->SetPet(slot->PetID() == inPetID ? std::string{} : inPetID);
            slot->SetSelectPet(false);
        } else if (!inPetID.empty() && slot->PetID() == inPetID) {
            // A pet stands in one slot only.
            slot->SetPet({});
        }
    }
    HideSelectLists();
}

void EnterSceneUIControl::OnCloseSelectRolePet() {
    // The marks are cleared while the reference still leads to the slot; the reference is dropped
    // only afterwards.
    if (EnterSceneSelectRolePetControl* current = CurrentSelectRole.Get()) {
        current->SetSelectRole(false);
        current->SetSelectPet(false);
    }
    CurrentSelectRole = {};
    HideSelectLists();
}

void EnterSceneUIControl::FixRolePetDuplicate() {
    const AccountData* account = AccountRecord();
    const std::string own = account ? account->ID() : std::string{};
    std::set<std::string> roles;
    std::set<std::string> pets;
    for (int i = 0; i < SlotCount; ++i) {
        EnterSceneSelectRolePetControl* slot = Slot(i);
        if (!slot) continue;
        const auto& record = slot->GameFriendFightData();
        const auto* info = record && record->FightAccountData ? record->FightAccountData->Info.get() : nullptr;
        // The blank account record of a slot filled by role id is the player's own account too, so a preset that
        // repeats a role id cannot field it twice.
        const std::string owner = info ? info->ID() : std::string{};
        // A slot that belongs to another account is left out of both sets, so a friend's helper
        // may have the same role or pet as one of the player's own slots.
        if (owner != own && !owner.empty()) continue;
        // Slots are visited in index order, so the lowest one keeps its role: with A, B, A the
        // third slot is emptied.
        const std::string role = slot->RoleGenre();
        if (!role.empty() && !roles.insert(role).second) {
            CompositionEmpty(*slot);
        }
        // Slots without a pet pass through here too. From the second one on, the empty id counts
        // as a repeat, and the slot is simply set to no pet again.
        if (!pets.insert(slot->PetID()).second) slot->SetPet({});
    }
}

// Matches by PetID within _PetDataList only; a pet that is not in that list gives null, which
// GetPetItemUID turns into an empty string.
std::shared_ptr<ItemData> EnterSceneUIControl::GetPetData(const std::string& inPetID) const {
    for (const auto& item : _PetDataList)
        if (item && item->PetData && item->PetData->PetID == inPetID) return item;
    return nullptr;
}

std::string EnterSceneUIControl::GetPetItemUID(const std::string& inPetID) const {
    const auto item = GetPetData(inPetID);
    return item ? item->UID() : std::string{};
}

void EnterSceneUIControl::EquipPet() {
    N_EquipPetData assignment;
    // Slots without a role are skipped, but a role without a pet still gets an entry with an empty
    // item id. The map is keyed by role, so it holds one pet for each.
    for (const auto& ref : RoleUIs)
        if (EnterSceneSelectRolePetControl* slot = ref.Get(); slot && !slot->RoleGenre().empty())
            assignment.EquipMap[slot->RoleGenre()] = GetPetItemUID(slot->PetID());
    // Nothing is sent without an account record, and the empty callback means the answer is not
    // acted on here.
    if (EquipmentManager* equipment = AccountRecord() ? Manager<EquipmentManager>() : nullptr)
        equipment->EquipPet(assignment, [] {});
}

} // namespace Game
