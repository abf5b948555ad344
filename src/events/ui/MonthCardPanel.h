#pragma once

#include <memory>

#include "core/ui/PanelKit.h"

namespace Game {

class MonthCardData;

// The month-card page of the event hub: the normal card (running with its days left, or the top-up progress toward
// its activation) and the lifetime card (always running), each with a way to the quest screen where the daily gifts
// are collected. Drawn from the cached state when enabled; with none cached it asks and draws on the reply. Opening
// it once marks the lobby's month-card red point seen.
class MonthCardPanel final : public Panel<MonthCardPanel> {
public:
    static constexpr const char* Name = "UI/BusinessActivity/MonthCard/MonthCardPanel";
    static constexpr const char* CheckKey = "MonthCardCheck";

#define GC_MONTH_CARD_PANEL_FIELDS(F)                                                                                  \
    F(eng::Ref<eng::ui::Button>, Go_Normal, Go_AllLife)                                                                \
    F(eng::Ref<eng::GameObject>, Active_Normal, Active_AllLife, NormalInfoActive, NormalInfoUnActive,                  \
      AllLifeInfoActive, AllLifeInfoUnActive, PayCountObject)                                                          \
    F(eng::Ref<eng::ui::Text>, NormalInfo1, NormalInfo2, NormalInfo3, AllLifeInfo1, AllLifeInfo2, AllLifeInfo3,        \
      NormalCardPayCount)                                                                                              \
    F(eng::Ref<eng::ui::Image>, PayBar)
    ENG_DECLARE_FIELDS(GC_MONTH_CARD_PANEL_FIELDS)

    // Opens the page (the hub's way in); the callback gets it, or null.
    static void ShowPanel(std::function<void(MonthCardPanel*)> inCallback);
    static bool IsShow();
    static void HidePanel();
    // Draws the state.
    void Refresh(const MonthCardData& inData);
    // Opens the quest screen; once it is up the page hides.
    void OnGoGetReward();

    bool WantsUpdate() const override {
        return false;
    }
    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnAwake() override;
};
ENG_RECORD_DECLARE(MonthCardPanel)
ENG_REGISTER_COMPONENT(MonthCardPanel)

} // namespace Game
