#pragma once

#include <memory>
#include <string>

#include "core/ui/PanelKit.h"
#include "engine/base/TimeSpan.h"

namespace Game {

class ActivityRemindUI;
class ActivityStaticData;

// One entry of the daily activities list (also the activity entry of the room lists): the activity's name, reward
// text, icon, its open-hours countdown, the lock shown until its required scene is won, and its reminder dot. The
// entry's button opens the activity's own page, or its stage page.
class ActivityUIControl final : public Panel<ActivityUIControl> {
public:
    static constexpr const char* Name = "ActivityUIControl";

#define GC_ACTIVITY_UI_CONTROL_FIELDS(F)                                                                               \
    F(eng::Ref<eng::ui::Text>, NameText, RewardText, TimeTile, CloseTime, BeginTime, LockTitle)                        \
    F(eng::Ref<eng::ui::Image>, ActivityIcon)                                                                          \
    F(eng::Ref<eng::GameObject>, Select, Mask, Remain, CloseTimeObject, BeginTimeObject, LockObject)                   \
    F(eng::Ref<Game::ActivityRemindUI>, Remind)                                                                        \
    F(eng::Ref<eng::ui::Button>, EnterButton)
    ENG_DECLARE_FIELDS(GC_ACTIVITY_UI_CONTROL_FIELDS)
    // The engine-clock second of the next countdown refresh.
    double LastUpdateTime = 0;

    const std::shared_ptr<Game::ActivityStaticData>& GetActivityStaticData() const {
        return _ActivityStaticData;
    }
    // Shows the row; none blanks the name and empties the dot's list.
    void SetActivityStaticData(std::shared_ptr<Game::ActivityStaticData> inRow);

    // The span as whole hours, minutes and seconds without leading zeros ("5:3:7", "26:0:0").
    static std::string GetLastTime(eng::TimeSpan inSpan);
    // Opens the page of the entry's mode; nothing while it is locked.
    void OnEnterActivity();
    // Refreshes the countdown now.
    void RefreshTime();
    bool IsLocked() const;
    // Shows the lock while the row's required scene (one the scene table knows) is not won.
    void RefreshLock();

    bool WantsUpdate() const override {
        return true;
    }
    void OnEnable() override;
    void Update() override;

protected:
    void OnAwake() override;

private:
    std::shared_ptr<Game::ActivityStaticData> _ActivityStaticData;
};
ENG_RECORD_DECLARE(ActivityUIControl)
ENG_REGISTER_COMPONENT(ActivityUIControl)

} // namespace Game
