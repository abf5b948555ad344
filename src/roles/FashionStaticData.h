#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

class AttributeData;

// One row of "StaticData/Fashion": a role skin, with the attribute groups it adds to the role that owns it.
// The columns a role's attributes and the inventory read; the skins screen adds the rest.
class FashionStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/Fashion";

    std::string ID;
    std::string Role;
    std::string Model;
    std::string Image;
    std::string SkinName;
    std::string AttributeGroup;
    std::string Version;

    // Rows with an empty ID are skipped; a later row of the same ID replaces the earlier one.
    static void InitStaticData(std::string_view text, bool force);
    static void Clear();
    static std::shared_ptr<FashionStaticData> GetStaticData(std::string_view id);

    // AttributeGroup split at "-", empty parts dropped; kept on the row.
    const std::vector<std::string>& AttributeGroupList() const;
    // A new set with each group's sum added once at rate 1.
    std::shared_ptr<Game::AttributeData> AttributeData() const;

private:
    mutable std::optional<std::vector<std::string>> groups_;
};
ENG_RECORD_DECLARE(FashionStaticData)

} // namespace Game
