#pragma once

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"

namespace eng {
class Animator;
}

namespace Game {

// The pet-skill cut-in: a copy of the pet's template "UI/Pet/CutInUI/" + its show row's EffectUI, drawn over every
// panel with one of the pet's voice lines. One at a time across the client: a cut-in asked for while another
// loads or plays is dropped. The copy plays for ShowTime seconds of game time, then fires its animator's "Hide"
// and ends once the animator reaches "Base Layer.Hide" (at once without an animator).
class PetCutInUIControl : public eng::Component {
public:
    static constexpr const char* Folder = "UI/Pet/CutInUI/";
    static constexpr const char* HideState = "Base Layer.Hide";

    // A cut-in is loading or playing.
    static inline bool IsShow = false;

    // Seconds before the cut-in starts hiding.
    float ShowTime = 1.5f;

    // Plays the pet's cut-in; nothing without a show row or an EffectUI, or while another cut-in is shown.
    static void ShowPanel(const std::string& inPetID);
    // Loads the pet's cut-in template into the asset cache; nothing when the pet has no row or the row names no
    // panel.
    static void PreloadPrefab(const std::string& inPetID);

    std::string_view TypeName() const override { return "PetCutInUIControl"; }
    bool WantsUpdate() const override { return false; }
    void Start() override;
    void OnDestroy() override;

private:
    eng::Routine Play();
    void End();

    eng::Ref<eng::Animator> animator_;
    bool ended_ = false;
};
ENG_RECORD_DECLARE(PetCutInUIControl)
ENG_REGISTER_COMPONENT(PetCutInUIControl)

} // namespace Game
