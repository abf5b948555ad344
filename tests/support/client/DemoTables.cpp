#include "support/client/DemoTables.h"

#include <cstdlib>
#include <string>

#include "account/AccountTableRegistration.h"
#include "character/CharacterTableRegistration.h"
#include "character/FightTableRegistration.h"
#include "content/StaticDataControl.h"
#include "core/client/CoreRegistration.h"
#include "engine/base/FileUtil.h"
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
    const std::string folder = root ? std::string(root) : (SourceDir() / "resources").string();
    int read = 0;
    for (const auto& [key, entry] : Game::StaticDataControl::StaticDataInfoMap()) {
        if (!entry) continue;
        const auto text = eng::FileUtil::ReadAllText(folder + "/" + key + ".txt");
        if (!text) continue;
        entry(*text, true);
        ++read;
    }
    return read;
}

} // namespace gc_test
