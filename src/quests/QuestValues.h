#pragma once

#include <optional>

namespace Game {

class AccountData;
class QuestData;

// The values of the quest kinds the server does not store, computed from the account the client holds (best fight
// value, stars, levels, owned pieces, runes, pets and roles), and of the guild check-in and gift kinds, which the
// carnival and guild screens compute here too. Items without a row, and those lacking the equipment, pet or rune
// record a kind reads, are skipped.
class QuestValues {
public:
    // Sets the record's value for its row's kind and returns it; a kind without a computation (or a record without
    // a row) keeps its value.
    static int Compute(QuestData& quest, AccountData& account);
    // Social-network friends gifted on the game clock's day (whole days, not the day of the year); none without a
    // friend list.
    static std::optional<int> SocialFriendsGiftedToday(const AccountData& account);
};

} // namespace Game
