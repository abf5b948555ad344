/*
 * Lets the player put a guild icon together from three sprites and returns their names through a
 * callback. Waking starts one load for each configured name; OnSpriteLoaded counts the answers per
 * list and refreshes the grid once none is outstanding. The current tab decides which list
 * RefreshPanel counts and DisplayItem draws from. Taps and the random button write to the three
 * preview images, which are the only store of the choice: OnConfirm reads the names straight from
 * them.
 */
#include "guilds/ui/GuildIconSelectPanel.h"

#include <utility>

#include "content/FileSystem.h"
#include "content/SpriteAsset.h"
#include "core/MathHelper.h"
#include "engine/ui/ToggleGroup.h"
#include "guilds/ui/GuildIconItem.h"

namespace Game {

ENG_RECORD_DEFINE(GuildIconSelectPanel, ENG_LISTED_FIELDS(GC_GUILD_ICON_SELECT_PANEL_FIELDS))

namespace {

// A toggle joins the toggle group on its parent object, when there is one.
void JoinParentGroup(const eng::Ref<eng::ui::Toggle>& toggle) {
    eng::GameObject* parent = toggle ? toggle->gameObject().parent() : nullptr;
    if (auto* group = parent ? parent->GetComponent<eng::ui::ToggleGroup>() : nullptr) toggle->SetGroup(group);
}

std::string IconSpriteName(const eng::Ref<eng::ui::Image>& image) {
    return image ? image->sprite : std::string();
}

void Put(const eng::Ref<eng::ui::Image>& image, const std::string& sprite) {
    if (image) image->sprite = sprite;
}

} // namespace

void GuildIconSelectPanel::OnAwake() {
    JoinParentGroup(TabSign);
    JoinParentGroup(TabFrame);
    JoinParentGroup(TabColor);
    ListCells(IconList.Get(), GuildIconItem.Get(),
              IconList && IconList->fill ? nullptr : &GuildIconSelectPanel::DisplayItem);
    Listen(TabSign, &GuildIconSelectPanel::OnTabSign);
    Listen(TabFrame, &GuildIconSelectPanel::OnTabFrame);
    Listen(TabColor, &GuildIconSelectPanel::OnTabColor);
    Listen(ConfirmButton, &GuildIconSelectPanel::OnConfirm);
    Listen(RandomButton, &GuildIconSelectPanel::RandomIcon);
    // The cells and listeners are set up before the loads, because answers can arrive during these
    // calls and the last one refreshes the list.
    LoadSprites(IconSignNames, TabType::Sign);
    LoadSprites(IconFrameNames, TabType::Frame);
    LoadSprites(IconBGNames, TabType::Color);
    // Draws the list as it stands now, which may be empty; the last load answer draws it again.
    RefreshPanel();
}

GuildIconSelectPanel::SpriteList& GuildIconSelectPanel::ListOf(TabType inTab) {
    switch (inTab) {
    case TabType::Frame:
        return FrameList;
    case TabType::Color:
        return ColorList;
    // Sign leaves the switch for the return below, which also gives every path out of the function
    // a valid list.
    case TabType::Sign:
        break;
    }
    return SignList;
}

void GuildIconSelectPanel::StartSelect(SelectCallback inCallback) {
    gameObject().SetActive(true);
    Callback = std::move(inCallback);
}

void GuildIconSelectPanel::OnConfirm() {
    if (Callback) Callback(IconSpriteName(Icon_Sign), IconSpriteName(Icon_Frame), IconSpriteName(Icon_Color));
    Hide();
}

void GuildIconSelectPanel::OnTab(TabType inTab, bool isOn) {
    // Changing tabs can raise one event for the tab switched off and another for the tab switched
    // on; acting only on the second refreshes the list once.
    if (!isOn) return;
    _TabType = inTab;
    RefreshPanel();
}

void GuildIconSelectPanel::OnTabSign(bool isOn) {
    OnTab(TabType::Sign, isOn);
}

void GuildIconSelectPanel::OnTabFrame(bool isOn) {
    OnTab(TabType::Frame, isOn);
}

void GuildIconSelectPanel::OnTabColor(bool isOn) {
    OnTab(TabType::Color, isOn);
}

void GuildIconSelectPanel::OnSelect(Game::GuildIconItem& inCell) {
    _SelectingIcon = eng::Ref<Game::GuildIconItem>(&inCell);
    inCell.OnSelect();
    // The cells are refilled directly, since RefreshPanel would clear _SelectingIcon, which
    // DisplayItem needs to decide the marks.
    if (IconList) IconList->RefillCells(0);
    const std::string name = inCell.Sprite() ? inCell.Sprite()->name : std::string();
    if (name.empty()) return;
    // A name may carry more than one kind: each test stands on its own.
    if (name.find(SignMark) != std::string::npos) Put(Icon_Sign, name);
    if (name.find(FrameMark) != std::string::npos) Put(Icon_Frame, name);
    if (name.find(BGMark) != std::string::npos) Put(Icon_Color, name);
}

void GuildIconSelectPanel::RandomIcon() {
    _SelectingIcon = eng::Ref<Game::GuildIconItem>();
    // Each list is paired by pointer with the image it feeds, so no list is copied and the result
    // lands in the panel's own preview.
    const std::pair<const SpriteList*, eng::Ref<eng::ui::Image>*> lists[] = {
        {&SignList, &Icon_Sign}, {&FrameList, &Icon_Frame}, {&ColorList, &Icon_Color}};
    for (const auto& [list, image] : lists) {
        // An empty list has no valid index to draw, so its image keeps its sprite.
        if (list->empty()) continue;
        // The index must stay below the size, so this relies on the upper bound being exclusive:
        // for 5 sprites the range is 0 to 5 and the index 0 to 4.
        const auto& sprite =
            (*list)[static_cast<std::size_t>(MathHelper::RandomInt(0, static_cast<int>(list->size())))];
        if (sprite) Put(*image, sprite->name);
    }
}

void GuildIconSelectPanel::RefreshPanel() {
    // Cleared before the refill, so that DisplayItem does not carry a mark over from the list
    // shown before.
    _SelectingIcon = eng::Ref<Game::GuildIconItem>();
    if (!IconList) return;
    IconList->SetTotalCount(static_cast<int>(ListOf(_TabType).size()));
    IconList->RefillCells(0);
}

void GuildIconSelectPanel::DisplayItem(eng::GameObject& inCell, int index) {
    auto* cell = inCell.GetComponent<Game::GuildIconItem>();
    const SpriteList& list = ListOf(_TabType);
    if (!cell || index < 0 || index >= static_cast<int>(list.size())) return;
    const auto& sprite = list[static_cast<std::size_t>(index)];
    cell->SetData(sprite);
    cell->OnClick = Bind(&GuildIconSelectPanel::OnSelect);
    const Game::GuildIconItem* chosen = _SelectingIcon.Get();
    const bool marked = chosen && chosen->Sprite() && sprite && chosen->Sprite()->name == sprite->name;
    // Written for every filled cell, on or off, because a reused cell may still show a mark.
    if (cell->Select) cell->Select->gameObject().SetActive(marked);
}

void GuildIconSelectPanel::LoadSprites(const std::vector<std::string>& inNames, TabType inList) {
    const auto slot = static_cast<std::size_t>(inList);
    ListOf(inList).clear();
    // Each load carries the generation it was started under. If a reload raises it from 1 to 2, a
    // late answer marked 1 is dropped and neither counted nor added to the new list.
    const int generation = ++_Generation[slot];
    // Both counters are set before the loop because answers may come while it runs. With 5 asked
    // for from the start, the list cannot pass for complete after the second answer.
    _Asked[slot] = static_cast<int>(inNames.size());
    _Answered[slot] = 0;
    FileSystem* loader = FileSystem::Instance();
    for (const auto& name : inNames) {
        // Without a loader each name is answered at once with no sprite, so the counts still come
        // out even and the refresh is not held up.
        if (!loader) {
            OnSpriteLoaded(inList, generation, nullptr);
            continue;
        }
        loader->LoadSpriteAsync(IconPath + name, Bind(&GuildIconSelectPanel::OnSpriteLoaded, inList, generation));
    }
}

void GuildIconSelectPanel::OnSpriteLoaded(TabType inList, int inGeneration,
                                          std::shared_ptr<const SpriteAsset> inSprite) {
    const auto slot = static_cast<std::size_t>(inList);
    if (inGeneration != _Generation[slot]) return;
    ++_Answered[slot];
    if (inSprite) ListOf(inList).push_back(std::move(inSprite));
    // The list is refreshed when the last of every load has answered, also when some found nothing.
    if (AllLoadsAnswered()) RefreshPanel();
}

bool GuildIconSelectPanel::AllLoadsAnswered() const {
    // All three lists must be complete: 4 of 4, 2 of 3 and 0 of 0 is false until the third frame
    // answers. A list without names never holds up the result.
    for (std::size_t i = 0; i < 3; ++i)
        if (_Answered[i] < _Asked[i]) return false;
    return true;
}

} // namespace Game
