#pragma once

#include <memory>
#include <vector>

#include "core/ui/PanelKit.h"
#include "engine/routine/Routine.h"

namespace eng::ui {
class ScrollRect;
}

namespace Game {

class ElementActivitySceneUI;

// The element dungeons page ("UI/Activity/ElementActivityPanel"): seven weekday tabs (0 Sunday to 6 Saturday) and,
// for the chosen weekday, one card per stage of the element activity of that day, cloned from a hidden template
// card. The last card that can be played is selected (else the first) and scrolled to; the start button shows
// for a playable stage. The cards test today's weekday, whichever tab is shown.
class ElementActivityPanel final : public Panel<ElementActivityPanel> {
public:
    static constexpr const char* Name = "UI/Activity/ElementActivityPanel";
    static constexpr int WeekDays = 7;

#define GC_ELEMENT_ACTIVITY_PANEL_FIELDS(F)                                                                            \
    F(eng::Ref<Game::ElementActivitySceneUI>, ElementActivitySceneUIPrefab)                                            \
    F(eng::Ref<eng::ui::ScrollRect>, SceneScrollRect)                                                                  \
    F(eng::Ref<eng::ui::Text>, FightValueText, CountText)                                                              \
    F(eng::Ref<eng::ui::Button>, StartButton)
    ENG_DECLARE_FIELDS(GC_ELEMENT_ACTIVITY_PANEL_FIELDS)
    std::vector<eng::Ref<eng::ui::Toggle>> DayOfWeekToggles;
    std::vector<eng::Ref<Game::ElementActivitySceneUI>> ElementActivitySceneUIList;
    eng::Ref<Game::ElementActivitySceneUI> NowElementActivitySceneUI;

    // Lists the stages of the weekday's element activity; ignored unless that weekday's toggle is on.
    void OnDayOfWeekSelect(int inDay);
    void OnSceneSelect(ElementActivitySceneUI& inCard);
    void OnStart();

protected:
    void OnAwake() override;

private:
    void OnDayToggle(int inDay, bool on);
    void OnCardToggle(eng::Ref<Game::ElementActivitySceneUI> card, bool on);
    eng::Routine ScrollAtFrameEnd(float inPosition);

    eng::RoutineHandle scroll_;
};
ENG_RECORD_DECLARE(ElementActivityPanel)
ENG_REGISTER_COMPONENT(ElementActivityPanel)

} // namespace Game
