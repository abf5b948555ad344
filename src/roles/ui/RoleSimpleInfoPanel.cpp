/*
 * Shows a short summary of one role: element icon, title, name, stars and a strip of starting
 * skills. The panel remembers just the role's id and looks up the static row or the owned role
 * when it needs them. SetData settles which id to show, then updates the character viewer, the
 * skill strip and the labels. The strip is bound once and calls back into FillSkill for each cell,
 * reading the skill list and click handler that SetData stored beforehand.
 */
#include "roles/ui/RoleSimpleInfoPanel.h"

#include "account/data/AccountData.h"
#include "character/data/CharacterClassRefrenceStaticData.h"
#include "character/data/CharacterStaticData.h"
#include "character/data/RoleData.h"
#include "core/ClientServices.h"
#include "core/EngineHelper.h"
#include "core/MiscSetting.h"
#include "core/model/GameControl.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/Panel.h"
#include "core/widgets/IconAsyncControl.h"
#include "presentation/LobbyCharacterControl.h"
#include "roles/ui/skills/SimpleSkillIconControl.h"

namespace Game {

namespace {

// May be null when no account record is held, so callers check it.
AccountData* HeldAccountData() {
    return ModelAccess<RoleSimpleInfoPanel>::AccountRecord();
}

} // namespace

// Looked up afresh on each call, so no pointer to an old role is kept; null when no id is set or
// there is no account.
std::shared_ptr<RoleData> RoleSimpleInfoPanel::RoleData() const {
    const AccountData* account = HeldAccountData();
    return account && !RoleID.empty() ? account->GetRoleDataByID(RoleID) : nullptr;
}

// Stores the id without redrawing. A later SetData with an empty id then shows this role; a null
// role leaves the old id in place.
void RoleSimpleInfoPanel::SetRoleData(const std::shared_ptr<Game::RoleData>& inRole) {
    if (inRole) RoleID = inRole->StaticID;
}

void RoleSimpleInfoPanel::PrepareStrip() {
    if (stripReady_) return;
    stripReady_ = true;
    // The cell callback holds a checked reference, so a cell filled after the panel is gone does
    // nothing.
    panel_detail::PrepareList(SkillList.Get(), SkillCell.Get(),
                              [self = eng::Ref<RoleSimpleInfoPanel>(this)](eng::GameObject& cell, int index) {
                                  if (RoleSimpleInfoPanel* panel = self.Get()) panel->FillSkill(cell, index);
                              });
}

void RoleSimpleInfoPanel::SetData(const std::string& inRoleID, std::function<void(SimpleSkillIconControl*)> inClick,
                                  bool isUseOwned) {
    PrepareStrip();
    onSkillClick_ = std::move(inClick);
    // A given id wins, then the id already held, and only when both are empty the first role of
    // the account.
    if (inRoleID.empty() && RoleID.empty()) {
        const AccountData* account = HeldAccountData();
        const auto ids = account ? account->RoleIDs() : std::vector<std::string>{};
        if (!ids.empty()) RoleID = ids.front();
    } else if (!inRoleID.empty()) {
        RoleID = inRoleID;
    }
    // On an inactive panel the id and the click handler are kept but nothing is drawn, so SetData
    // has to be called again once it is active.
    if (!gameObject().activeInHierarchy()) return;
    const auto row = CharacterStaticData::GetStaticData(RoleID);
    // An id without a static row leaves the display as it was.
    if (!row) return;

    LobbyLinks& lobby = ClientServices::Current().Get<LobbyLinks>();
    if (lobby.ViewersUp()) {
        lobby.InitViewers();
        if (LobbyCharacterControl* viewer = lobby.RoleViewer())
            viewer->ChangeCharacter(row, LobbyCharacterControl::ECameraMode::RoleSelect, "");
    }

    // Filled before the refill, since FillSkill checks and reads its index against this list.
    DefaultSkillList = row->GetCreateRoleAutoLearnSkillList();
    if (eng::ui::RecyclingList* list = SkillList.Get()) {
        list->SetTotalCount(static_cast<int>(DefaultSkillList.size()));
        list->RefillCells(0);
    }

    IconAsyncControl::LoadIcon(MiscSetting::Instance().GetElementIcon(row->Element), ElementIcon_Simple.Get());
    EngineHelper::SetTextValue(Title_Simple.Get(), row->CHAR_TITLE());
    EngineHelper::SetTextValue(Name_Simple.Get(), row->CHAR_NAME());

    if (IconStarControl* stars = IconStarControl_Simple.Get()) {
        // Stars come from the owned role's present class if asked for and the role is owned,
        // otherwise from the character's initial class. Without a class row zero stars are shown;
        // the limit comes from the character row in both cases.
        const auto owned = isUseOwned ? RoleData() : nullptr;
        const auto classRow = owned ? owned->CharacterClassRefrenceStaticData()
                                    : CharacterClassRefrenceStaticData::GetStaticData(RoleID, row->InitialClass);
        stars->SetData(classRow ? classRow->NowStars : 0, row->StarLimit);
    }
}

void RoleSimpleInfoPanel::FillSkill(eng::GameObject& cell, int index) {
    if (index < 0 || index >= static_cast<int>(DefaultSkillList.size())) return;
    // The icon may sit on the cell itself or on a child of it; a cell with neither is left alone.
    SimpleSkillIconControl* icon = cell.GetComponent<SimpleSkillIconControl>();
    if (!icon) icon = cell.GetComponentInChildren<SimpleSkillIconControl>();
    if (!icon) return;
    icon->SetData(DefaultSkillList[static_cast<std::size_t>(index)]);
    // Assigned on each fill, so reused cells take the latest handler, including an empty one.
    icon->onClick = onSkillClick_;
}

ENG_RECORD_DEFINE(RoleSimpleInfoPanel, ENG_FIELD(ElementIcon_Simple), ENG_FIELD(Title_Simple), ENG_FIELD(Name_Simple),
                  ENG_FIELD(IconStarControl_Simple), ENG_FIELD(SkillList), ENG_FIELD(SkillCell))

} // namespace Game
