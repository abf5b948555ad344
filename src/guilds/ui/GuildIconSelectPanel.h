#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"

namespace Game {

class GuildIconItem;
class SpriteAsset;

// The guild icon picker, a part of the guild panel: three tabs of sprites (sign, frame, background), a preview of
// the chosen three, a random choice and a confirm that hands the three sprite names to whoever started it. The
// sprite lists load once, when the picker is made, in the order the loads finish; a load that finds no sprite
// adds nothing, and the list is refreshed once every load has answered.
class GuildIconSelectPanel final : public Panel<GuildIconSelectPanel> {
public:
    // The folder of every guild icon sprite; a sprite's path is this followed by its name.
    static constexpr const char* IconPath = "Icon/Guild/";
    // What a sprite's name holds to be offered as a sign, a frame or a background.
    static constexpr const char* SignMark = "Sign";
    static constexpr const char* FrameMark = "Frame";
    static constexpr const char* BGMark = "BG";

    enum class TabType { Sign = 0, Frame = 1, Color = 2 };
    using SpriteList = std::vector<std::shared_ptr<const SpriteAsset>>;
    // (sign, frame, background) sprite names; an empty name is an image without a sprite.
    using SelectCallback = std::function<void(const std::string&, const std::string&, const std::string&)>;

#define GC_GUILD_ICON_SELECT_PANEL_FIELDS(F)                                                                           \
    F(std::vector<std::string>, IconSignNames, IconFrameNames, IconBGNames)                                            \
    F(eng::Ref<eng::ui::RecyclingList>, IconList)                                                                      \
    F(eng::Ref<eng::GameObject>, GuildIconItem)                                                                        \
    F(eng::Ref<eng::ui::Image>, Icon_Sign, Icon_Frame, Icon_Color)                                                     \
    F(eng::Ref<eng::ui::Toggle>, TabSign, TabFrame, TabColor)                                                          \
    F(eng::Ref<eng::ui::Button>, ConfirmButton, RandomButton)
    ENG_DECLARE_FIELDS(GC_GUILD_ICON_SELECT_PANEL_FIELDS)

    TabType _TabType = TabType::Sign;
    SpriteList SignList, FrameList, ColorList;
    SelectCallback Callback;

    // Shows the picker and keeps the callback; the preview keeps the previous use's sprites.
    void StartSelect(SelectCallback inCallback);
    // Hands the preview's sprite names to the callback and hides the picker.
    void OnConfirm();
    void OnTabSign(bool isOn);
    void OnTabFrame(bool isOn);
    void OnTabColor(bool isOn);
    void OnSelect(Game::GuildIconItem& inCell);
    void RandomIcon();
    void RefreshPanel();
    void DisplayItem(eng::GameObject& inCell, int index);
    // Empties the list and loads IconPath + each name into it; the answers are counted per list.
    void LoadSprites(const std::vector<std::string>& inNames, TabType inList);
    // Every sprite load has answered, with a sprite or without.
    bool AllLoadsAnswered() const;
    // The cell chosen last; null after every list refresh.
    Game::GuildIconItem* SelectingIcon() const {
        return _SelectingIcon.Get();
    }

protected:
    void OnAwake() override;

private:
    SpriteList& ListOf(TabType inTab);
    void OnTab(TabType inTab, bool isOn);
    void OnSpriteLoaded(TabType inList, int inGeneration, std::shared_ptr<const SpriteAsset> inSprite);

    eng::Ref<Game::GuildIconItem> _SelectingIcon;
    // Per list: loads asked for, loads answered and the list's load generation (a reload drops older answers).
    int _Asked[3] = {0, 0, 0};
    int _Answered[3] = {0, 0, 0};
    int _Generation[3] = {0, 0, 0};
};
ENG_RECORD_DECLARE(GuildIconSelectPanel)
ENG_REGISTER_COMPONENT(GuildIconSelectPanel)

} // namespace Game
