#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/StaticTable.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// A row of "StaticData/Equipset": an equipment set, the attribute rows of its 2-, 4- and 6-piece bonuses
// (cumulative), its whole-set battle statuses and lobby effects by quality, and its texts. Indexes: set id (a
// later row replaces the earlier one) and set type (table order). Reloaded on every fill.
class EquipsetStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/Equipset";
    static constexpr const char* IconPath = "Icon/Item/";

    std::string SetID;
    std::string SetAttrID_2;
    std::string SetAttrID_4;
    std::string SetAttrID_6;
    // '-' lists.
    std::string WholeBlueEffect;
    std::string WholePurpleEffect;
    std::string WholeGoldEffect;
    std::string LobbyBlueEffect;
    std::string LobbyPurpleEffect;
    std::string LobbyGoldEffect;
    std::string SetName;
    std::string SetInfo_2;
    std::string SetInfo_4;
    std::string SetInfo_6;
    std::string description;
    std::string RoleType;
    int SetType = 0;
    std::string SetReviewItemIDs;
    std::string Icon;
    std::string Version;

    static StaticTable<EquipsetStaticData, std::string>& Table();
    static void InitStaticData(std::string_view text, bool IsFouce);
    static void Clear();
    // Null for an empty or unknown set id.
    static std::shared_ptr<EquipsetStaticData> GetStaticData(std::string_view setId);
    // The first row of the role type, or null.
    static std::shared_ptr<EquipsetStaticData> GetStaticDataByRoleType(const std::string& roleType);
    static std::vector<std::shared_ptr<EquipsetStaticData>> GetSetStaticDataBySetType(int setType);
    static std::vector<std::shared_ptr<EquipsetStaticData>>
    GetSetStaticDataBySetRoleTypeAndSetType(int setType, const std::string& roleType);

    std::string GetSetName() const;
    std::string GetDescription() const;
    std::string IconFullName() const { return IconPath + Icon; }
    // Empty for an empty WholeGoldEffect, else its parts.
    const std::vector<std::string>& WholeGoldEffectList() const;
    // The text split at '-': an empty text gives one empty entry.
    const std::vector<std::string>& WholePurpleEffectList() const;
    const std::vector<std::string>& WholeBlueEffectList() const;
    // New lists of the split parts (an empty text gives one empty entry).
    std::vector<std::string> LobbyPurpleEffectList() const;
    std::vector<std::string> LobbyGoldEffectList() const;
    std::vector<std::string> SetReviewItemIDList() const;

private:
    // Each list split on first use and kept (main thread).
    struct Lists;
    const Lists& Split() const;
    mutable std::shared_ptr<Lists> lists_;
};
ENG_RECORD_DECLARE(EquipsetStaticData)

} // namespace Game
