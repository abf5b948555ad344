#pragma once

#include <string>

#include "core/ui/PanelKit.h"

namespace Game {

// The affection level-up popup ("UI/Pet/PetFeelLevelUp"): the pet's big picture for the level that unlocked a
// story scene. Its button makes the story scene the stage control's current level, to be reopened as
// "PetStory-" + scene id, and closes the popup. The opener sets PetStaticID and PetStorySceneID, then calls
// Refresh(false). Main thread only.
class PetFeelLevelUp final : public Panel<PetFeelLevelUp> {
public:
    static constexpr const char* Name = "UI/Pet/PetFeelLevelUp";
    static constexpr const char* OpenUIPrefix = "PetStory-";

#define GC_PET_FEEL_LEVEL_UP_FIELDS(F)                                                                                 \
    F(std::string, PetStaticID, PetStorySceneID)                                                                       \
    F(eng::Ref<eng::ui::Image>, PetImage)                                                                              \
    F(eng::Ref<eng::ui::Button>, OKButton)
    ENG_DECLARE_FIELDS(GC_PET_FEEL_LEVEL_UP_FIELDS)
    // Stored only.
    bool IsLobby = false;

    // Shows the pet's big picture once it has loaded; without a show row, or while the picture is missing, the
    // image stays hidden.
    void Refresh(bool isLobby);
    void OnClick();

protected:
    void OnAwake() override;
};
ENG_RECORD_DECLARE(PetFeelLevelUp)
ENG_REGISTER_COMPONENT(PetFeelLevelUp)

} // namespace Game
