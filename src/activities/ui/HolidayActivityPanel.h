#pragma once

#include <functional>
#include <memory>

#include "core/ui/PanelKit.h"
#include "engine/routine/Routine.h"

namespace Game {

class ActivityStaticData;
class DayActivityPanel;
class FestivalStorePanel;

// The holiday page ("UI/Activity/HolidayActivityPanel"): a stage tab that embeds the stage page and a store tab
// that embeds the holiday store. An activity without stages opens on its store with the stage tab hidden. The
// activity shown is shared by every instance. The lobby's holiday buttons open it; it records no reopening.
class HolidayActivityPanel final : public Panel<HolidayActivityPanel> {
public:
    static constexpr const char* Name = "UI/Activity/HolidayActivityPanel";

#define GC_HOLIDAY_ACTIVITY_PANEL_FIELDS(F)                                                                            \
    F(eng::Ref<eng::ui::Toggle>, SceneToggle, StoreToggle)                                                             \
    F(eng::Ref<Game::DayActivityPanel>, DayActivityPanel)                                                              \
    F(eng::Ref<Game::FestivalStorePanel>, FestivalStorePanel)                                                          \
    F(eng::Ref<eng::ui::Image>, StageIcon, StoreIcon)                                                                  \
    F(eng::Ref<eng::GameObject>, Banner, Foreground, Background)
    ENG_DECLARE_FIELDS(GC_HOLIDAY_ACTIVITY_PANEL_FIELDS)

    // The holiday activity shown, shared by every instance of the page.
    static inline std::shared_ptr<ActivityStaticData> Activity;

    // Opens the page for the activity and pushes it on the lobby's history; the callback (may be empty) gets it,
    // or null when it cannot open.
    static void ShowPanel(std::shared_ptr<ActivityStaticData> inActivity,
                          std::function<void(HolidayActivityPanel*)> inCallback = nullptr);
    // The page is in the panel registry.
    static bool IsShow();

    // Shows the activity: the stage tab when it has stages, else the store tab alone.
    void SetActivity(std::shared_ptr<ActivityStaticData> inActivity);
    // Shows the tab of the toggle: the stage page for the stage tab, the store for any other.
    void OnToggle(eng::ui::Toggle& inToggle);

protected:
    void OnAwake() override;

private:
    void OnTabChanged(int tab, bool on);
    static eng::Routine LoadTabIcons(eng::Ref<HolidayActivityPanel> page);
};
ENG_RECORD_DECLARE(HolidayActivityPanel)
ENG_REGISTER_COMPONENT(HolidayActivityPanel)

} // namespace Game
