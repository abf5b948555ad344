/*
 * Fills one row of the ranking board. Awake binds the widget references by path, and SetData then
 * writes one entry into them, skipping each text that is not bound. Cells are reused, so SetData
 * overwrites what an earlier entry left.
 */
#include "events/ui/ActivityRankBoardItem.h"

#include <string>

#include "core/ClientServices.h"
#include "core/TextFormat.h"
#include "engine/assets/BindByPath.h"
#include "social/data/SocialLinks.h"

namespace Game {

void ActivityRankBoardItem::Awake() {
    eng::BindByPath(*this);
}

void ActivityRankBoardItem::SetData(const ActivityRankInfo& inInfo) {
    if (RankText) RankText->text = std::to_string(inInfo.Rank);
    // SocialLinks sets picture and frame together, from the values the entry carries.
    ClientServices::Current().Get<SocialLinks>().SetHeadIcon(inInfo.HeadPic, inInfo.HeadFrame, HeadPic.Get(),
                                                             HeadFrame.Get());
    if (Name) Name->text = inInfo.Name;
    if (GName) GName->text = inInfo.GName;
    if (GoldNumText) GoldNumText->text = TextFormat::GeneralFloat(inInfo.Value);
}

ENG_RECORD_DEFINE(ActivityRankBoardItem, ENG_LISTED_FIELDS(GC_ACTIVITY_RANK_BOARD_ITEM_FIELDS))

} // namespace Game
