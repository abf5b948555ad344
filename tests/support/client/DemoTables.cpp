#include "support/client/DemoTables.h"

#include <cstdlib>
#include <string>

#include "account/AccountTableRegistration.h"
#include "character/CharacterTableRegistration.h"
#include "character/FightTableRegistration.h"
#include "content/StaticDataHelper.h"
#include "core/client/CoreRegistration.h"
#include "equipment/EquipmentTableRegistration.h"
#include "items/ItemTableRegistration.h"
#include "pets/PetsTableRegistration.h"
#include "runes/RunesTableRegistration.h"
#include "shops/ShopTableRegistration.h"
#include "support/SourceDir.h"

namespace gc_test {

int LoadDemoTables() {
    Game::RegisterCoreTables();
    Game::ItemTableRegistration::RegisterParseEntries();
    Game::AccountTableRegistration::RegisterParseEntries();
    Game::CharacterTableRegistration::RegisterParseEntries();
    Game::EquipmentTableRegistration::RegisterParseEntries();
    Game::FightTableRegistration::RegisterParseEntries();
    Game::ShopTableRegistration::RegisterParseEntries();
    Game::RunesTableRegistration::RegisterParseEntries();
    Game::PetsTableRegistration::RegisterParseEntries();
    const char* root = std::getenv("GC_RESOURCES");
    return Game::StaticDataHelper::LoadBoundTables(root ? std::string(root) : (SourceDir() / "resources").string());
}

} // namespace gc_test
