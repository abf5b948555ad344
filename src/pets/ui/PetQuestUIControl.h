#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "engine/base/DateTime.h"
#include "engine/math/Color.h"
#include "items/ui/widgets/ItemListUIControl.h"
#include "pets/ui/PetQuestDispatchSelectUI.h"
#include "pets/ui/widgets/PetIconControl.h"

namespace Game {

class ComplatePetQuestResult;
class ItemData;
class PetQuestData;
class PetQuestItemUI;
class PetQuestManager;

// The pet dispatch screen ("UI/Pet/PetQuestPanel"): the offered quests, the selected one's conditions, pets, rate,
// time and reward preview, and the five actions (start with the chosen pets, collect, finish now for premium
// currency, cancel, renew the offer). Every request goes through the account's PetQuestManager. While open it
// counts the selected quest down each frame and refreshes when the time is up, and after a game-day change it
// logs in again (once per game day) and reloads the offer from the server.
class PetQuestUIControl final : public Panel<PetQuestUIControl> {
public:
    using ItemPtr = std::shared_ptr<ItemData>;

    static constexpr const char* Name = "UI/Pet/PetQuestPanel";
    // Requirement colours: met and unmet.
    static constexpr eng::Color MetColor = eng::Color::Opaque(0.56f, 0.16f, 0.09f);
    static constexpr eng::Color UnmetColor = eng::Color::Opaque(0.27f, 0.20f, 0.14f);

#define GC_PET_QUEST_UI_CONTROL_FIELDS(F)                                                                              \
    F(eng::Ref<Game::PetQuestDispatchSelectUI>, PetQuestDispatchSelectUI)                                              \
    F(eng::Ref<eng::ui::RecyclingList>, QuestDataLoopScrollRect)                                                       \
    /* The hidden cell copied for each offered quest; it carries a PetQuestItemUI. */                                  \
    F(eng::Ref<eng::GameObject>, QuestCellTemplate, EmptyQuestObject)                                                  \
    F(eng::Ref<eng::ui::Text>, QuestCountText, NeedPetCountText)                                                       \
    F(eng::Ref<eng::GameObject>, TimeObject, ComplateObject)                                                           \
    F(eng::Ref<eng::ui::Text>, TimeText)                                                                               \
    F(eng::Ref<eng::ui::Image>, TimeBar)                                                                               \
    F(eng::Ref<eng::ui::Text>, QuestConditionText)                                                                     \
    F(std::vector<eng::Ref<PetIconControl>>, PetIconControlList)                                                       \
    F(eng::Ref<eng::ui::Text>, QuestComplateRateText)                                                                  \
    F(eng::Ref<Game::ItemListUIControl>, ItemListUIControl)                                                            \
    F(eng::Ref<eng::ui::Button>, StartButton, RewardButton, CancelButton, FastComplateButton)                          \
    F(eng::Ref<eng::ui::Text>, FastComplateCostGoldText)                                                               \
    /* Opens the pet choice for the selected quest, and renews the offer. */                                           \
    F(eng::Ref<eng::ui::Button>, SelectPetButton, ResetButton)
    ENG_DECLARE_FIELDS(GC_PET_QUEST_UI_CONTROL_FIELDS)

    std::shared_ptr<PetQuestData> _NowSelectPetQuestData;
    bool _NeedUpdate = false;
    bool _ReLogin = false;
    eng::DateTime _EndTime = eng::DateTime::MinValue;

    // Gets the screen through the panel registry (not shown); the callback gets it, or null.
    static void GetPanel(std::function<void(PetQuestUIControl*)> callback);
    // The rate as the screen shows it: min(floor(rate x 100), 100) and "%".
    static std::string RateText(float rate);

    bool WantsUpdate() const override {
        return true;
    }
    void Update() override;

    // Asks the manager for the dispatch state (the kept one when there is one) and shows it; nothing on a failure.
    void SetData();
    void DisplayPetQuestItem(eng::GameObject& cell, int index);
    void OnPetQuestItemClick(PetQuestItemUI* cell);
    void OnSelectDispatchPet();
    void OnPetDispatchItemClick(const std::vector<ItemPtr>& chosen);
    void RefreshQuestInfo();
    void RefreshQuestConditionInfo();

    void OnStart();
    void OnReward();
    void OnReward_Fast();
    void OnCancel();
    void OnResetQuest();

protected:
    void OnAwake() override;

private:
    PetQuestManager* Manager() const;
    void ShowPetSlot(std::size_t slot, const ItemPtr& pet);
    void ShowGoldShort();
    void ShowReward(const std::string& petId, const std::shared_ptr<ComplatePetQuestResult>& result);
    void ReLogin();

    bool listReady_ = false;
    // The selected quest is shown counting down, so reaching its end time refreshes the screen.
    bool countingDown_ = false;
    // The game day of the last re-login attempt: one attempt per game day.
    eng::DateTime reLoginDay_ = eng::DateTime::MinValue;
};
ENG_RECORD_DECLARE(PetQuestUIControl)
ENG_REGISTER_COMPONENT(PetQuestUIControl)

} // namespace Game
