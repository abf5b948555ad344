#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// The chat-ban table "StaticData/ChatBlockSetting": how many minutes of chat ban a number of reports against a
// player earns. One row per report count, expected in ascending Reports.
class ChatBlockSettingStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/ChatBlockSetting";
    // GetMinBanReports of an empty table.
    static constexpr int NoBanReports = 9999999;

    int Reports = 0;
    int Minute = 0;

    // Reads the table unless it holds rows and the read is not forced.
    static void InitStaticData(std::string_view text, bool force);
    static void Clear();
    // The row of the report count, or null.
    static std::shared_ptr<ChatBlockSettingStaticData> GetStaticData(int reports);
    static const std::vector<std::shared_ptr<ChatBlockSettingStaticData>>& AllDatas();
    // The minutes of the last row in table order whose Reports is not above the count; 0 when none is.
    static int GetBanMinute(int reports);
    // The Reports of the first row; NoBanReports for an empty table.
    static int GetMinBanReports();
};

ENG_RECORD_DECLARE(ChatBlockSettingStaticData)

} // namespace Game
