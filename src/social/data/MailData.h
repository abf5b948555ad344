#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class MailStaticData;

// Who deleted a mail (MailManager::Delete).
enum class MailDelete { None = 0, Player = 1, System = 2, GM = 3 };
ENG_ENUM(MailDelete, None, Player, System, GM)

// One mail of the account's mailbox. Its kind (StaticID) names a row of the mail table that gives the sender,
// title and body text keys; the custom sender and title replace the row's, and the mail's argument lists fill the
// holes of the row's title and body. A mail whose kind has no row shows its custom texts or empty ones (logged
// once); it can still be received and deleted.
class MailData {
public:
    using ItemCounts = std::vector<std::pair<std::string, int>>;

    std::string _id;
    std::string StaticID;
    // When the mail was sent, on the game clock.
    eng::DateTime CreateTime = eng::DateTime::MinValue;
    // When its items were received.
    eng::DateTime GetTime = eng::DateTime::MinValue;
    // The mail's items were taken (or it had none and was read).
    bool Received = false;
    MailDelete theDeleter = MailDelete::None;
    std::string Memo;
    std::string CustomFrom;
    std::string CustomTitle;
    // The attached items as a JSON object of item id to count, in the order the server wrote them (read through
    // GetItems; a reply may also bring the object as its JSON text).
    eng::reflect::AnyValue Items;
    std::vector<std::string> Titles;
    std::vector<std::string> Contents;
    // Local state, never sent.
    bool IsDelete = false;

    // A mail created on the client: sent and received now by the game clock.
    static std::shared_ptr<MailData> Create(std::string id, std::string staticId);

    // The attached items in their order; entries that are not counts are left out.
    ItemCounts GetItems() const;
    bool HasItems() const { return !GetItems().empty(); }
    // Appends an item (a new id at the end; a known id keeps its place and gets the new count).
    void AddItem(const std::string& itemId, int count);

    // The row of StaticID (looked up until found, then kept); null for a kind without a row.
    std::shared_ptr<MailStaticData> StaticData() const;
    // CustomFrom when set, else the row's localized sender.
    std::string From() const;
    // CustomTitle when set, else the row's title with Titles filling its holes.
    std::string Title() const;
    // Contents, each entry that begins with "UI_" or "T_" localized as a text key.
    std::vector<std::string> GetContents() const;
    // The row's body with GetContents filling its holes.
    std::string Info() const;
    // Whether receiving the mail takes it out of the mailbox (its row's AutoDelete).
    bool IsAutoDelete() const;

private:
    mutable std::shared_ptr<MailStaticData> _MailStaticData;
    mutable bool _MissingReported = false;
};

ENG_RECORD_DECLARE(MailData)

// The reply of the mailbox query.
class QueryAllMailResult {
public:
    std::vector<std::shared_ptr<MailData>> Mails;
};

ENG_RECORD_DECLARE(QueryAllMailResult)

} // namespace Game
