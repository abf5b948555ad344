/*
 * Fills a stage card in two steps: SetSceneInfo stores the stage, the opponent and the index and
 * writes the texts and marks, then DisplayRoles works from those stored fields. Progress and enemy
 * HP come from the run held by the expedition manager. The run is looked up on each call and not
 * kept in the card, so a redraw follows the manager's present run.
 */
#include "challenges/ui/widgets/ExpeditionSceneUI.h"

#include <string>
#include <utility>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "challenges/ChallengeScreenParts.h"
#include "challenges/ExpeditionManager.h"
#include "challenges/data/ExpeditionData.h"
#include "challenges/ui/widgets/ExpeditionRoleUI.h"
#include "character/data/RoleData.h"
#include "core/model/GameControl.h"
#include "core/widgets/RewardUIItem.h"
#include "items/ItemIconControl.h"
#include "progression/data/SceneStaticData.h"
#include "social/data/HeadPicStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(ExpeditionSceneUI, ENG_FIELD(RoleUIs), ENG_LISTED_FIELDS(GC_EXPEDITION_SCENE_UI_FIELDS))

namespace {

// The run held by the expedition manager, or none.
std::shared_ptr<ExpeditionData> HeldRun() {
    // A gap anywhere in this chain gives null, the same answer as having no run, so callers need
    // one test only.
    GameControl* control = GameControl::Existing();
    const AccountManager* accounts = control ? control->AccountManager.get() : nullptr;
    return accounts && accounts->ExpeditionManager ? accounts->ExpeditionManager->ExpeditionData : nullptr;
}

} // namespace

void ExpeditionSceneUI::SetSceneInfo(std::shared_ptr<Game::SceneStaticData> inScene,
                                     std::shared_ptr<Game::AccountData> inAccount, int inLevel) {
    SceneStaticData = std::move(inScene);
    AccountData = std::move(inAccount);
    Level = inLevel;
    // The stage name and reward are written before the opponent check, so a masked card shows them
    // too.
    SetText(SceneName, SceneStaticData ? SceneStaticData->SceneName() : std::string());
    if (RewardUIItem) RewardUIItem->SetData(SceneStaticData ? SceneStaticData->DropID : std::string());
    if (!AccountData) {
        SetText(AccountName, "????");
        if (LeaderIcon) ItemIconControl::GetIconSrpite(UnknownHead, LeaderIcon.Get());
        SetText(LevelText, "?");
        SetText(FightPoint, "????");
        if (Clear) Clear->SetActive(false);
        if (Mask) Mask->SetActive(true);
        return;
    }
    const auto run = HeldRun();
    // Without a run the current stage counts as 0. With the run at 3, cards 0 to 2 show the won
    // mark, card 3 can be entered, and card 4 has neither.
    const int current = run ? run->Info->Level : 0;
    if (Clear) Clear->SetActive(Level < current);
    if (EnterButton) EnterButton->interactable = Level == current;
    const auto& info = AccountData->Info;
    // When no head picture row is found the icon keeps its previous picture.
    if (LeaderIcon)
        if (const auto head = HeadPicStaticData::GetStaticData(info ? info->HeadPic : std::string()))
            ItemIconControl::GetIconSrpite(head->IconFullName(), LeaderIcon.Get());
    SetText(LevelText, info ? std::to_string(info->Level) : std::string());
    SetText(FightPoint, info ? std::to_string(info->FightValue) : std::string());
    SetText(AccountName, info ? info->Name : std::string());
    if (Mask) Mask->SetActive(false);
    DisplayRoles();
}

void ExpeditionSceneUI::DisplayRoles() {
    // The first widget stands for the whole row: if it is unset nothing is drawn, while a later
    // unset one is just skipped.
    if (RoleUIs.empty() || !RoleUIs.front()) return;
    const auto run = HeldRun();
    // Null roles are dropped here so that they take no widget. With five roles and three widgets
    // the last two roles are not shown; with two roles the third widget gets the empty slot.
    std::vector<std::shared_ptr<RoleData>> roles;
    if (AccountData)
        for (const auto& [id, role] : AccountData->RoleMap)
            if (role) roles.push_back(role);
    for (std::size_t k = 0; k < RoleUIs.size(); ++k) {
        ExpeditionRoleUI* widget = RoleUIs[k].Get();
        if (!widget) continue;
        widget->gameObject().SetActive(true);
        if (k < roles.size()) {
            // Without a run every role is drawn at full HP. The rate is looked up by the role's
            // StaticID together with the card's Level, so Level has to be set before this runs.
            const float rate = run ? run->Info->GetEnemyRoleHPRate(roles[k]->StaticID, Level) : 1.0f;
            widget->SetData(nullptr, rate, nullptr, roles[k]);
        } else {
            widget->SetNull();
        }
    }
}

} // namespace Game
