#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/ui/PanelKit.h"
#include "social/data/RankData.h"

namespace Game {

class RankDataList;

// A leaderboard row widget, also the ranking row of the challenge and guild screens: name, place, value and second
// value, the head picture and frame of a player or the icon of a guild, a crown for places 1 up to the number of
// crown pictures (hidden otherwise), the own-row mark and the value kind's symbol. Every view is optional. A press
// (its own button, or a child button named "Button") opens the row's player card when IsShowPlayerCard is set.
class RankItemUI : public eng::Component {
public:
    // Where the guild pictures lie: the icon text's '-'-separated fields name pictures under it.
    static constexpr const char* GuildIconPath = "Icon/Guild/";

#define GC_RANK_ITEM_UI_FIELDS(F)                                                                                      \
    F(eng::Ref<eng::ui::Text>, Name, Rank, Value, SecendValue)                                                         \
    F(eng::Ref<eng::ui::Image>, HeadPic, HeadFrame, Crown, IsPlayer, GuildIcon, GuildFrame, GuildBg, ValueBar,         \
      TypeSprite)
    ENG_DECLARE_FIELDS(GC_RANK_ITEM_UI_FIELDS)
    // One per crowned place, the first place's first.
    std::vector<std::string> CrownSprites;
    // The value kinds' symbols.
    std::vector<std::string> TypeSprites;
    // Player rankings set it: a press opens the row's player card.
    bool IsShowPlayerCard = false;

    // Draws the row: the own-row mark hidden, the texts, the head picture and frame, the crown.
    void SetRankData(const Game::RankData& data);
    const Game::RankData& RankData() const {
        return rankData_;
    }
    // The head picture and frame shown, the guild pictures hidden.
    void SetPlayerIcon();
    // The guild pictures shown (drawn from the row's icon text), the head picture and frame hidden.
    void SetGuildIcon();
    // Shows the sprite of TypeSprites at the index (hidden when there is none).
    void ShowTypeSprite(int index);
    void ShowIsPlayer(bool shown);
    // The leaderboard cell filler's common part: the cell's row draws the list's row at the index, with the own-row
    // mark on the list's own row and the value kind's symbol. The row, or null for an index without one.
    static RankItemUI* ShowListRow(eng::GameObject& cell, const RankDataList* list, int index, int typeIndex);
    // With IsShowPlayerCard, opens the player card of the row's name with its role ids; otherwise nothing.
    void OnClick();

    // Draws a guild icon text "icon[-frame[-background]]": the icon picture (hidden when it is missing), the frame
    // and the background pictures when the text names them (hidden otherwise). Absent images are skipped.
    static void DisplayGuildIcon(const std::string& icon, eng::ui::Image* iconImage, eng::ui::Image* bgImage,
                                 eng::ui::Image* frameImage);
    // The same with the images found below `root` as "GuildIcon", "GuildBG" and "GuildFrame".
    static void DisplayGuildIcon(const std::string& icon, eng::GameObject* root);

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
