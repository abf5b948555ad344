#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// A row of "StaticData/DefaultSet": the default equipment and drops of a character. Each CharacterID occurs
// once: a repeated one keeps the first row and is logged.
class DefaultSetStaticData {
public:
    std::string CharacterID;
    std::string EquipItemID;
    std::string DropID;

    static void InitStaticData(std::string_view text, bool force);
    // Null when missing.
    static std::shared_ptr<DefaultSetStaticData> GetStaticData(const std::string& characterId);

    // EquipItemID and DropID split at "-", on first use and kept.
    const std::vector<std::string>& EquipItemIDs() const;
    const std::vector<std::string>& DropIDs() const;

private:
    mutable std::shared_ptr<std::vector<std::string>> equipItemIds_;
    mutable std::shared_ptr<std::vector<std::string>> dropIds_;
};
ENG_RECORD_DECLARE(DefaultSetStaticData)

} // namespace Game
