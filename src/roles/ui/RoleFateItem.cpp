/*
 * Fills one cell of the fate list. SetData asks IsPartnerShown first and sets the cover by the
 * answer; only a shown fate goes on to the picture, texts and stars, and last to the account's
 * record of the partner, from which IsLocked decides the lock. Both tests are static and keep no
 * state.
 */
#include "roles/ui/RoleFateItem.h"

#include "account/data/AccountData.h"
#include "character/data/CharacterFateStaticData.h"
#include "character/data/CharacterStaticData.h"
#include "character/data/RoleData.h"
#include "content/LocalizationText.h"
#include "core/VersionControlManager.h"
#include "core/model/GameControl.h"
#include "core/ui/Panel.h"
#include "engine/assets/BindByPath.h"
#include "items/ItemIconControl.h"

namespace Game {

void RoleFateItem::Awake() {
    eng::BindByPath(*this);
}

bool RoleFateItem::IsLocked(const RoleData* partner, const CharacterFateStaticData& fate) {
    if (!partner) return true;
    // Ownership is settled above, so a PartnerClass of 0 asks for nothing more. With PartnerClass
    // 3, a partner of class 2 is locked and one of class 3 is open.
    return fate.PartnerClass != 0 && partner->Class < fate.PartnerClass;
}

bool RoleFateItem::IsPartnerShown(const CharacterFateStaticData& fate) {
    const auto partner = CharacterStaticData::GetStaticData(fate.PartnerID);
    if (!partner) return false;
    // The manager is asked for only once an account record exists. Without one the pointer stays
    // null and the partner counts as not shown.
    const VersionControlManager* switches = ModelAccess<RoleFateItem>::AccountRecord()
                                                ? ModelAccess<RoleFateItem>::Manager<VersionControlManager>()
                                                : nullptr;
    return switches && switches->IsVersionActive(partner->VersionControl);
}

void RoleFateItem::SetData(const std::shared_ptr<CharacterFateStaticData>& inFate) {
    const bool shown = inFate && IsPartnerShown(*inFate);
    if (InvisibleObject) InvisibleObject->SetActive(!shown);
    // A cell that showed another fate before keeps its old contents here; only the cover changes.
    if (!shown) return;
    ItemIconControl::GetIconSrpite(inFate->Icon, Icon.Get());
    if (Title) Title->text = LocalizationText::Get(inFate->Name);
    if (Info) Info->text = LocalizationText::Get(inFate->Description);
    const auto partnerRow = CharacterStaticData::GetStaticData(inFate->PartnerID);
    // Stars run one ahead of the class: PartnerClass 0 gives 1 star, PartnerClass 2 gives 3.
    if (IconStarControl) IconStarControl->SetData(inFate->PartnerClass + 1, partnerRow ? partnerRow->StarLimit : 0);
    GameControl* control = GameControl::Existing();
    // No game control or no account leaves the partner null, which IsLocked treats as not owned.
    const auto account = control ? control->AccountData() : nullptr;
    const auto partner = account ? account->GetRoleDataByID(inFate->PartnerID) : nullptr;
    if (LockObject) LockObject->SetActive(IsLocked(partner.get(), *inFate));
}

ENG_RECORD_DEFINE(RoleFateItem, ENG_FIELD(Icon), ENG_FIELD(Title), ENG_FIELD(Info), ENG_FIELD(IconStarControl),
                  ENG_FIELD(LockObject), ENG_FIELD(InvisibleObject))

} // namespace Game
