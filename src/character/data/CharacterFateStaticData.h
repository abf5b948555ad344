#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

class AttributeStaticData;

// One row of "StaticData/CharacterFate": the attribute bonus a role gains when a partner role is owned and grown.
// The table keeps an id index and each role's rows in table order.
class CharacterFateStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/CharacterFate";

    int ID = 0;
    std::string RoleID;
    std::string PartnerID;
    int PartnerClass = 0;
    int PartnerLevel = 0;
    std::string Attribute;
    std::string Icon;
    std::string Name;
    std::string Description;

    // A repeated ID keeps the first row (in both indexes) and is logged.
    static void InitStaticData(std::string_view text, bool force);
    static void Clear();
    static std::shared_ptr<CharacterFateStaticData> GetStaticData(int fateId);
    // The role's fate rows, or null when it has none.
    static const std::vector<std::shared_ptr<CharacterFateStaticData>>* GetFateListByRole(std::string_view roleId);
    // A new sum, at rate 1 and in list order, of the Attribute row of each id that has a row.
    static std::shared_ptr<Game::AttributeStaticData> GetAllAttribute(const std::vector<int>& fateIds);
};
ENG_RECORD_DECLARE(CharacterFateStaticData)

} // namespace Game
