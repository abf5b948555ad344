#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "roles/ui/RoleSettingUIControl.h"
#include "roles/ui/stars/StarItemIcon.h"

namespace Game {

class RoleData;
class StarData;
class StarManager;

// The star-chart screen: one page of the chart at a time (the node icons with their lines, the page's last star),
// the points held and, for the selected node, its bonus, its cost and the open button. Works on the chart's one
// role type (StarManager::ChartRoleType); the role picker only resets it.
class StarUIControl final : public Panel<StarUIControl> {
public:
    static constexpr const char* Name = "UI/Star/StarSetUIControl";
    using Direction = StarItemIcon::Direction;

#define GC_STAR_UI_CONTROL_FIELDS(F)                                                                                   \
    F(eng::Ref<eng::GameObject>, StarListObj)                                                                          \
    F(eng::Ref<StarItemIcon>, StarLastItemIcon, StarLastItemIcon_Tip)                                                  \
    /* Node pictures by a node's Base. */                                                                              \
    F(std::vector<std::string>, StarItemSprites)                                                                       \
    F(eng::Ref<eng::ui::Text>, DKPText, NeedDKPText, StarEffectTip, LastStarTotalCount, NowPageText, TotalPageText,    \
      OpenButtonText)                                                                                                  \
    F(eng::Ref<eng::ui::Button>, OpenButton, LeftButton, RightButton)                                                  \
    F(eng::Ref<eng::ui::Image>, TopRoleIcon)                                                                           \
    /* The role picker the screen sits beside, when the template holds one. */                                         \
    F(eng::Ref<Game::RoleSettingUIControl>, RoleSettingPicker)
    ENG_DECLARE_FIELDS(GC_STAR_UI_CONTROL_FIELDS)

    int PageIndex = 1;
    int TotalMaxPage = 2;
    std::string RoleGenre;

    // Opens the screen on the main canvas, pushed on the lobby's history, and initialises it with its picker.
    static void ShowPanel(std::function<void(StarUIControl*)> callback = {});

    // First call only: stores the picker and collects the node icons under StarListObj. Every call: page 1, no
    // selection, refresh.
    void Init(Game::RoleSettingUIControl* picker);
    void OnChangeCallBack(const std::shared_ptr<RoleData>& role);
    void OnChangeButton(eng::ui::Button* button);
    void ClickOpenButton();
    void OnItemClick(StarItemIcon* icon);
    void Refresh();
    // The picture of the node's Base, or empty.
    std::string GetItemImage(const Game::StarData& row) const;
    static Direction GetParentDirection(const Game::StarData& row, const Game::StarData* parent);
    static Direction GetChildDirection(Direction side);

    const std::vector<StarItemIcon*>& StarItemIcons() const {
        return _StarItemIcons;
    }
    StarItemIcon* SelectStarItemIcon() const {
        return _SelectStarItemIcon.Get();
    }
    bool IsInit() const {
        return _IsInit;
    }

protected:
    void OnAwake() override;

private:
    void LayOutIcons();
    void DrawLines();
    void ShowPageControls();
    void ShowSelected(const Game::StarData& row);
    static void ShowMessage(const std::string& key);

    std::vector<StarItemIcon*> _StarItemIcons;
    eng::Ref<StarItemIcon> _SelectStarItemIcon;
    std::map<std::string, std::size_t> StarItemIconIdMap;
    eng::Ref<Game::RoleSettingUIControl> _RoleSettingUIControl;
    bool _IsInit = false;
};
ENG_RECORD_DECLARE(StarUIControl)
ENG_REGISTER_COMPONENT(StarUIControl)

} // namespace Game
