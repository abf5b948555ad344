#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// One row of "StaticData/RuneSet": a rune set with the statuses a fighter gets from 2, 4 and 6 equipped pieces.
class RuneSetStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/RuneSet";

    std::string SetID;
    std::string SetStatus_2;
    std::string SetStatus_4;
    std::string SetStatus_6;
    std::string Icon;
    std::string Info;
    std::string description;
    std::string SetInfo_2;
    std::string SetInfo_4;
    std::string VersionControl;

    static constexpr std::string_view IconPath = "Icon/Item/";
    std::string IconFullName() const { return std::string(IconPath) + Icon; }
    // The localized set name (Info) and description.
    std::string SetName() const;
    std::string SetInfo() const;

    // A later row of the same SetID replaces the earlier one and keeps its place. Every fill clears and reloads,
    // whatever the flag.
    static void InitStaticData(std::string_view text, bool force);
    static void Clear();
    static std::shared_ptr<RuneSetStaticData> GetStaticData(std::string_view setId);
    // Every set id in order of first appearance.
    static std::vector<std::string> GetAllSetIDs();
};
ENG_RECORD_DECLARE(RuneSetStaticData)

} // namespace Game
