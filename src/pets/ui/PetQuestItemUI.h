#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"

namespace Game {

class PetQuestData;

// One offered quest in the dispatch screen's list: its icon, name and stars, and the step it is in (offered, pets
// out counting down, reward waiting) with its time text and bar. A dispatched cell counts down on its own each
// frame and fills itself again once its time is up.
class PetQuestItemUI final : public Panel<PetQuestItemUI> {
public:
    enum class eQuestStep { Normal = 0, Dispatching = 1, Rewarding = 2 };

    std::function<void(PetQuestItemUI*)> onClick;
#define GC_PET_QUEST_ITEM_UI_FIELDS(F)                                                                                 \
    F(eng::Ref<eng::ui::Image>, QuestIcon)                                                                             \
    F(eng::Ref<eng::ui::Text>, QuestNameText)                                                                          \
    F(std::vector<eng::Ref<eng::GameObject>>, StarList)                                                                \
    F(eng::Ref<eng::GameObject>, NormalObject, DispatchObject, RewardingObject)                                        \
    F(eng::Ref<eng::ui::Text>, TimeText)                                                                               \
    F(eng::Ref<eng::ui::Image>, TimeBar)                                                                               \
    F(eng::Ref<eng::GameObject>, Select)                                                                               \
    /* The cell's own button; a press calls OnClick. */                                                                \
    F(eng::Ref<eng::ui::Button>, CellButton)
    ENG_DECLARE_FIELDS(GC_PET_QUEST_ITEM_UI_FIELDS)

    eQuestStep _QuestStep = eQuestStep::Normal;
    std::shared_ptr<Game::PetQuestData> PetQuestData;
    bool _NeedUpdate = false;
    eng::DateTime _EndTime = eng::DateTime::MinValue;

    // The countdown text: the hour component (no leading zero), then minutes and seconds of two digits ("1:05:09").
    static std::string CountdownText(eng::TimeSpan remaining);
    // The duration of a quest of that many minutes, as the standard span text ("01:30:00", "1.01:00:00").
    static std::string DurationText(int minutes);
    // How far a countdown has come: 1 - remaining / the quest's whole time (a quest of 0 minutes counts as 1 s).
    static float Progress(eng::TimeSpan remaining, int costMins);

    bool WantsUpdate() const override {
        return true;
    }
    void Update() override;

    // Fills the cell for the quest; a quest without a quest row is logged and left as it was.
    void SetData(std::shared_ptr<Game::PetQuestData> quest);
    // Shows the step's object and its time: offered, the quest's duration; reward waiting, "00:00:00"; pets out,
    // the end time is taken (from now for a dispatch just made, else the server's finish time).
    void RefeshState();
    void OnClick();

protected:
    void OnAwake() override;
};
ENG_RECORD_DECLARE(PetQuestItemUI)
ENG_REGISTER_COMPONENT(PetQuestItemUI)

} // namespace Game
