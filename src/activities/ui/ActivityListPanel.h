#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "activities/ui/ActivityEventButton.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/LobbyPanelOpener.h"
#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Toggle.h"
#include "events/data/Screens.h"

namespace Game {

class AccountManager;
class LobbyLinks;

// The event hub: a column of event buttons and, beside it, the page of the chosen event, which is that event's own
// panel placed under PanelAnchor. The lobby main screen's flags decide every frame which buttons show and which
// carry a red point; choosing a button checks the event's switch, runs its queries and opens its page. The page
// chosen last is shown again when the hub reopens; the first opening shows the monthly sign-in.
class ActivityListPanel final : public Panel<ActivityListPanel> {
public:
    static constexpr const char* Name = "UI/Event/EventList";

    // One event row: its button field, the picture id of its button (empty: none) and how choosing it opens the
    // page.
    enum class Row {
        SignIn_Month,
        MonthCard,
        FirstAddGold,
        LuckyCat,
        DoubleAddGold,
        AccumulateAddGold_A,
        AccumulateAddGold_B,
        AccumulateAddGold_C,
        AccumulateAddGold_Step,
        CostGoldReward,
        GrowthPlan,
        SerialNumber,
        OnlineReward_NewAccount,
        OnlineReward,
        AddGoldRank,
        AddGoldContinue,
        FBShare,
        Count
    };
    static constexpr std::size_t RowCount = static_cast<std::size_t>(Row::Count);

#define GC_ACTIVITY_LIST_PANEL_FIELDS(F)                                                                               \
    F(eng::Ref<eng::GameObject>, PanelAnchor, BackgroundAnchor)                                                        \
    F(eng::Ref<ActivityEventButton>, SignIn_MonthButton, MonthCardButton, FirstAddGoldButton, LuckyCatButton,          \
      DoubleAddGoldButton, AccumulateAddGoldButton_A, AccumulateAddGoldButton_B, AccumulateAddGoldButton_C,            \
      AccumulateAddGoldButton_Step, CostGodlRewardItemButton, GrowthPlanButton, SerialNumberButton,                    \
      OnlineReward_NewAccount_Button, OnlineReward_Button, AddGoldRank_Button, AddGoldContinue_Button, FBShare_Button) \
    F(eng::Ref<eng::ui::Toggle>, AnnounceToggle)
    ENG_DECLARE_FIELDS(GC_ACTIVITY_LIST_PANEL_FIELDS)

    // Called when the hub is disabled (none by default).
    std::function<void()> onClose;

    // Whether the hub is shown. ShowPanel opens it on the main canvas, so that is where it is looked for (the top
    // canvas as well, should a caller have opened it there): a claim inside the hub then refreshes the lobby's red
    // points.
    static bool IsShow() {
        for (CanvasControl* canvas : {CanvasControl::Instance(), CanvasControl::TopCanva()})
            if (canvas && canvas->IsPanelShow(Name)) return true;
        return false;
    }
    // Hides the hub wherever it is shown.
    static void HidePanel() {
        for (CanvasControl* canvas : {CanvasControl::Instance(), CanvasControl::TopCanva()})
            if (canvas)
                if (eng::Component* hub = canvas->FindPanel(Name)) hub->gameObject().SetActive(false);
    }

    // Opens the hub, pushes it on the lobby's history and records its reopening; the callback (may be empty) gets
    // it, or null when it cannot open.
    static void ShowPanel(std::function<void(ActivityListPanel*)> inCallback) {
        LobbyPanelOpener::Open<ActivityListPanel>(
            std::move(inCallback),
            [](std::function<void(ActivityListPanel*)> reopened) { ShowPanel(std::move(reopened)); });
    }

    // The button of a row (may be none).
    ActivityEventButton* ButtonOf(Row row) const;
    // The picture id of a row's button; empty for the rows without one.
    static std::string_view PictureID(Row row);
    // Chooses a row as its toggle would: hides the current page, runs the row's checks and queries and, when they
    // pass, opens its page.
    void Select(Row row);
    // The page shown now, or null.
    // Replaces the background picture: the current one is hidden; a given stand-in becomes current and shows at
    // once; then the template at `inSetting` is loaded and its copy, under BackgroundAnchor, becomes current.
    eng::Routine ProcessBackground(std::string inSetting, eng::Ref<eng::GameObject> inTempObject);
    eng::GameObject* NowBackground() const {
        return nowBackground_.Get();
    }
    eng::GameObject* NowPanel() const {
        return nowPanel_.Get();
    }
    // Makes `page` the current page, placed under PanelAnchor (none: no page).
    void SetNowPanel(eng::GameObject* page);
    // Copies the lobby main screen's red points to the buttons.
    void ApplyFlags(const LobbyLinks& lobby);
    // A toggle handler with no effect.
    void OnOtherToogleEvent(bool isOn, eng::GameObject* inObject) {
        (void)isOn;
        (void)inObject;
    }

    bool WantsUpdate() const override {
        return true;
    }
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnAwake() override;

private:
    void OnToggle(int row, bool isOn);
    void OnAnnounceToggle(bool isOn);
    // Opens T through the registry for the selection numbered `ticket`; when it is still the latest selection the
    // page becomes current and `fill` runs on it.
    template <class T> void OpenPage(unsigned ticket, std::function<void(T&)> fill);

    // Opens the event page of that key for the selection numbered `ticket`; when it is still the latest selection
    // the page becomes current (the registration fills a page that shows an event's records).
    void OpenEventPage(unsigned ticket, ScreenKey<EventPageArgs> page);
    // A page's adopt callback for selection `ticket`: true (and the page made the hub's) while the hub lives and
    // that selection is still the current one.
    std::function<bool(eng::GameObject&)> PageTaker(unsigned ticket);

    // After the switch test, the event's table query (any answer), then the event page of that key.
    template <class Slot>
    void OpenAfterTable(unsigned ticket, ScreenKey<EventPageArgs> page, std::string_view switchId,
                        Slot AccountManager::*manager);

    eng::Ref<eng::GameObject> nowPanel_;
    eng::Ref<eng::GameObject> nowBackground_;
    // Counts the selections, so that a page whose queries answer after another choice is not adopted.
    unsigned selection_ = 0;
};
ENG_RECORD_DECLARE(ActivityListPanel)
ENG_REGISTER_COMPONENT(ActivityListPanel)

} // namespace Game
