#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"
#include "engine/routine/Routine.h"

namespace Game {

class QuestData;

// The quest panel: the quests of one of four tabs (story, daily, achievements, events) as rows, the tabs' red
// points, the time to the daily reset, the achievement count, claim-all and the head-frame button. The list is
// asked again at most once every ThrottleSeconds of scaled engine time per panel.
class QuestPanel final : public Panel<QuestPanel> {
public:
    static constexpr const char* Name = "UI/Quest/Quest";
    static constexpr float ThrottleSeconds = 40;

    enum class QuestType { None = 0, EveryDay = 1, Normal = 2, MainDrama = 3, Activity = 4 };

#define GC_QUEST_PANEL_FIELDS(F)                                                                                       \
    F(eng::Ref<eng::ui::Text>, Title, ResetTime, AchievementCount)                                                     \
    F(eng::Ref<eng::GameObject>, Remind_Drama, Remind_Quest, Remind_Achievement, Remind_Activity,                      \
      ReceiveAllButtonMask, QuestListPanel, CellTemplate)                                                              \
    F(eng::Ref<eng::ui::RecyclingList>, LoopScrollRect)                                                                \
    F(eng::Ref<eng::ui::Toggle>, DramaButton, QuestButton, AchievementButton, RankingButton, ActivityButton)           \
    F(eng::Ref<eng::ui::Button>, ReceiveAllButton, HeadFrameButton)
    ENG_DECLARE_FIELDS(GC_QUEST_PANEL_FIELDS)

    // The open tab; the template may set another than the story tab.
    QuestType NowType = QuestType::MainDrama;
    // Scaled engine time before which SetData does not ask for the list again.
    float RefreshTime = 0;

    // Opens the panel, sets its data, pushes it on the lobby's history and records its reopening; the callback
    // (may be empty) gets it, or null when it cannot open.
    static void ShowPanel(std::function<void(QuestPanel*)> inCallback);

    // Which records a tab lists (rewarded ones never).
    static bool IsOnTab(const QuestData& quest, QuestType tab);
    // The row order: a complete record before one that is not, then the higher SortValue first.
    static bool ShowsBefore(const QuestData& a, const QuestData& b);
    // The rows of a tab in ShowsBefore order.
    static std::vector<std::shared_ptr<QuestData>> RowsOf(const std::vector<std::shared_ptr<QuestData>>& quests,
                                                          QuestType tab);
    // From `now` to the game clock's next 00:00 (`today0000` is the game clock's today at 00:00).
    static eng::TimeSpan UntilReset(eng::DateTime now, eng::DateTime today0000);
    // "hh:mm:ss" of the span's hours, minutes and seconds components.
    static std::string CountdownText(eng::TimeSpan span);

    // Refresh, then, unless the throttle holds, the list query with Refresh as its callback.
    void SetData();
    void Refresh();
    void RefreshRemind();
    // The reset label's text now.
    void RefreshResetTime();

    void OnDramaQuest();
    void OnEveryDayQuest();
    void OnNormalQuest();
    void OnActivityQuest();
    // Turns the given toggle on and the others off, with the toggles non-interactable meanwhile.
    void ProcessButton(eng::ui::Toggle* inToggle);
    void ReceiveAll();
    void OnAchievementReward();
    void DisplayItem(eng::GameObject& cell, int index);

    const std::vector<std::shared_ptr<QuestData>>& ShowQuestDatas() const {
        return _ShowQuestDatas;
    }
    bool IsWaitting() const {
        return _IsWaitting;
    }

    void Start() override;
    void OnEnable() override;

protected:
    void OnAwake() override;

private:
    void OnTab(eng::ui::Toggle* toggle, QuestType tab);
    // A tab toggle's change: only the one turned on opens its tab.
    void OnTabToggle(QuestType tab, bool on);
    eng::Routine ResetTimeRoutine();

    std::vector<std::shared_ptr<QuestData>> _ShowQuestDatas;
    bool _IsWaitting = false;
    bool _ResetRoutineStarted = false;
};
ENG_ENUM(QuestPanel::QuestType, None, EveryDay, Normal, MainDrama, Activity)
ENG_RECORD_DECLARE(QuestPanel)
ENG_REGISTER_COMPONENT(QuestPanel)

} // namespace Game
