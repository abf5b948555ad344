/*
 * Fills one ranking row from a rank entry and opens the player card when the row is clicked.
 * ShowListRow does the whole fill for a list cell: it checks the index, copies the entry into the
 * row, then sets the own-player mark and the type picture. A caller chooses between head and guild
 * pictures with SetPlayerIcon or SetGuildIcon. Guild pictures come from a dash-separated string
 * whose parts are loaded one by one.
 */
#include "social/ui/widgets/RankItemUI.h"

#include <cstddef>
#include <optional>

#include "core/ClientServices.h"
#include "core/EngineHelper.h"
#include "core/widgets/WidgetServices.h"
#include "engine/assets/BindByPath.h"
#include "engine/ui/Listen.h"
#include "social/AccountSubInfoUI.h"
#include "social/RankDataList.h"
#include "social/data/Screens.h"

namespace Game {

ENG_RECORD_DEFINE(RankItemUI, ENG_FIELD(CrownSprites), ENG_FIELD(TypeSprites), ENG_FIELD(IsShowPlayerCard),
                  ENG_LISTED_FIELDS(GC_RANK_ITEM_UI_FIELDS))

namespace {

// Null images are skipped, so a row template may leave out any of its pictures.
void Show(eng::ui::Image* image, bool shown) {
    if (image) image->gameObject().SetActive(shown);
}

// Splits at each dash and keeps empty parts: "3-12-7" gives "3", "12" and "7". Text without a
// dash, even empty text, gives one part, so the result always has a first element.
std::vector<std::string> Fields(const std::string& text) {
    std::vector<std::string> fields;
    std::size_t at = 0;
    while (true) {
        const std::size_t dash = text.find('-', at);
        fields.push_back(text.substr(at, dash == std::string::npos ? std::string::npos : dash - at));
        if (dash == std::string::npos) return fields;
        at = dash + 1;
    }
}

// Loads the picture into the image while it exists; a missing picture hides the image when `hideMissing` is set.
void LoadInto(eng::ui::Image* image, const std::string& path, bool hideMissing) {
    if (!image) return;
    // Switched on before the load, since an earlier missing picture or shorter icon string may
    // have hidden it.
    image->gameObject().SetActive(true);
    eng::Ref<eng::ui::Image> target(image);
    ClientServices::Current().Get<SpriteLoader>().Load(path, [target, hideMissing](std::optional<std::string> sprite) {
        eng::ui::Image* shown = target.Get();
        if (!shown) return;
        if (sprite)
            shown->sprite = *sprite;
        else if (hideMissing)
            shown->gameObject().SetActive(false);
    });
}

} // namespace

void RankItemUI::Awake() {
    eng::BindByPath(*this);
    // The click goes to the row itself if it has a Button, else to its child named "Button", else
    // still to the row.
    eng::GameObject* target = &gameObject();
    if (!target->GetComponent<eng::ui::Button>())
        if (eng::GameObject* child = target->FindChild("Button")) target = child;
    eng::ui::Listen(target, *this, &RankItemUI::OnClick);
}

void RankItemUI::OnClick() {
    // A row that has not been filled has an empty name and opens nothing.
    if (!IsShowPlayerCard || rankData_.Name.empty()) return;
    OpenScreen(PlayerCardScreen, {.name = rankData_.Name, .roles = rankData_.RoleIDs});
}

void RankItemUI::SetRankData(const Game::RankData& data) {
    // The copy serves later calls: OnClick reads the name and roles, SetGuildIcon the icon.
    rankData_ = data;
    Show(IsPlayer.Get(), false);
    if (Name) Name->text = data.Name;
    if (Rank) Rank->text = std::to_string(data.Rank);
    if (Value) Value->text = std::to_string(data.Value);
    if (SecendValue) SecendValue->text = data.SecendValue;
    if (HeadPic || HeadFrame) AccountSubInfoUI::SetHeadIcon(data.Icon, data.Frame, HeadPic.Get(), HeadFrame.Get());
    if (eng::ui::Image* crown = Crown.Get()) {
        // Ranks count from 1 and sprites from 0: with three sprites, rank 3 uses index 2 and rank
        // 4 hides the crown.
        const bool crowned = data.Rank >= 1 && data.Rank <= static_cast<int>(CrownSprites.size());
        crown->gameObject().SetActive(crowned);
        if (crowned) crown->sprite = CrownSprites[static_cast<std::size_t>(data.Rank - 1)];
    }
}

// Only switches visibility; the head pictures themselves were set by SetRankData.
void RankItemUI::SetPlayerIcon() {
    Show(HeadPic.Get(), true);
    Show(HeadFrame.Get(), true);
    Show(GuildIcon.Get(), false);
    Show(GuildFrame.Get(), false);
    Show(GuildBg.Get(), false);
}

// Call it after SetRankData, because the icon string is read from the stored entry.
void RankItemUI::SetGuildIcon() {
    Show(HeadPic.Get(), false);
    Show(HeadFrame.Get(), false);
    Show(GuildIcon.Get(), true);
    Show(GuildFrame.Get(), true);
    Show(GuildBg.Get(), true);
    DisplayGuildIcon(rankData_.Icon, GuildIcon.Get(), GuildBg.Get(), GuildFrame.Get());
}

void RankItemUI::ShowTypeSprite(int index) {
    eng::ui::Image* image = TypeSprite.Get();
    if (!image) return;
    // An index outside the list, such as -1, hides the picture.
    const bool known = index >= 0 && index < static_cast<int>(TypeSprites.size());
    image->gameObject().SetActive(known);
    if (known) image->sprite = TypeSprites[static_cast<std::size_t>(index)];
}

RankItemUI* RankItemUI::ShowListRow(eng::GameObject& cell, const RankDataList* list, int index, int typeIndex) {
    if (!list || index < 0 || index >= static_cast<int>(list->Ranks.size())) return nullptr;
    RankItemUI* row = cell.GetComponent<RankItemUI>();
    const auto& data = list->Ranks[static_cast<std::size_t>(index)];
    if (!row || !data) return nullptr;
    row->SetRankData(*data);
    // Must follow SetRankData, which hides the mark on every fill.
    row->ShowIsPlayer(data == list->PlayerData);
    row->ShowTypeSprite(typeIndex);
    return row;
}

void RankItemUI::ShowIsPlayer(bool shown) {
    Show(IsPlayer.Get(), shown);
}

// The string's order is icon, frame, background, unlike the parameters. "3-12" loads icon 3 and
// frame 12 and hides the background.
void RankItemUI::DisplayGuildIcon(const std::string& icon, eng::ui::Image* iconImage, eng::ui::Image* bgImage,
                                  eng::ui::Image* frameImage) {
    const std::vector<std::string> fields = Fields(icon);
    LoadInto(iconImage, GuildIconPath + fields[0], true);
    if (fields.size() >= 2)
        LoadInto(frameImage, GuildIconPath + fields[1], false);
    else
        Show(frameImage, false);
    if (fields.size() >= 3)
        LoadInto(bgImage, GuildIconPath + fields[2], false);
    else
        Show(bgImage, false);
}

void RankItemUI::DisplayGuildIcon(const std::string& icon, eng::GameObject* root) {
    DisplayGuildIcon(icon, EngineHelper::GetChildByName<eng::ui::Image>(root, "GuildIcon"),
                     EngineHelper::GetChildByName<eng::ui::Image>(root, "GuildBG"),
                     EngineHelper::GetChildByName<eng::ui::Image>(root, "GuildFrame"));
}

} // namespace Game
