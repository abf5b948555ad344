#pragma once

#include <functional>
#include <memory>

#include "core/ui/PanelKit.h"
#include "engine/routine/Routine.h"

namespace Game {

class DayActivitySceneUI;
class SceneStaticData;
class WWWError;
namespace GNET {
class LobbyControl;
}

// The abyss page ("UI/Abyss/AbyssPanel"): the player's set ranked by progress, the next scene of the player's
// layer on a stage card with the boss's HP left, the time to the weekly reset and the week reward popup. It queries
// the set when it is created and each time it is shown. The enter control (hidden from scene level 29 on) runs the
// stage checks, the team selection before the fight and then the solo room match for the card's scene: a new room
// link to a room server the game server names, a room made for the scene and started once the link is in it. A
// failure or a lost link before the start ends the match with the "UI_Room_Disconnect" box.
class AbyssPanel final : public Panel<AbyssPanel> {
public:
    static constexpr const char* Name = "UI/Abyss/AbyssPanel";
    // From this scene level on the layer's scenes are all passed: there is nothing to enter.
    static constexpr int LastEnterableSceneLv = 29;

#define GC_ABYSS_PANEL_FIELDS(F)                                                                                       \
    F(eng::Ref<Game::DayActivitySceneUI>, DayActivitySceneUI)                                                          \
    F(eng::Ref<eng::ui::RecyclingList>, PlayerList)                                                                    \
    F(eng::Ref<eng::GameObject>, PlayerCell)                                                                           \
    F(eng::Ref<eng::ui::Button>, EnterButton, RewardButton)                                                            \
    F(eng::Ref<eng::ui::Text>, WeekResetTime, Damage)                                                                  \
    F(eng::Ref<eng::ui::Image>, ValueBar)
    ENG_DECLARE_FIELDS(GC_ABYSS_PANEL_FIELDS)
    float LastUpdateTime = 0;
    // The room link's lobby control while a match runs.
    GNET::LobbyControl* LobbyControl = nullptr;

    // Opens the page, pushes it on the lobby's history and records its reopening; the callback (may be empty)
    // gets it, or null when it cannot open.
    static void ShowPanel(std::function<void(AbyssPanel*)> inCallback);
    // Draws the page from a query's answer; the enter control only when the page is shown.
    void OnQueried(bool inShown, const std::shared_ptr<WWWError>& inError);
    void OnShowPlayer(eng::GameObject& inCell, int inIndex);
    void OnReward();
    void OnEnterScene();
    // The solo room match for the scene.
    eng::Routine MatchRoom(std::shared_ptr<SceneStaticData> inScene);
    // The match failed or the link was lost: the overlay hidden, the page's routines stopped and the box shown.
    void OnRoomDisconnect();

    bool WantsUpdate() const override {
        return true;
    }
    void Update() override;

protected:
    void OnAwake() override;
    void OnEnable() override;

private:
    void Query(bool inShown);
};
ENG_RECORD_DECLARE(AbyssPanel)
ENG_REGISTER_COMPONENT(AbyssPanel)

} // namespace Game
