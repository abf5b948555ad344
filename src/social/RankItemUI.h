#pragma once

#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "social/RankData.h"

namespace Game {

// A leaderboard row widget: the row's name, rank, value, second value, head picture and frame, and a crown for
// ranks 1 up to the number of crown pictures (hidden otherwise). Its name text and crown can be changed afterwards.
// A press (its own button, or a child button named "Button") opens the row's player card when IsShowPlayerCard is
// set.
class RankItemUI : public eng::Component {
public:
#define GC_RANK_ITEM_UI_FIELDS(F)                                                                                      \
    F(eng::Ref<eng::ui::Text>, Name, Rank, Value, SecendValue)                                                         \
    F(eng::Ref<eng::ui::Image>, HeadPic, HeadFrame, Crown)
    ENG_DECLARE_FIELDS(GC_RANK_ITEM_UI_FIELDS)
    std::vector<std::string> CrownSprites;
    // Player rankings set it: a press opens the row's player card.
    bool IsShowPlayerCard = false;

    void SetRankData(const Game::RankData& data);
    const Game::RankData& RankData() const {
        return rankData_;
    }
    // With IsShowPlayerCard, opens the player card of the row's name with its role ids; otherwise nothing.
    void OnClick();

    std::string_view TypeName() const override {
        return "RankItemUI";
    }
    bool WantsUpdate() const override {
        return false;
    }
    void Awake() override;

private:
    Game::RankData rankData_;
};
ENG_RECORD_DECLARE(RankItemUI)
ENG_REGISTER_COMPONENT(RankItemUI)

} // namespace Game
