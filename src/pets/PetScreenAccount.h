#pragma once

#include <memory>
#include <string>

namespace Game {

class AccountData;
class AccountInfo;
class ItemData;
class ItemManager;
class LevelEventStaticData;
class PetFateManager;
class PetManager;

// What the pet screens read of the signed-in account (the item screens' account model): each null, 0 or empty
// while there is none.
namespace pet_screen {

AccountData* Data();
AccountInfo* Info();
ItemManager* Items();
PetManager* Pets();
PetFateManager* Fates();
// The account's switch set (AccountData.VersionControlInfo).
std::string Switches();
// The account's level row.
std::shared_ptr<LevelEventStaticData> NowLevel();
// The count of the first inventory record of the item id.
int FirstCount(const std::string& itemId);
// The first inventory record of the item id exists and holds at least `count`.
bool HoldsAtLeast(const std::string& itemId, int count);
// The first inventory item whose pet record is of the pet id, and whose row is of pet type when asked.
std::shared_ptr<ItemData> PetItem(const std::string& petId, bool petTypeOnly);
// The text without blanks around it.
std::string Trim(const std::string& text);
// The localized PetShow title and name, "-" between.
std::string PetTitleName(const std::string& petId);

} // namespace pet_screen
} // namespace Game
