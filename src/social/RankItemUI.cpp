/*
 * Copies a ranking row into the widgets and keeps that copy, so that a later press can open the
 * matching player card. Awake must have bound the widget references before SetRankData can show
 * anything.
 */
#include "social/RankItemUI.h"

#include "engine/assets/BindByPath.h"
#include "engine/ui/Listen.h"
#include "social/PlayerCardPanel.h"

namespace Game {

ENG_RECORD_DEFINE(RankItemUI, ENG_FIELD(CrownSprites), ENG_LISTED_FIELDS(GC_RANK_ITEM_UI_FIELDS))

void RankItemUI::Awake() {
    eng::BindByPath(*this);
    eng::GameObject* target = &gameObject();
    // With no button here and no child of that name, the press is listened for on this object
    // itself.
    if (!target->GetComponent<eng::ui::Button>())
        if (eng::GameObject* child = target->FindChild("Button")) target = child;
    eng::ui::Listen(target, *this, &RankItemUI::OnClick);
}

void RankItemUI::OnClick() {
    if (!IsShowPlayerCard || rankData_.Name.empty()) return;
    PlayerCardPanel::ShowPanel(rankData_.Name, rankData_.RoleIDs, nullptr);
}

void RankItemUI::SetRankData(const Game::RankData& data) {
    rankData_ = data;
    if (Name) Name->text = data.Name;
    if (Rank) Rank->text = std::to_string(data.Rank);
    if (Value) Value->text = std::to_string(data.Value);
    if (SecendValue) SecendValue->text = data.SecendValue;
    if (HeadPic) HeadPic->sprite = data.Icon;
    if (HeadFrame) HeadFrame->sprite = data.Frame;
    if (eng::ui::Image* crown = Crown.Get()) {
        // Ranks count from 1 and sprites from 0: with three sprites, rank 3 takes index 2, while
        // ranks 0 and 4 hide the crown. The test also guards the index below.
        const bool crowned = data.Rank >= 1 && data.Rank <= static_cast<int>(CrownSprites.size());
        crown->gameObject().SetActive(crowned);
        if (crowned) crown->sprite = CrownSprites[static_cast<std::size_t>(data.Rank - 1)];
    }
}

} // namespace Game
