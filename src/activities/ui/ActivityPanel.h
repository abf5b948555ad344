#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"

namespace Game {

class ActivityStaticData;
class ActivityUIControl;
class CenterScrollRect;

// The daily activities list ("UI/Activity/ActivityPanel"): one entry per everyday activity of the schedule in a
// centring strip; the centred entry is selected, the others dimmed. The local and the online variant are two
// instances of the one template, registered under their own keys; both list the same activities and differ in
// their header.
class ActivityPanel final : public Panel<ActivityPanel> {
public:
    static constexpr const char* Name = "UI/Activity/ActivityPanel";

#define GC_ACTIVITY_PANEL_FIELDS(F)                                                                                    \
    F(eng::Ref<eng::GameObject>, ActivityText, NetText)                                                                \
    F(eng::Ref<Game::CenterScrollRect>, CenterScrollRect)
    ENG_DECLARE_FIELDS(GC_ACTIVITY_PANEL_FIELDS)
    std::vector<std::shared_ptr<Game::ActivityStaticData>> EveryDayActivitys;
    // The variant this instance was opened as.
    bool IsNetActivity = false;

    // The registry key of a variant: the template path with "_Nor", and "_Net" after it for the online one.
    static std::string PanelKey(bool isNet);
    // Opens the variant, pushes it on the lobby's history and records its reopening; the callback (may be empty)
    // gets it, or null when it cannot open.
    static void ShowPanel(bool inIsNet, std::function<void(ActivityPanel*)> inCallback);

    // Lists the schedule's everyday activities, centred on the second entry (on the third from five entries).
    void RefreshList();
    // Centres the entry, unless it is locked.
    void OnSelected(ActivityUIControl& inEntry);

protected:
    void OnAwake() override;

private:
    void DisplayItem(eng::GameObject& cell, int index);
    void ChangeTarget(int index);

    bool bound_ = false;
};
ENG_RECORD_DECLARE(ActivityPanel)
ENG_REGISTER_COMPONENT(ActivityPanel)

} // namespace Game
