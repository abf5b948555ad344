#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"

namespace Game {

class ActivityStaticData;

// What a reminder dot watches: every everyday activity (both kinds take the same list), or only the ids its entry
// gives it.
enum class ERemindActivityType { NetActivity = 0, NormalActivity = 1, None = 2 };
ENG_ENUM(ERemindActivityType, NetActivity, NormalActivity, None)

// A reminder dot: shown while one of the watched activities still deserves a visit today. It checks once a minute
// and fills its list of everyday activities once, as soon as the account's schedule exists; it never re-reads it.
// While `Lock` is active in the scene the dot is hidden.
class ActivityRemindUI final : public Panel<ActivityRemindUI> {
public:
    static constexpr const char* Name = "ActivityRemindUI";
    static constexpr double CheckSeconds = 60;

#define GC_ACTIVITY_REMIND_UI_FIELDS(F)                                                                                \
    F(eng::Ref<eng::GameObject>, Lock)                                                                                 \
    F(eng::Ref<eng::ui::Image>, Remind)
    ENG_DECLARE_FIELDS(GC_ACTIVITY_REMIND_UI_FIELDS)
    ERemindActivityType RemindActivityType = ERemindActivityType::None;
    std::vector<std::string> CheckActivitys;
    // The engine-clock second of the next check.
    double LastUpdateTime = 0;

    bool WantsUpdate() const override {
        return true;
    }
    void Update() override;

    // Whether the row deserves the dot: not behind an unpassed scene; a world boss only while one runs and its
    // activity was not entered today; with daily plays, while plays are left; else while open this hour and not
    // entered today (an expedition skips the play and hour tests).
    static bool CheckNeedRemind(const ActivityStaticData& inRow);
    // Whether any watched id names a row that deserves it; unknown ids are skipped.
    bool CheckNeedRemind() const;

protected:
    void OnAwake() override;

private:
    // The everyday list is still to be taken from the schedule.
    bool waitingForSchedule_ = false;
};
ENG_RECORD_DECLARE(ActivityRemindUI)
ENG_REGISTER_COMPONENT(ActivityRemindUI)

} // namespace Game
