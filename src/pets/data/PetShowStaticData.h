#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/Reflect.h"

namespace Game {

// How a pet is shown ("StaticData/PetShow"): names, models, pictures, sounds and the battle cut-in.
class PetShowStaticData {
public:
    std::string ID;
    std::string Names;
    std::string PetTitle;
    int Element = 0;
    std::string ModelNames;
    std::string ModelNames_Awake;
    std::string LobbyEffect;
    std::string IconNames;
    std::string RarityImage;
    std::string PuppetPartNames;
    std::string DisableImage;
    std::string TwoDImageNames;
    std::string UIShowSound;
    std::string BattleSkillTitle;
    std::string BattleBuffTitle;
    std::string NormalSkillTitle;
    std::string HouseKeepTitle;
    std::string HousekeepingInfo;
    std::string EffectUI;
    std::string VoiceUI1;
    std::string VoiceUI2;
    std::string VoiceUI3;

    static void InitStaticData(std::string_view text, bool force);
    static std::shared_ptr<PetShowStaticData> GetPetStaticData(const std::string& petId);

    std::string PetName() const;
    std::string Title() const;
    // One of the three cut-in voices, each with equal chance.
    const std::string& Voice() const;
};
ENG_RECORD_DECLARE(PetShowStaticData)

} // namespace Game
