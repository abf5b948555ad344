#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/ui/PanelKit.h"

namespace Game {

class ItemIconControl;
class ItemListUIControl;
class NewQuestPanel;
class QuestData;
class QuestPanel;
class QuestStaticData;

// One quest row of the quest panel, the new-account quest panel and the carnival: texts, the reward preview (label
// and icons), the progress text and bar, the claimed, claimable and go marks, the go buttons, the claim and the go
// table (QuestGoTarget). Every visual field may be absent from a template; the row skips what is absent.
class QuestItem final : public eng::Component {
public:
    // Awake binds the unset reference fields by name.
    static constexpr bool BindsByPath = true;
    static constexpr const char* NoUnLockStageKey = "UI_Quest_NoUnLockStage";

    // What the progress text and bar show.
    struct Progress {
        std::string text;
        float fill = 0;
    };
    // The progress of a value on a row: kind 31 "v/1" (bar = v); kinds 40, 63 and 69 against the row's Value and
    // 56, 62 and 93 against its Value2 "1/1" and full when the value is not 0 and at most that number, else "0/1"
    // and empty; kind 64 "v/6"; any other "v/target" (Value2 when above 0, else Value; an empty bar without target).
    static Progress ProgressOf(const QuestStaticData& row, int value);

#define GC_QUEST_ITEM_FIELDS(F)                                                                                        \
    F(eng::Ref<eng::ui::Text>, Title, SubTitle, Info, Reward, Value)                                                   \
    F(eng::Ref<eng::ui::Image>, SubTitleImage, ValueBar, Received, CanReceive, Icon)                                   \
    F(eng::Ref<eng::GameObject>, NewGoButton, GoButton, GoObject)                                                      \
    F(eng::Ref<Game::ItemListUIControl>, ItemListUIControl)
    ENG_DECLARE_FIELDS(GC_QUEST_ITEM_FIELDS)

    // Run with the claimed record after a successful claim (the carnival sets it).
    std::function<void(std::shared_ptr<QuestData>)> OnReceiveAction;

    // Stores the record and the panel that shows it (at most one of the two) and refreshes.
    void SetQuest(std::shared_ptr<QuestData> inQuest, QuestPanel* inQuestPanel, NewQuestPanel* inNewQuestPanel);
    void Refresh();
    // Opens the screen where the quest's kind is progressed (nothing once complete); an unmet stage condition
    // shows the locked-stage box instead.
    void OnGo();
    // Claims a complete, unrewarded record. No guard against a second press: the server refuses the second claim.
    void OnReceive();
    void OnShowItemInfo(ItemIconControl* inIcon);

    const std::shared_ptr<QuestData>& Quest() const {
        return _QuestData;
    }
    QuestPanel* QuestPanelRef() const {
        return _QuestPanelRef.Get();
    }
    NewQuestPanel* NewQuestPanelRef() const {
        return _NewQuestPanelRef.Get();
    }

    std::string_view TypeName() const override {
        return "QuestItem";
    }
    bool WantsUpdate() const override {
        return false;
    }
    void Awake() override;
    void OnEnable() override;

private:
    void RefreshMarks();
    void RefreshReward(const QuestStaticData& row);
    void AfterClaim(const std::shared_ptr<QuestData>& quest);

    std::shared_ptr<QuestData> _QuestData;
    eng::Ref<QuestPanel> _QuestPanelRef;
    eng::Ref<NewQuestPanel> _NewQuestPanelRef;
    // The reward label's template text, read once so that each refresh writes the preview after it only once.
    std::string _RewardPrefix;
    bool _RewardPrefixRead = false;
};
ENG_RECORD_DECLARE(QuestItem)
ENG_REGISTER_COMPONENT(QuestItem)

} // namespace Game
