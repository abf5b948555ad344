#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "core/widgets/DragRotationControl.h"
#include "core/widgets/IconStarControl.h"
#include "engine/routine/Routine.h"
#include "pets/PetPuppetControl.h"
#include "pets/ui/widgets/PetSelectListControl.h"

namespace Game {

class ItemData;
class PetData;

// The pet screen ("UI/Pet/PetSelectUIControl"): the pet list and, for the chosen pet, its title, name, story,
// element, level, fragments and stars; the pet as the animated 2D pet or the lobby's 3D model; the head-touch count
// with its regeneration countdown; summoning from fragments; the lobby pet; and the ways to the pet hub, the
// dispatch quests and the forging screen. The pet id and the 2D/3D choice stay between openings. Main thread only.
class PetSelectUIControl final : public Panel<PetSelectUIControl> {
public:
    static constexpr const char* Name = "UI/Pet/PetSelectUIControl";
    // The overlay flag of a summon.
    static constexpr const char* SummonFlag = "Summon";
    static constexpr const char* IdleState = "Base Layer.Idle";
    static constexpr const char* SkillTrigger = "Skill";

#define GC_PET_SELECT_UI_CONTROL_FIELDS(F)                                                                             \
    F(eng::Ref<eng::ui::Text>, TitleText, NameText, LevelText, PetInfoText, FragmentCountText, TouchHeadTime)          \
    F(eng::Ref<eng::ui::Image>, Element, FragmentBar, TouchHeadCount)                                                  \
    /* One sprite per head-touch count, from 0 up. */                                                                  \
    F(std::vector<std::string>, CountImage)                                                                            \
    F(eng::Ref<eng::GameObject>, TouchHeadRemind, UnSummonObject, Pet3DButton, SummonButton, LobbyPetOn,               \
      Remind_Upgrade, Remind_Dispatch, ForgingButton)                                                                  \
    /* Shown only for an owned pet. */                                                                                 \
    F(std::vector<eng::Ref<eng::GameObject>>, HideButtons)                                                             \
    F(eng::Ref<Game::IconStarControl>, IconStarControl)                                                                \
    F(eng::Ref<Game::PetPuppetControl>, PetPuppet)                                                                     \
    F(eng::Ref<Game::PetSelectListControl>, PetSelectListControl)                                                      \
    F(eng::Ref<Game::DragRotationControl>, DragRotationControl)
    ENG_DECLARE_FIELDS(GC_PET_SELECT_UI_CONTROL_FIELDS)

    bool _IsShow3D = false;
    std::string _PetID;
    int hash_Idle = 0;

    PetSelectUIControl();

    // Opens the screen through the registry and pushes it on the lobby's panel history; the callback gets it, or
    // null when it cannot open.
    static void ShowPanel(std::function<void(PetSelectUIControl*)> callback);
    // The screen from the registry (not shown), or null.
    static void GetPanel(std::function<void(PetSelectUIControl*)> callback);

    void SetData(const std::string& inPetID);
    void SetData(const PetData& inPetData);
    // The head-touch count: its reminder, its regeneration, its picture and the countdown to the next touch.
    void RefreshTouchHead();

    void OnSummon();
    void OnGoGetFragment();
    void SetLobbyPet();
    void OnResetTouchHead();
    void On2DView();
    void On3DView();
    void On3DModelClick();
    void OnCultivate(bool isOn);
    void OnDispitch(bool isOn);
    void OnForging(bool isOn);
    void OnTouchHeadSuccess();
    // Shows the pet in 2D or 3D as _IsShow3D says.
    void Switch2D3D();
    eng::Routine Co2DLoad();

    bool WantsUpdate() const override {
        return true;
    }
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnAwake() override;

private:
    std::shared_ptr<ItemData> OwnedPetItem() const;
    void ShowCountImage(int inCount);
    eng::RoutineHandle load2D_;
    // The short CountImage list is logged once per screen.
    bool countImageShortLogged_ = false;
};
ENG_RECORD_DECLARE(PetSelectUIControl)
ENG_REGISTER_COMPONENT(PetSelectUIControl)

} // namespace Game
