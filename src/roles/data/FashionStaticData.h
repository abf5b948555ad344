#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

class AttributeData;

// One row of "StaticData/Fashion": a role skin, with the attribute groups it adds to the role that owns it, where it
// is obtained and the feature switch that gates it. Skin ids of 500 or less are the roles' default skins.
class FashionStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/Fashion";
    static constexpr std::string_view ImagePath = "Icon/character/";
    // Skin ids whose number is at most this are default skins.
    static constexpr int DefaultIDLimit = 500;

    std::string ID;
    std::string Role;
    std::string Model;
    std::string Image;
    std::string SkinName;
    std::string Info;
    std::string AttributeGroup;
    // 0 nowhere, 1 the shop, 2 the custom gift store.
    int Source = 0;
    // A feature switch id; empty: always shown.
    std::string Version;

    // Rows with an empty ID are skipped; a later row of the same ID replaces the earlier one.
    static void InitStaticData(std::string_view text, bool force);
    static void Clear();
    static std::shared_ptr<FashionStaticData> GetStaticData(std::string_view id);
    // The role's skins in table order whose Version is empty or a switch set in `inVersionInfo` (the account's
    // switch bits in Base64); empty for an empty role id.
    static std::vector<std::shared_ptr<FashionStaticData>> GetStaticDataListByRole(std::string_view inRoleID,
                                                                                   std::string_view inVersionInfo);

    // True when ID is empty or its number is 500 or less.
    bool IsDefaultID() const;
    std::string SkinImageFullName() const { return std::string(ImagePath) + Image; }

    // AttributeGroup split at "-", empty parts dropped; kept on the row.
    const std::vector<std::string>& AttributeGroupList() const;
    // A new set with each group's sum added once at rate 1.
    std::shared_ptr<Game::AttributeData> AttributeData() const;

private:
    mutable std::optional<std::vector<std::string>> groups_;
};
ENG_RECORD_DECLARE(FashionStaticData)

} // namespace Game
