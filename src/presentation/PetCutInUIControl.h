#pragma once

#include <string>

namespace Game {

// The pet's cut-in panel shown when its skill is cast. So far the preload of its template.
class PetCutInUIControl {
public:
    static constexpr const char* Folder = "UI/Pet/CutInUI/";

    // Loads the pet's cut-in template (Folder + the pet row's EffectUI) into the asset cache; nothing when the pet
    // has no row or the row names no panel.
    static void PreloadPrefab(const std::string& inPetID);
};

} // namespace Game
