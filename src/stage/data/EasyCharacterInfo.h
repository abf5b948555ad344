#pragma once

#include <memory>
#include <string>

namespace Game {

class CharacterStaticData;

// A short summary of one fighter of the run, read by the star conditions and copied into the end-of-stage log.
class EasyCharacterInfo {
public:
    std::string Name;
    // A character static id.
    std::string ID;
    int Class = 0;
    int Lv = 0;
    int FightValue = 0;
    std::string PetID;
    int PetClass = 0;
    int PetLv = 0;

    // The character row of ID, or null when ID names none.
    std::shared_ptr<Game::CharacterStaticData> CharacterStaticData() const;
};

} // namespace Game
