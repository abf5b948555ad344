#pragma once

#include <functional>
#include <memory>
#include <string>

#include "events/StoredQuery.h"
#include "events/data/LuckyCatRecords.h"

namespace Game {

class AccountData;
class AccountManager;

// One lucky-cat draw family ("<handler>.QueryTable", ".QueryRecord", ".Play"): the steps arrive sorted and renumbered,
// and a draw moves the held record to the step just played. The draw's currency is applied by the caller.
class LuckyCatEvent : public EventTableAndRecord<LuckyCatTable, LuckyCatRecord> {
public:
    static constexpr const char* TableIDKey = "TableID";
    static constexpr const char* ErrorTime = "Error Not In Time";
    static constexpr const char* ErrorGold = "Error Not Enough Gold";
    static constexpr const char* ErrorData = "Error Data";
    static constexpr const char* ErrorDataEnd = "Error Data End";

    using PlayCallback = std::function<void(std::shared_ptr<LuckyCatResult>)>;

    LuckyCatEvent(AccountManager& inAccountManager, const std::string& handler);

    // Draws the next step ({"AID"}); on a reply the held record (when one is held) takes the step played and the
    // callback gets the result; an error, or a reply that does not read as a result, gives none.
    void Play(PlayCallback callback);
    // The owning account model's data (may be null before the login).
    AccountData* GetAccountData() const;

    const std::string PlayRoute;
};

// Which draw an account is offered.
enum class LuckyCatVariant { None, General, NewAccount };
// The new-account draw while the account is at most "NewAccountLuckyCat" days old and switch "183" is on, else the
// general draw while switch "182" is on, else none.
LuckyCatVariant ChooseLuckyCatVariant(const AccountManager& account);
// The manager of that variant, null for none.
LuckyCatEvent* LuckyCatManagerOf(AccountManager& account, LuckyCatVariant variant);

} // namespace Game
