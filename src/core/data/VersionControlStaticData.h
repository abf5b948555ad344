#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// One row of the design table "StaticData/VersionControl": a feature switch, its kind and the text key of its
// description. All rows are held in one process-wide list in table order.
class VersionControlStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/VersionControl";

    enum class eType : int {
        General = 0, // 一般開關
        Event = 1,   // 活動開關
    };

    std::string ID;
    eType Type = eType::General;
    std::string Description;

    eType TYPE() const { return Type; }
    // The localized text of Description.
    std::string DescText() const;

    // Without force, does nothing when a row is held; otherwise replaces the list with the table's rows.
    static void InitStaticData(std::string_view inDataText, bool IsFouce);
    // The Description key of the first row whose ID equals the id exactly, or empty.
    static std::string GetVersionName(std::string_view inVersion);
    static const std::vector<std::shared_ptr<VersionControlStaticData>>& All();
    static void Clear();
};

// Table cells may name the kinds by their design names.
ENG_ENUM_TABLE(VersionControlStaticData::eType, {"一般開關", VersionControlStaticData::eType::General},
               {"活動開關", VersionControlStaticData::eType::Event})
ENG_RECORD_DECLARE(VersionControlStaticData)

} // namespace Game
