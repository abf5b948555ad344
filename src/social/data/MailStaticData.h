#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// One row of the mail table "StaticData/Mail": a kind of mail with its sender, title and body text keys. The title
// and body may hold numbered holes that a mail's own arguments fill. An AutoDelete kind leaves the mailbox as soon
// as its items are received.
class MailStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/Mail";

    std::string ID;
    // The kind's category; the client does not read it.
    std::string Type;
    std::string From;
    std::string Title;
    std::string Content;
    // How many days the server keeps such a mail; the client does not read it.
    int RetentionDays = 1;
    bool AutoDelete = false;

    // Reads the table unless it holds rows and the read is not forced.
    static void InitStaticData(std::string_view text, bool force);
    static void Clear();
    // The row of the id, or null.
    static std::shared_ptr<MailStaticData> GetMailStaticData(std::string_view id);
    static const std::vector<std::shared_ptr<MailStaticData>>& AllDatas();
};

ENG_RECORD_DECLARE(MailStaticData)

} // namespace Game
