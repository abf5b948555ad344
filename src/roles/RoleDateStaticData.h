#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/Reflect.h"

namespace Game {

// One row of "StaticData/RoleDate": a role's dating data. The columns a role's affection level reads; the dating
// screen adds the rest.
class RoleDateStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/RoleDate";

    int ID = 0;
    std::string DateGroup;
    std::string DateItem;

    // Keyed by the decimal text of ID; of two rows with the same ID the first stays.
    static void InitStaticData(std::string_view text, bool force);
    static void Clear();
    static std::shared_ptr<RoleDateStaticData> GetStaticData(std::string_view roleId);
};
ENG_RECORD_DECLARE(RoleDateStaticData)

} // namespace Game
