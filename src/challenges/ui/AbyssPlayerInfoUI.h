#pragma once

#include <memory>

#include "social/AccountSubInfoUI.h"

namespace Game {

class AbyssPlayerData;

// One ranked player of the abyss page: the account summary, the rank, the layer move the rank means for next week
// (up, down or the same, by MiscSetting::RankUpDown) and the last scene passed with the time since the week began
// (empty when nothing was passed). A click opens the player's card.
class AbyssPlayerInfoUI final : public AccountSubInfoUI {
public:
    // Awake binds the unset reference fields by name.
    static constexpr bool BindsByPath = true;
#define GC_ABYSS_PLAYER_INFO_UI_FIELDS(F)                                                                              \
    F(eng::Ref<eng::ui::Text>, LastLevelInfo, Rank)                                                                    \
    F(eng::Ref<eng::ui::Image>, UpDownIcon)                                                                            \
    F(eng::Ref<eng::ui::Button>, Button)
    ENG_DECLARE_FIELDS(GC_ABYSS_PLAYER_INFO_UI_FIELDS)

    const std::shared_ptr<Game::AbyssPlayerData>& AbyssPlayerData() const {
        return _AbyssPlayerData;
    }
    void SetAbyssPlayerData(std::shared_ptr<Game::AbyssPlayerData> inData, int inRank);
    // The sprite index of the move: 0 up, 1 down, 2 the same layer.
    static int UpDownIndex(const Game::AbyssPlayerData& inData, int inRank);
    void OnClick();

    std::string_view TypeName() const override {
        return "AbyssPlayerInfoUI";
    }
    void Awake() override;

private:
    std::shared_ptr<Game::AbyssPlayerData> _AbyssPlayerData;
};
ENG_RECORD_DECLARE_DERIVED(AbyssPlayerInfoUI, AccountSubInfoUI)
ENG_REGISTER_COMPONENT(AbyssPlayerInfoUI)

} // namespace Game
