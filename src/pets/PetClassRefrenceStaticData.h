#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/Reflect.h"

namespace Game {

// One class step of a pet: the stars it shows at that class and its fighting attribute row.
class PetClassRefrenceStaticData {
public:
    std::string PetID;
    int Class = 0;
    int NowStars = 0;
    std::string ATTRIBUTE_ID;

    static void InitStaticData(std::string_view text, bool force);
    // The row of that pet and class, or null.
    static std::shared_ptr<PetClassRefrenceStaticData> GetStaticData(const std::string& petId, int petClass);
};
ENG_RECORD_DECLARE(PetClassRefrenceStaticData)

} // namespace Game
