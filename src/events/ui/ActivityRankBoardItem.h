#pragma once

#include "activities/data/ActivityRankInfo.h"
#include "core/ui/PanelKit.h"

namespace Game {

// A row of the ranking board: place, head picture and frame, names and the value (general form, at most seven
// significant digits).
class ActivityRankBoardItem : public eng::Component {
public:
    static constexpr bool BindsByPath = true;

#define GC_ACTIVITY_RANK_BOARD_ITEM_FIELDS(F)                                                                          \
    F(eng::Ref<eng::ui::Text>, RankText, Name, GName, GoldNumText)                                                     \
    F(eng::Ref<eng::ui::Image>, HeadPic, HeadFrame)
    ENG_DECLARE_FIELDS(GC_ACTIVITY_RANK_BOARD_ITEM_FIELDS)

    void SetData(const ActivityRankInfo& inInfo);

    std::string_view TypeName() const override {
        return "ActivityRankBoardItem";
    }
    bool WantsUpdate() const override {
        return false;
    }
    void Awake() override;
};
ENG_RECORD_DECLARE(ActivityRankBoardItem)
ENG_REGISTER_COMPONENT(ActivityRankBoardItem)

} // namespace Game
