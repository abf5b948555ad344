#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"

namespace Game {

class ActivityStaticData;
class DayActivitySceneUI;
class HolidayTimeItemInfoUI;
class SceneStaticData;

// The stage page of one activity ("UI/Activity/DayActivityPanel"): a row of stage cards, the detail card of the
// selected stage, and the fight, story and store buttons. It opens on the last stage the account has played and
// may enter, else on the first. Opened on an activity without stages it lists nothing and, with no stage chosen
// before, offers neither the fight nor the story button.
class DayActivityPanel final : public Panel<DayActivityPanel> {
public:
    static constexpr const char* Name = "UI/Activity/DayActivityPanel";
    static constexpr float SelectScale = 1.04f;

#define GC_DAY_ACTIVITY_PANEL_FIELDS(F)                                                                                \
    F(eng::Ref<eng::ui::RecyclingList>, SceneLoopScrollRect)                                                           \
    F(eng::Ref<eng::GameObject>, SceneTemplate)                                                                        \
    F(eng::Ref<Game::DayActivitySceneUI>, NowDayActivitySceneUI)                                                       \
    F(eng::Ref<Game::HolidayTimeItemInfoUI>, HolidayTimeItemInfoUI)                                                    \
    F(eng::Ref<eng::ui::Image>, BackGroundImage)                                                                       \
    F(eng::Ref<eng::ui::Button>, StoreButton, BattleButton, StoryButton)
    ENG_DECLARE_FIELDS(GC_DAY_ACTIVITY_PANEL_FIELDS)

    // The activity on show.
    std::shared_ptr<ActivityStaticData> NowActivity;
    std::vector<std::shared_ptr<SceneStaticData>> SceneList;
    std::shared_ptr<SceneStaticData> NowSelectScene;
    // List index to the card showing it.
    std::map<int, eng::Ref<DayActivitySceneUI>> ObjectMap;
    int nowIndex = 0;
    // The index the list was last refilled from.
    int FirstShownIndex = 0;

    // Opens the page on the main canvas for the activity, pushes it on the lobby's history and records its
    // reopening; the callback (may be empty) gets it once shown, or null when it cannot open.
    static void ShowPanel(std::shared_ptr<ActivityStaticData> inActivity,
                          std::function<void(DayActivityPanel*)> inCallback);

    void DisplayActivity(std::shared_ptr<ActivityStaticData> inActivity);
    void OnSceneSelect(DayActivitySceneUI& inCard);
    void OnEnterScene();
    void OnLookStory();
    void OnStore();

    void OnEnable() override;

protected:
    void OnAwake() override;

private:
    void DisplayItem(eng::GameObject& cell, int index);
    void SetActivityButton();

    bool bound_ = false;
};
ENG_RECORD_DECLARE(DayActivityPanel)
ENG_REGISTER_COMPONENT(DayActivityPanel)

} // namespace Game
