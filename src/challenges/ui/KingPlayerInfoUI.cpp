/*
 * Draws one ranking row and keeps a copy of its data, so that a later press can open the player
 * card without the source record.
 */
#include "challenges/ui/KingPlayerInfoUI.h"

#include "engine/assets/BindByPath.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Listen.h"
#include "social/AccountSubInfoUI.h"
#include "social/data/Screens.h"

namespace Game {

ENG_RECORD_DEFINE(KingPlayerInfoUI, ENG_FIELD(CrownSprites), ENG_LISTED_FIELDS(GC_KING_PLAYER_INFO_UI_FIELDS))

void KingPlayerInfoUI::Awake() {
    eng::BindByPath(*this);
    // Only rows whose object has a button react to a press.
    if (gameObject().GetComponent<eng::ui::Button>()) eng::ui::Listen(&gameObject(), *this, &KingPlayerInfoUI::OnClick);
}

void KingPlayerInfoUI::OnClick() {
    // A row that was never filled, or has no name, opens nothing.
    if (_KingScore.Name.empty()) return;
    OpenScreen(PlayerCardScreen, {.name = _KingScore.Name, .roles = _KingScore.RoleIDs});
}

void KingPlayerInfoUI::SetKingScore(const KingRankData& inRow) {
    _KingScore = inRow;
    if (Name) Name->text = inRow.Name;
    if (Rank) Rank->text = std::to_string(inRow.Rank);
    if (Score) Score->text = std::to_string(inRow.Score);
    if (Kill) Kill->text = std::to_string(inRow.BossKill);
    if (Dead) Dead->text = std::to_string(inRow.Dead);
    if (Guild) Guild->text = inRow.Guild;
    if (HeadPic || HeadFrame)
        AccountSubInfoUI::SetHeadIcon(inRow.HeadPic, inRow.HeadFrame, HeadPic.Get(), HeadFrame.Get());
    if (eng::ui::Image* crown = Crown.Get()) {
        // Rank 1 uses sprite 0. With three sprites, ranks 1 to 3 are crowned, while 0 and 4 hide
        // the crown, which also clears it when a row is filled again.
        const bool crowned = inRow.Rank >= 1 && inRow.Rank <= static_cast<int>(CrownSprites.size());
        crown->gameObject().SetActive(crowned);
        if (crowned) crown->sprite = CrownSprites[static_cast<std::size_t>(inRow.Rank - 1)];
    }
}

} // namespace Game
