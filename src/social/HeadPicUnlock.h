#pragma once

namespace Game {

class AccountManager;
class HeadPicStaticData;

// Whether the account may show a head picture: every condition of the row that is set must hold (an empty one
// holds), so a picture without conditions is open to everybody.
//  - QuestCondition: the account's quest-progress bit of that number is set;
//  - StageCondition: the account holds the scene with exactly 3 stars;
//  - ItemCondition: the inventory holds an item of that id;
//  - RoleCondition: the account owns a role of that id.
// Without an account record only a picture without conditions is open.
class HeadPicUnlock {
public:
    static bool IsUnlocked(const HeadPicStaticData& inRow, const AccountManager& inAccount);
};

} // namespace Game
