#pragma once

#include <string>
#include <vector>

#include "challenges/data/KingRankData.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game {

// A king ranking row: place, name, score, guild, king kills, deaths, the head picture and frame, and a crown for
// places 1 up to the number of crown pictures. Every view but the score may be absent. A press opens the row's
// player card.
class KingPlayerInfoUI final : public eng::Component {
public:
    static constexpr bool BindsByPath = true;

#define GC_KING_PLAYER_INFO_UI_FIELDS(F)                                                                               \
    F(eng::Ref<eng::ui::Text>, Rank, Name, Score, Guild, Kill, Dead)                                                   \
    F(eng::Ref<eng::ui::Image>, HeadPic, HeadFrame, Crown)
    ENG_DECLARE_FIELDS(GC_KING_PLAYER_INFO_UI_FIELDS)
    // One per crowned place, the first place's first.
    std::vector<std::string> CrownSprites;

    const KingRankData& KingScore() const {
        return _KingScore;
    }
    // Stores and draws the row.
    void SetKingScore(const KingRankData& inRow);
    // Opens the player card of the row's name with its roles.
    void OnClick();

    std::string_view TypeName() const override {
        return "KingPlayerInfoUI";
    }
    bool WantsUpdate() const override {
        return false;
    }
    void Awake() override;

private:
    KingRankData _KingScore;
};
ENG_RECORD_DECLARE(KingPlayerInfoUI)
ENG_REGISTER_COMPONENT(KingPlayerInfoUI)

} // namespace Game
