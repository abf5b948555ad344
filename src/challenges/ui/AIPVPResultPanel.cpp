/*
 * Fills the result page once, in Start, from the last fight the manager keeps. The win tags and
 * the result text follow the sign of the round difference, while the rows follow both orders and
 * the two sides' round lists. The reward popup is opened last, after the page is filled, and the
 * exit button goes back to the lobby. With no kept fight, Start changes nothing and opens no
 * popup.
 */
#include "challenges/ui/AIPVPResultPanel.h"

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "challenges/AIPVPManager.h"
#include "challenges/data/AIFightData.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/model/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "items/data/Screens.h"
#include "stage/StageEntry.h"

namespace Game {

ENG_RECORD_DEFINE(AIPVPResultPanel, ENG_FIELD(PlayerIcons), ENG_FIELD(PlayerLoseTags), ENG_FIELD(EnemyIcons),
                  ENG_FIELD(EnemyLoseTags), ENG_FIELD(RoleInfos), ENG_FIELD(CharacterIconSprites),
                  ENG_FIELD(NoCharacterSprite), ENG_LISTED_FIELDS(GC_AIPVP_RESULT_PANEL_FIELDS))

namespace {

// Gives null for an index outside the list as well as for an unset reference, so a list shorter
// than RowCount just has its missing rows skipped.
template <class T> T* At(const std::vector<eng::Ref<T>>& list, int k) {
    return k >= 0 && k < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(k)].Get() : nullptr;
}

void SetActive(eng::Component* part, bool on) {
    if (part) part->gameObject().SetActive(on);
}

} // namespace

void AIPVPResultPanel::ShowPanel(std::function<void(AIPVPResultPanel*)> inCallback) {
    CanvasControl* canvas = CanvasControl::Instance();
    if (!canvas) {
        if (inCallback) inCallback(nullptr);
        return;
    }
    canvas->GetPanelAsync<AIPVPResultPanel>(Name, [inCallback](AIPVPResultPanel* panel) {
        // Made active before the callback runs, so the caller receives a page that is already
        // switched on.
        if (panel) panel->gameObject().SetActive(true);
        if (inCallback) inCallback(panel);
    });
}

void AIPVPResultPanel::OnAwake() {
    Listen(ExitButton, &AIPVPResultPanel::OnExit);
}

void AIPVPResultPanel::Start() {
    GameControl* control = GameControl::Existing();
    AIPVPManager* manager = control && control->AccountManager ? control->AccountManager->AIPVPManager.get() : nullptr;
    const auto fight = manager ? manager->LastAIFightData : nullptr;
    if (!fight) return;
    const auto own = control->AccountData();
    if (PlayerName && own && own->Info) PlayerName->text = own->Info->Name;
    if (EnemyName && fight->Data && fight->Data->Info) EnemyName->text = fight->Data->Info->Name;
    if (PlayerWinTag) PlayerWinTag->SetActive(false);
    if (EnemyWinTag) EnemyWinTag->SetActive(false);

    // Both tags are off by now, so a draw shows neither. A difference of 2 gives the win text and
    // the player's tag, 0 the draw text, and -1 the lose text and the enemy's tag.
    const int diff = fight->IsPlayerWinDiff();
    const char* result =
        diff >= 1 ? "UI_Activity_AIPVPWin" : (diff < 0 ? "UI_Activity_AIPVPLose" : "UI_Activity_AIPVPDraw");
    if (diff >= 1 && PlayerWinTag) PlayerWinTag->SetActive(true);
    if (diff < 0 && EnemyWinTag) EnemyWinTag->SetActive(true);
    if (ResultText) ResultText->text = LocalizationText::Get(result);

    for (int k = 0; k < RowCount; ++k) {
        const int mine = fight->PlayerOrder.GetIndex(k);
        const int theirs = fight->EnemyOrder.GetIndex(k);
        eng::GameObject* row = At(RoleInfos, k);
        // -1 marks a place with no role. The row is hidden only when both sides have none: with
        // mine 3 and theirs -1 it stays, and the enemy icon becomes NoCharacterSprite because -1
        // fails the range check in icon.
        if (mine == -1 && theirs == -1) {
            if (row) row->SetActive(false);
            continue;
        }
        if (row) row->SetActive(true);
        const auto icon = [this](int id) {
            return id >= 0 && id < static_cast<int>(CharacterIconSprites.size())
                       ? CharacterIconSprites[static_cast<std::size_t>(id)]
                       : NoCharacterSprite;
        };
        if (eng::ui::Image* image = At(PlayerIcons, k)) image->sprite = icon(mine);
        if (eng::ui::Image* image = At(EnemyIcons, k)) image->sprite = icon(theirs);
        // Both sides start out marked as losers and the winner's tag is then taken off, so at most
        // one tag is cleared per row.
        SetActive(At(PlayerLoseTags, k), true);
        SetActive(At(EnemyLoseTags, k), true);
        // A round missing from a side's list is not won by that side; a drawn round keeps both tags.
        if (AIFightData::IsRoundWon(fight->PlayerInfos, k))
            SetActive(At(PlayerLoseTags, k), false);
        else if (AIFightData::IsRoundWon(fight->EnemyInfos, k))
            SetActive(At(EnemyLoseTags, k), false);
    }
    OpenScreen(RewardPopupScreen,
               {.title = LocalizationText::Get("UI_Activity_AIPVPGetReward"), .items = fight->Items, .merge = true});
}

void AIPVPResultPanel::OnExit() {
    ClientServices::Current().Get<StageEntry>().BackToLobby("", nullptr);
}

} // namespace Game
