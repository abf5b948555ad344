#include "presentation/PetCutInUIControl.h"

#include "content/FileSystem.h"
#include "pets/PetShowStaticData.h"

namespace Game {

void PetCutInUIControl::PreloadPrefab(const std::string& inPetID) {
    const auto row = PetShowStaticData::GetPetStaticData(inPetID);
    if (!row || row->EffectUI.empty()) return;
    if (FileSystem* files = FileSystem::Instance()) files->LoadGameObjectAsync(Folder + row->EffectUI, nullptr);
}

} // namespace Game
