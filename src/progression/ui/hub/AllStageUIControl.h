#pragma once

#include <functional>
#include <memory>

#include "core/ui/PanelKit.h"

namespace Game {

class ActivityStaticData;

// The stage mode hub: three ways to play, the adventure map, the current limited-time activity and the everyday
// activities. An activity entry stays locked until the activity's prerequisite stage is passed; the limited-time
// entry also shows whether an activity is running. The activities are read again every time the hub shows.
class AllStageUIControl final : public Panel<AllStageUIControl> {
public:
    static constexpr const char* Name = "UI/Stage/AllStageUIControl";

#define GC_ALL_STAGE_UI_CONTROL_FIELDS(F)                                                                              \
    F(eng::Ref<eng::ui::Image>, ActivityImage)                                                                         \
    F(eng::Ref<eng::ui::Text>, ActivityName)                                                                           \
    F(eng::Ref<eng::GameObject>, ActivityLock)                                                                         \
    F(eng::Ref<eng::ui::Text>, LockText)                                                                               \
    F(eng::Ref<eng::GameObject>, EverydayLock)                                                                         \
    F(eng::Ref<eng::ui::Text>, EverydayLockText)                                                                       \
    F(eng::Ref<eng::ui::Button>, AdventureButton, EveryDayButton, ActivityButton)
    ENG_DECLARE_FIELDS(GC_ALL_STAGE_UI_CONTROL_FIELDS)
    // The limited-time activity and the first everyday activity found when the hub was last shown, or none.
    std::shared_ptr<ActivityStaticData> NowLimitedTimeActivity;
    std::shared_ptr<ActivityStaticData> everyday;
    bool hasQueryLimitTimeActivityPoint = false;

    // Shows the hub, pushes it on the lobby history, gives it to the callback (may be empty; null when it cannot
    // open) and records how to reopen it after a battle.
    static void ShowPanel(std::function<void(AllStageUIControl*)> inCallback);

    // Reads the activities and sets both activity entries.
    void Refresh();
    void OnAdventurePanel();
    void OnEveryDayPanel();
    void OnActivityPanel();

    void OnEnable() override {
        Refresh();
    }

protected:
    void OnAwake() override;

private:
    void ShowEntrance(const ActivityStaticData& activity);
};
ENG_RECORD_DECLARE(AllStageUIControl)
ENG_REGISTER_COMPONENT(AllStageUIControl)

} // namespace Game
