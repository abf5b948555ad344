#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/ui/PanelKit.h"

namespace Game {

class ItemIconControl;
class QuestData;

// The new-account quest panel: one of the two new-account sets per tab (the first set, MainType 5, and the advanced
// one, MainType 6) with the claimed count over the set's quests, the set's final reward (tuning constants) and its
// claim button, shown once every quest of the set is claimed and the reward is not yet taken.
class NewQuestPanel final : public Panel<NewQuestPanel> {
public:
    static constexpr const char* Name = "UI/Quest/NewQuest";

    enum class QuestType { NewAccount = 0, Normal = 1 };

#define GC_NEW_QUEST_PANEL_FIELDS(F)                                                                                   \
    F(eng::Ref<Game::ItemIconControl>, theFinalReward)                                                                 \
    F(eng::Ref<eng::GameObject>, NewAccountButtonClick, NormalButtonClick, NewAccountButtonRemind, NormalButtonRemind, \
      SSRBG, SSRLogo, SSRInfo, SRBG, SRLogo, SRInfo, ReceviedButton, AlReadyRecevied, CellTemplate)                    \
    F(eng::Ref<eng::ui::Text>, ProcessText)                                                                            \
    F(eng::Ref<eng::ui::Image>, ProcessBar)                                                                            \
    F(eng::Ref<eng::ui::RecyclingList>, LoopScrollRect)                                                                \
    F(eng::Ref<eng::ui::Button>, NewAccountButton, NewAccountAdvanceButton)
    ENG_DECLARE_FIELDS(GC_NEW_QUEST_PANEL_FIELDS)

    // The open tab; the template may set the second set.
    QuestType NowType = QuestType::NewAccount;

    // Opens the panel, sets its data, pushes it on the lobby's history and records its reopening; the callback
    // (may be empty) gets it, or null when it cannot open.
    static void ShowPanel(std::function<void(NewQuestPanel*)> inCallback);

    // The rows of a set: unclaimed before claimed, then complete before not, then by SortValue, higher first.
    static std::vector<std::shared_ptr<QuestData>> RowsOf(const std::vector<std::shared_ptr<QuestData>>& quests,
                                                          int mainType);
    // The bar's fill: claimed over total; an empty set (no quests listed yet) fills nothing.
    static float ProgressFill(int claimed, int total);

    // The list query with Refresh as its callback (no throttle).
    void SetData();
    void Refresh();
    void OnNewAccountButton();
    void OnNewAccountAdvanceButton();
    void ProcessButton(QuestType inType);
    // Claims the open set's final reward: set 5 on the first tab, 6 on the second.
    void OnRecevied();
    void DisplayItem(eng::GameObject& cell, int index);

    const std::vector<std::shared_ptr<QuestData>>& ShowQuestDatas() const {
        return _ShowQuestDatas;
    }

    void Start() override;

protected:
    void OnAwake() override;

private:
    std::vector<std::shared_ptr<QuestData>> _ShowQuestDatas;
};
ENG_ENUM(NewQuestPanel::QuestType, NewAccount, Normal)
ENG_RECORD_DECLARE(NewQuestPanel)
ENG_REGISTER_COMPONENT(NewQuestPanel)

} // namespace Game
