#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/Reflect.h"

namespace Game {

// A row of the pet table, as far as items read it.
class PetStaticData {
public:
    std::string ID;
    std::string FragmentID;
    int FragmentRoutine = 0;
    int Element = 0;
    int StarLimit = 0;

    static void InitStaticData(std::string_view text, bool force);
    // The pet row, or null.
    static std::shared_ptr<PetStaticData> GetPetStaticData(const std::string& petId);
};
ENG_RECORD_DECLARE(PetStaticData)

} // namespace Game
