#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/ui/PanelKit.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class CarnivalManager;
class CarnivalTable;
class ItemIconControl;
class QuestData;

// The carnival screen of both kinds: five day buttons with locks and red points, four tabs per day, the quests of
// the chosen day and tab (claimable first, then in progress, then claimed), the event's countdown, its progress
// (finished event quests, bar, current and next reward step) and the confirmed final claim. The two forms
// (CarnivalPanel_NewAccount, CarnivalPanel_Activity) bring the templates; single quests are shown and claimed by
// the quest rows.
class CarnivalPanel : public Panel<CarnivalPanel> {
public:
    static constexpr const char* Name = "UI/BusinessActivity/Carnival/CarnivalPanel";
    static constexpr const char* ActivityName = "UI/BusinessActivity/Carnival/ActivityCarnivalPanel";
    // What the main page's reward shows beside its icon.
    static constexpr const char* MainPanelComplateLabel = "x100";

    enum class CarnivalDay { Day_1 = 1, Day_2 = 2, Day_3 = 3, Day_4 = 4, Day_5 = 5 };
    enum class CarnivalTab { Tab_1 = 1, Tab_2 = 2, Tab_3 = 3, Tab_4 = 4 };

#define GC_CARNIVAL_PANEL_FIELDS(F)                                                                                    \
    F(eng::Ref<eng::ui::RecyclingList>, List)                                                                          \
    F(eng::Ref<eng::GameObject>, CellTemplate, RewardedObject)                                                         \
    F(std::vector<eng::Ref<eng::GameObject>>, DayLockObjects, DayRemindObjects, TabRemindObjects)                      \
    F(std::vector<eng::Ref<eng::ui::Text>>, TabTextList)                                                               \
    F(std::vector<eng::Ref<eng::ui::Button>>, DayButtons, TabButtons)                                                  \
    F(eng::Ref<eng::ui::Text>, DayText, HourText, MinText, SecText, MainPanelComplateText, ComplateText,               \
      ComplateText_Now, ComplateText_Next, RewardName)                                                                 \
    F(eng::Ref<eng::ui::Image>, ComplateBar)                                                                           \
    F(eng::Ref<Game::ItemIconControl>, MainPanelRewardIcon, MainRewardIcon, NowRewardIcon, NextRewardIcon)             \
    F(eng::Ref<eng::ui::Button>, ReceiveButton)
    ENG_DECLARE_FIELDS(GC_CARNIVAL_PANEL_FIELDS)

    // Runs when the panel is hidden (may be empty).
    std::function<void()> onClose;
    CarnivalDay _NowCarnivalDay = CarnivalDay::Day_1;
    CarnivalTab _NowCarnivalTab = CarnivalTab::Tab_1;
    bool _IsNewAccount = false;
    // The quests of the chosen day and tab, in display order.
    std::vector<std::shared_ptr<QuestData>> _ShowQuestDataList;

    // Opens the kind's form, pushes it on the lobby's history and records its reopening; inCallback (may be empty)
    // gets it, or null; inCloseCallback, when given, runs when it closes.
    static void ShowPanel(bool inIsNewAccount, std::function<void(CarnivalPanel*)> inCallback,
                          std::function<void()> inCloseCallback = nullptr);
    // Asks the kind's table, then its record, then redraws.
    void SetData(bool inIsNewAccount);
    // Redraws from the held table, record and quests (nothing without the table).
    void RefreshUI();
    void DisplayItem(eng::GameObject& cell, int index);
    // After a row's claim: the table again (from the cache, so the quest list is refreshed), then a redraw.
    void OnReceiveSingle(std::shared_ptr<QuestData> inQuest);
    // Asks to confirm, then claims the final reward.
    void OnRecieveFianlReward();
    void OnDay(int inDay);
    void OnTab(int inTab);

    // Whether carnival day d is open: today's day number less the start's is at least d - 1.
    static bool IsDayOpen(const CarnivalTable& inTable, int inDay);
    // The finished quests of the version by the account's finished-quest bits, out of the version's quest rows.
    static int ComplateCount(std::string_view inVersionID, const std::string& inProgress);

    std::string_view TypeName() const override;
    bool WantsUpdate() const override {
        return true;
    }
    void Update() override;
    void OnDisable() override;

protected:
    void OnAwake() override;

private:
    // The record once the table came; the screen redraws when it arrives.
    void AskRecord();
    void AskTable(std::function<void()> then);
    void ProcessRewardShow(const CarnivalTable& inTable);
    void ProcessRewardIcon(ItemIconControl* inIcon, const std::string& inDrop, bool inCountZero);
    void RefreshRemind(const CarnivalTable& inTable);
    bool listReady_ = false;
};
ENG_RECORD_DECLARE(CarnivalPanel)
ENG_REGISTER_COMPONENT(CarnivalPanel)

// The new-account carnival's template.
class CarnivalPanel_NewAccount final : public CarnivalPanel {
public:
    static constexpr const char* Name = CarnivalPanel::Name;
    std::string_view TypeName() const override { return "CarnivalPanel_NewAccount"; }
};
ENG_RECORD_DECLARE_DERIVED(CarnivalPanel_NewAccount, CarnivalPanel)
ENG_REGISTER_COMPONENT(CarnivalPanel_NewAccount)

// The activity carnival's template.
class CarnivalPanel_Activity final : public CarnivalPanel {
public:
    static constexpr const char* Name = CarnivalPanel::ActivityName;
    std::string_view TypeName() const override { return "CarnivalPanel_Activity"; }
};
ENG_RECORD_DECLARE_DERIVED(CarnivalPanel_Activity, CarnivalPanel)
ENG_REGISTER_COMPONENT(CarnivalPanel_Activity)

} // namespace Game
