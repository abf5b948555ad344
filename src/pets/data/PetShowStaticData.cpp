/*
 * Holds the pet display rows in one table that is filled by the loader and read by pet id. Names
 * and titles are kept as localization keys and turned into text on each call, not when the table
 * loads.
 */
#include "pets/data/PetShowStaticData.h"

#include "content/LocalizationText.h"
#include "content/StaticTable.h"
#include "core/MathHelper.h"

namespace Game {

ENG_RECORD_DEFINE(PetShowStaticData, ENG_FIELD(ID), ENG_FIELD(Names), ENG_FIELD(PetTitle), ENG_FIELD(Element),
                  ENG_FIELD(ModelNames), ENG_FIELD(ModelNames_Awake), ENG_FIELD(LobbyEffect), ENG_FIELD(IconNames),
                  ENG_FIELD(RarityImage), ENG_FIELD(PuppetPartNames), ENG_FIELD(DisableImage),
                  ENG_FIELD(TwoDImageNames), ENG_FIELD(UIShowSound), ENG_FIELD(BattleSkillTitle),
                  ENG_FIELD(BattleBuffTitle), ENG_FIELD(NormalSkillTitle), ENG_FIELD(HouseKeepTitle),
                  ENG_FIELD(HousekeepingInfo), ENG_FIELD(EffectUI), ENG_FIELD(VoiceUI1), ENG_FIELD(VoiceUI2),
                  ENG_FIELD(VoiceUI3))

namespace {
// Built on the first call, so the table doesn't depend on the order in which static objects of
// other source files are constructed.
StaticTable<PetShowStaticData>& ShowRows() {
    static StaticTable<PetShowStaticData> rows("StaticData/PetShow");
    return rows;
}
} // namespace

void PetShowStaticData::InitStaticData(std::string_view text, bool force) {
    ShowRows().Fill(text, force);
}

std::shared_ptr<PetShowStaticData> PetShowStaticData::GetPetStaticData(const std::string& petId) {
    return ShowRows().Find(petId);
}

std::string PetShowStaticData::PetName() const {
    return LocalizationText::Get(Names);
}

std::string PetShowStaticData::Title() const {
    return LocalizationText::Get(PetTitle);
}

// The draw gives 0, 1 or 2, and the default branch stands for 2. The result refers to a string
// inside the row, so the caller must keep the row alive while using it.
const std::string& PetShowStaticData::Voice() const {
    switch (MathHelper::RandomInt(0, 2, true)) {
    case 0:
        return VoiceUI1;
    case 1:
        return VoiceUI2;
    default:
        return VoiceUI3;
    }
}

} // namespace Game
