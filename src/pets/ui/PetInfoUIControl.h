#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "core/widgets/AttrItem.h"
#include "core/widgets/IconStarControl.h"
#include "engine/routine/Routine.h"
#include "pets/PetPuppetControl.h"
#include "pets/ui/PetAddClassUI.h"
#include "pets/ui/PetAddExpUI.h"

namespace Game {

class ItemData;
class PetData;
class PetFateStaticData;

// The pet hub's page of one owned pet ("UI/Pet/PetInfoPanel"): name, title, element and stars; level and the
// affection bar; fragments with the class-up, break and where-to-get buttons; the passives of its class steps;
// its battle skill and buff with their locks; its attributes; its fates; and its 2D pet, idling by affection.
// The level-up and class-up sub-panels live inside it as sub-modes. Main thread only.
class PetInfoUIControl final : public Panel<PetInfoUIControl> {
public:
    static constexpr const char* Name = "UI/Pet/PetInfoPanel";
    // Seconds of the unscaled clock during which a second previous/next click is ignored.
    static constexpr double ChangePetInterval = 0.5;
    enum class eSubMode { Info = 0, Fate = 1, Drama = 2, AddExp = 3, AddClass = 4 };

    // The last pet id given to SetData that was not empty, shared by every instance (tests reset it).
    static inline std::string _sNowPetID;

    std::function<void(const std::string&)> onPetChange;
    eSubMode _NowMode = eSubMode::Info;
    std::vector<std::string> _PetIDs;
    std::vector<std::shared_ptr<PetData>> _PetDataList;
    std::shared_ptr<ItemData> _NowPetItem;
    std::vector<std::shared_ptr<PetFateStaticData>> _PetFateStaticDataList;
    double LastClickTime = 0;

#define GC_PET_INFO_UI_CONTROL_FIELDS(F)                                                                               \
    F(eng::Ref<PetPuppetControl>, Puppet)                                                                              \
    F(eng::Ref<eng::GameObject>, InfoObject, InfoSelectObject, Fatebject, FateSelectObject)                            \
    F(eng::Ref<Game::PetAddExpUI>, PetAddExpUI)                                                                        \
    F(eng::Ref<Game::PetAddClassUI>, PetAddClassUI)                                                                    \
    F(eng::Ref<eng::GameObject>, BreakButton, MultipleBreakButton, AddClassButton, AddExpRemind, MaxLevelObject)       \
    F(eng::Ref<eng::ui::Image>, Bar)                                                                                   \
    F(eng::Ref<eng::ui::Text>, BarText, FeelLeveText, FragmentCountText)                                               \
    F(eng::Ref<eng::ui::Image>, FragmentBar, Element)                                                                  \
    F(eng::Ref<eng::ui::Text>, PetTitle, PetName, SelectPetName)                                                       \
    F(eng::Ref<Game::IconStarControl>, IconStarControl)                                                                \
    F(std::vector<eng::Ref<AttrItem>>, PassiveInfoList, TeamEffectAttrItems)                                           \
    F(eng::Ref<eng::ui::Text>, BattleSkillTitle, BattleSkillText, BattleBuffTitle)                                     \
    F(eng::Ref<eng::GameObject>, BattleSkillObject, Lock_BattleBuffObject, Lock_BattleSkill, Lock_BattleBuff)          \
    F(eng::Ref<eng::ui::Text>, Lock_BattleSkillText, Lock_BattleBuffText)                                              \
    F(eng::Ref<eng::ui::RecyclingList>, FateLoopScrollRect)                                                            \
    F(eng::Ref<eng::GameObject>, FateCellTemplate)
    ENG_DECLARE_FIELDS(GC_PET_INFO_UI_CONTROL_FIELDS)

    // The panel from the registry (not shown), or null.
    static void GetPanel(std::function<void(PetInfoUIControl*)> callback);
    static void HidePanel();

    void SetData(const std::string& inPetID);
    void OnPetInfoClick();
    // Shows the pet of _sNowPetID again and tells onPetChange.
    void OnChangePet();
    // The previous or next owned pet (wrapping), at most once per ChangePetInterval.
    void OnChangePet(bool isRight);
    void RefreshButtons();
    void RefreshPetInfo(const std::string& inPetID);
    void RefreshPetFate();
    // Sets the 2D pet's idle by the affection band; plays it at once when asked.
    void ProcessFeeling(bool isPlayNow);

    void OnFateClick();
    void OnAddExpUIClick();
    void OnAddClassUIClick();
    void OpenAddExpUI();
    void OpenAddClassUI();
    void OnAwakening();
    void OnFeelInfoUI();
    void OnGetUI();
    void OnBreak() {
        BreakFragment(false);
    }
    void OnBreakMultipleTimes() {
        BreakFragment(true);
    }
    void BreakFragment(bool isMultiple);
    void OnTouchHeadSuccess() {}
    void DisplayPetFateItem(eng::GameObject& cell, int index);
    static std::string GetLockLevelMessage(int inClass);

    // The affection bar of a pet record: its text ("50%", or the max-level text) and fill.
    struct FeelBar {
        std::string text;
        float fill = 0;
        bool isMax = false;
    };
    static FeelBar GetFeelBar(const PetData& pet);

protected:
    // Connects the template's buttons (by name) to their handlers.
    void OnAwake() override;

private:
    void RefreshPuppet();
    eng::Routine CreatePuppet();
    bool fateListReady_ = false;
    // The running CreatePuppet; a new pet replaces it.
    eng::RoutineHandle puppetLoad_;
};
ENG_RECORD_DECLARE(PetInfoUIControl)
ENG_REGISTER_COMPONENT(PetInfoUIControl)

} // namespace Game
