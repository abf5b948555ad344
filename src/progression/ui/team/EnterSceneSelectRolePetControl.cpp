/*
 * Fills and empties one team slot from a role, a pet id and a scene, and hands presses to the two
 * callbacks. Both SetRole overloads store the role in _GameFriendFightData first, then pass its
 * static row to SetRoleInfo for the picture and, if there is a row, the role to ShowRoleTexts for
 * the values. Role and RoleGenre read that same record, so they answer for whatever was set last,
 * borrowed or owned. SetRoleInfo also reads the scene remembered by SetDropBonus, so a role set
 * while no scene is remembered leaves the Bonus picture untouched.
 */
#include "progression/ui/team/EnterSceneSelectRolePetControl.h"

#include <algorithm>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "challenges/FriendFightHelpManager.h"
#include "character/data/CharacterClassRefrenceStaticData.h"
#include "character/data/CharacterStaticData.h"
#include "character/data/RoleData.h"
#include "content/LocalizationText.h"
#include "core/widgets/CustomColor.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "items/ItemIconControl.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "pets/ui/widgets/PetIconControl.h"
#include "progression/data/SceneStaticData.h"
#include "roles/data/TeamMemberSelectItemInfo.h"
#include "social/FriendManager.h"

namespace Game {

namespace {

// An unset reference is skipped, so a layout that lacks one of the objects still works with the
// rest.
void SlotShow(const eng::Ref<eng::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Switches the whole object the component sits on. A Ref<GameObject> matches both overloads, but
// the non-template one wins, so only component references arrive here.
template <class C> void SlotShow(const eng::Ref<C>& component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}

// A missing list counts as holding nothing, so an optional from the scene row can be passed
// straight in.
bool SlotListHas(const std::optional<std::vector<std::string>>& list, const std::string& id) {
    return list && std::find(list->begin(), list->end(), id) != list->end();
}

} // namespace

void EnterSceneSelectRolePetControl::OnAwake() {
    Listen(RoleButton, &EnterSceneSelectRolePetControl::OnClickRole);
    Listen(PetButton, &EnterSceneSelectRolePetControl::OnClickPet);
}

void EnterSceneSelectRolePetControl::OnClickRole() {
    // A press is dropped while the slot is disabled or no callback is set. The slot passes itself,
    // so one handler can serve several slots.
    if (_IsEnable && onClickRole) onClickRole(*this);
}

void EnterSceneSelectRolePetControl::OnClickPet() {
    if (_IsEnable && onClickPet) onClickPet(*this);
}

// Enabling only lifts the cover and sets the flag; the role and pet removed by an earlier disable
// do not come back and have to be set again.
void EnterSceneSelectRolePetControl::SetEnable(bool value) {
    _IsEnable = value;
    SlotShow(DisableObj, !value);
    if (value) return;
    // The type is spelled out because a bare {} could also become an empty GameFriendFightData,
    // which would make the overload ambiguous.
    SetRole(std::string{});
    SetPet({});
    // A null scene hides both percent marks but does not clear the scene remembered in
    // _NowSceneStaticData.
    SetDropBonus({}, nullptr);
}

std::shared_ptr<RoleData> EnterSceneSelectRolePetControl::Role() const {
    return _GameFriendFightData ? _GameFriendFightData->Role() : nullptr;
}

// An emptied slot still holds a blank RoleData, so test for an empty id here rather than for a
// null Role() to learn whether the slot is taken.
std::string EnterSceneSelectRolePetControl::RoleGenre() const {
    const auto role = Role();
    return role ? role->StaticID : std::string{};
}

void EnterSceneSelectRolePetControl::HideRoleValues() {
    if (FightValueText) FightValueText->text.clear();
    SlotShow(FightValueObj, false);
    SlotShow(RoleAbilityObj, false);
    SlotShow(RoleFiveStarObj, false);
    SlotShow(RoleFiveStarAbilityNotEnoughObj, false);
}

void EnterSceneSelectRolePetControl::SetRole(const std::string& inCharacterGenre) {
    if (!_GameFriendFightData) {
        // A blank account record (no id, no name) stands for the player's own account.
        _GameFriendFightData = std::make_shared<Game::GameFriendFightData>();
        _GameFriendFightData->FightAccountData = std::make_shared<AccountData>();
        _GameFriendFightData->FightAccountData->Info = std::make_shared<AccountInfo>();
    }
    const AccountData* account = AccountRecord();
    auto owned = account ? account->GetRoleDataByID(inCharacterGenre) : nullptr;
    // When the account has no such role, a blank RoleData takes its place, so the record still
    // holds a role object and the empty StaticID leads to the early return below.
    if (!owned) {
        _GameFriendFightData->isFriend = false;
        owned = std::make_shared<RoleData>();
        HideRoleValues();
    }
    IsUseFriend = false;
    _GameFriendFightData->SetRole(*owned);
    const auto copy = _GameFriendFightData->Role();
    if (copy->StaticID.empty()) {
        SetRoleInfo(nullptr);
        return;
    }
    // The id can be held without a static row. The slot then looks empty, while RoleGenre still
    // reports the id because the record was set above.
    const auto row = copy->CharacterStaticData();
    if (!row) {
        HideRoleValues();
        SetRoleInfo(nullptr);
        return;
    }
    SetRoleInfo(row);
    ShowRoleTexts(*copy);
    if (TeamMemberSelectItemInfo) TeamMemberSelectItemInfo->RoleID = copy->StaticID;
}

// Builds a new record instead of changing the held one, so a caller that kept the pointer from
// GameFriendFightData() still sees the earlier role. The record passed in must hold a role.
void EnterSceneSelectRolePetControl::SetRole(const Game::GameFriendFightData& inFriendData) {
    auto record = std::make_shared<Game::GameFriendFightData>();
    record->isFriend = inFriendData.isFriend;
    if (inFriendData.FightAccountData && inFriendData.FightAccountData->Info)
        record->FightAccountData->Info = std::make_shared<AccountInfo>(*inFriendData.FightAccountData->Info);
    else
        record->FightAccountData->Info = std::make_shared<AccountInfo>();
    record->SetRole(*inFriendData.Role());
    _GameFriendFightData = record;
    // An own role can come through this overload too, so the flag is taken from the record.
    // CreateLoadLevelInfo uses it to choose between sending the whole role and sending only its
    // id.
    IsUseFriend = record->isFriend;

    const auto role = record->Role();
    const auto row = role->CharacterStaticData();
    if (!row) {
        HideRoleValues();
        SetRoleInfo(nullptr);
        return;
    }
    SetRoleInfo(row);
    ShowRoleTexts(*role);
    if (FriendName) {
        const AccountInfo& lender = *record->FightAccountData->Info;
        FriendName->text = lender.Name;
        // A record without a player name, such as one for an own role, hides the label.
        FriendName->gameObject().SetActive(!lender.Name.empty());
        // An in-game friend's name takes the first colour of the text's colour list.
        if (!plainNameColour_) plainNameColour_ = FriendName->color;
        // The friend colour needs the friend manager, an id on the lender and a match in the
        // friend list; if one is missing, the name counts as a stranger's.
        const FriendManager* friends = FriendManager::Current();
        const auto* colours = FriendName->gameObject().GetComponent<CustomColor>();
        const bool isFriend = friends && lender._id && friends->IsFriend(*lender._id);
        // The plain colour was saved before the first overwrite here. Saving it later could catch
        // the friend colour, and strangers' names would then keep it.
        FriendName->color = !lender.Name.empty() && isFriend && colours && !colours->ColorList.empty()
                                ? colours->ColorList.front()
                                : *plainNameColour_;
    }
    if (TeamMemberSelectItemInfo) TeamMemberSelectItemInfo->RoleID = role->StaticID;
}

void EnterSceneSelectRolePetControl::ShowRoleTexts(const RoleData& role) {
    // The cast prints a whole number: 1234.9 would read 1234, cut off and not rounded.
    if (FightValueText) FightValueText->text = std::to_string(static_cast<long long>(role.FV));
    SlotShow(FightValueObj, true);
    SlotShow(RoleAbilityObj, true);
    // A missing class row gives an empty text, which also clears what the previous role left in
    // the label.
    const auto defaultClass = CharacterClassRefrenceStaticData::GetDefaultClassData(role.StaticID);
    const auto fiveStarClass = CharacterClassRefrenceStaticData::GetFiveStarClassData(role.StaticID);
    if (RoleAbility) RoleAbility->text = defaultClass ? LocalizationText::Get(defaultClass->PassiveInfo) : "";
    const std::string fiveStarText = fiveStarClass ? LocalizationText::Get(fiveStarClass->PassiveInfo) : "";
    if (RoleFiveStarAbility) RoleFiveStarAbility->text = fiveStarText;
    // Both labels carry the same text, because just one of their two blocks is shown, depending on
    // the stars below.
    if (RoleFiveStarAbilityNotEnough) RoleFiveStarAbilityNotEnough->text = fiveStarText;
    const auto row = role.CharacterStaticData();
    const auto nowClass = role.CharacterClassRefrenceStaticData();
    const int stars = nowClass ? nowClass->NowStars : 0;
    // With a StarLimit of 6, NowStars of 5 or more shows the reached block and 4 shows the
    // not-enough block. A role without a class record counts as 0 stars, and one without a static
    // row never counts as reached.
    const bool fiveStar = row && stars >= row->StarLimit - 1;
    SlotShow(RoleFiveStarObj, fiveStar);
    SlotShow(RoleFiveStarAbilityNotEnoughObj, !fiveStar);
}

void EnterSceneSelectRolePetControl::SetRoleInfo(const std::shared_ptr<CharacterStaticData>& inCharacterStaticData) {
    if (!inCharacterStaticData) {
        for (const auto& object : NoPlayerObjs)
            SlotShow(object, true);
        SlotShow(RoleObj, false);
        SlotShow(FriendName, false);
        SlotShow(Bonus, false);
        SlotShow(BonusOneHundredPercent, false);
        SlotShow(BonusTwoHundredPercent, false);
        SetSelectRole(false);
        return;
    }
    for (const auto& object : NoPlayerObjs)
        SlotShow(object, false);
    SlotShow(RoleObj, true);
    if (!inCharacterStaticData->Image.empty() && RoleImage)
        ItemIconControl::GetIconSrpite(inCharacterStaticData->Image, RoleImage.Get());
    SetSelectRole(false);
    // The tags only choose which picture Bonus shows; with a scene remembered it is switched on
    // for every role that has a static row.
    if (_NowSceneStaticData && Bonus) {
        const std::string path = _NowSceneStaticData->CheckTags(inCharacterStaticData->Tags);
        ItemIconControl::GetIconSrpite(path, Bonus.Get());
        Bonus->gameObject().SetActive(true);
    }
}

void EnterSceneSelectRolePetControl::SetPet(const std::string& inPetID) {
    PetStaticID = inPetID;
    // Without an id or an account the manager is not asked, and the slot takes the no-pet path at
    // the end.
    ItemManager* items = !inPetID.empty() && AccountRecord() ? Manager<ItemManager>() : nullptr;
    const auto pet = items ? items->GetPetByID(inPetID) : nullptr;
    if (pet) {
        // The icon is made once, for the first pet shown, and reused afterwards. Later pets only
        // change its data.
        if (!PetIcon && PetIconPrefab) {
            if (eng::GameObject* made = eng::Instantiate(*PetIconPrefab, PetIconParent.Get())) {
                auto& rect = eng::ui::RectTransform::Of(*made);
                // Centres the icon on its parent at a fixed 80 by 80.
                rect.anchoredPosition = {0.0f, 0.0f};
                rect.sizeDelta = {80.0f, 80.0f};
                rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.5f};
                // Presses go through to the slot's pet button.
                for (auto* graphic : made->GetComponentsInChildren<eng::ui::Image>(true))
                    graphic->raycastTarget = false;
                PetIcon = eng::Ref<PetIconControl>(made->GetComponent<PetIconControl>());
            }
        }
        if (PetIcon) {
            PetIcon->gameObject().SetActive(true);
            PetIcon->SetData(pet->ItemStaticData());
        }
        SetSelectPet(false);
        return;
    }
    for (const auto& object : NoPetObjs)
        SlotShow(object, true);
    // Hidden and not destroyed, so the next pet can use the same icon.
    if (PetIcon) PetIcon->gameObject().SetActive(false);
    SetSelectPet(false);
}

void EnterSceneSelectRolePetControl::SetDropBonus(const std::string& inRoleID,
                                                  std::shared_ptr<SceneStaticData> inSceneStaticData) {
    const auto hundred = inSceneStaticData ? inSceneStaticData->ActivityBouns100List() : std::nullopt;
    // The scene counts only when its 100 percent list has entries; otherwise both marks are hidden
    // and the 200 list is not looked at.
    if (inSceneStaticData && hundred && !hundred->empty()) {
        _NowSceneStaticData = inSceneStaticData;
        // Both marks go off first, so one left by the previous role cannot stay beside the new
        // one.
        SlotShow(BonusOneHundredPercent, false);
        SlotShow(BonusTwoHundredPercent, false);
        // The 200 list is asked first, so a role in both lists shows only the 200 mark.
        if (SlotListHas(inSceneStaticData->ActivityBouns200List(), inRoleID))
            SlotShow(BonusTwoHundredPercent, true);
        else if (SlotListHas(hundred, inRoleID))
            SlotShow(BonusOneHundredPercent, true);
        return;
    }
    SlotShow(BonusOneHundredPercent, false);
    SlotShow(BonusTwoHundredPercent, false);
}

// Uses the same field list as the declaration in the class, so a bound field is added or removed
// in that one macro.
ENG_RECORD_DEFINE(EnterSceneSelectRolePetControl, ENG_LISTED_FIELDS(GC_ENTER_SCENE_SELECT_ROLE_PET_CONTROL_FIELDS))

} // namespace Game
