#pragma once

#include <string>
#include <vector>

#include "core/ui/PanelKit.h"

namespace Game {

class RankData;

// A leaderboard row widget: the row's name, rank, value, second value, head picture and frame, and a crown for
// ranks 1 up to the number of crown pictures (hidden otherwise). Its name text and crown can be changed afterwards.
class RankItemUI : public eng::Component {
public:
#define GC_RANK_ITEM_UI_FIELDS(F)                                                                                      \
    F(eng::Ref<eng::ui::Text>, Name, Rank, Value, SecendValue)                                                         \
    F(eng::Ref<eng::ui::Image>, HeadPic, HeadFrame, Crown)
    ENG_DECLARE_FIELDS(GC_RANK_ITEM_UI_FIELDS)
    std::vector<std::string> CrownSprites;

    void SetRankData(const Game::RankData& data);

    std::string_view TypeName() const override {
        return "RankItemUI";
    }
    bool WantsUpdate() const override {
        return false;
    }
    void Awake() override;
};
ENG_RECORD_DECLARE(RankItemUI)
ENG_REGISTER_COMPONENT(RankItemUI)

} // namespace Game
