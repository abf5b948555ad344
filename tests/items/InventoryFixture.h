#pragma once

#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "character/data/RoleData.h"
#include "content/PublicVariableStaticData.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "roles/data/FashionStaticData.h"
#include "support/EngineTest.h"
#include "support/client/ClientTest.h"

namespace inventory_test {

// Currencies and points, equipment, a pet, a rune, two skins (of an owned and of an unowned role), a role card and
// three materials (two stackable bag items, one stackable row outside the bag).
inline constexpr const char* kItems = "ID,TYPE,NAME,STACK_LIMIT,Value,IsCountBag,DropTag\n"
                                      "1,0,Money,0,,0,\n"
                                      "10,0,BattlePoint,0,,0,\n"
                                      "11,28,Energy,0,,0,\n"
                                      "21,0,GuildPoint,0,,0,\n"
                                      "50,0,Gold,0,,0,\n"
                                      "201,0,StarPoint,0,,0,\n"
                                      "2001,2,Sword,1,E2001,1,Blade\n"
                                      "3001,4,Cat,1,P1,1,\n"
                                      "3002,4,Dog,1,P2,1,\n"
                                      "4001,10,Rune,1,R1,1,\n"
                                      "1201,13,KnightSkin,1,501,1,\n"
                                      "1202,13,ArcherSkin,1,502,1,\n"
                                      "6001,17,RoleCard,1,1001,1,\n"
                                      "7001,16,Ore,99,,1,Ore\n"
                                      "7002,16,Dust,0,,0,Ore\n"
                                      "7003,16,Crystal,99,,1,Ore-Rare\n";
inline constexpr const char* kSkins = "ID,Role,Model\n"
                                      "501,1001,Knight_Skin1\n"
                                      "502,1002,Archer_Skin1\n";
inline constexpr const char* kConstants = "VARIABLE,VALUE,SValue\n"
                                          "BPStaticID,,10\n"
                                          "BPMax,120,\n";

inline std::shared_ptr<Game::ItemData> Line(const std::string& uid, const std::string& itemId, int count = 1) {
    auto line = std::make_shared<Game::ItemData>();
    line->_id = uid;
    line->_StaticID = itemId;
    line->Count = count;
    return line;
}

// A fresh engine and client services, and an account model holding an account with 1000 money, the role 1001, five ore
// ("u-ore") and a sword worn by that role ("u-sword"), indexed; no guild and no star record.
class InventoryTest : public gc_test::EngineTest, public gc_test::FreshClientServices {
protected:
    InventoryTest() {
        Game::ItemStaticData::InitStaticData(kItems, true);
        Game::FashionStaticData::InitStaticData(kSkins, true);
        Game::PublicVariableStaticData::InitStaticData(kConstants, true);
        account = std::make_unique<Game::AccountManager>();
        account->AccountData = std::make_shared<Game::AccountData>();
        account->AccountData->StarInfo.reset(); // no star record unless a test gives one
        Info().Money = 1000;
        auto role = std::make_shared<Game::RoleData>();
        role->_id = "r1001";
        role->StaticID = "1001";
        account->AccountData->RoleMap[role->StaticID] = role; // as a login reply maps it; no character row needed
        auto sword = Line("u-sword", "2001");
        sword->EquipRoleID = "1001";
        account->AccountData->Items = {Line("u-ore", "7001", 5), sword};
        Items().InitItemsMap();
        Items().UpdateBagItemCount();
    }
    ~InventoryTest() override { account.reset(); }

    Game::AccountInfo& Info() { return *account->AccountData->Info; }
    Game::ItemManager& Items() { return *account->ItemManager; }
    std::vector<std::shared_ptr<Game::ItemData>>& Owned() { return account->AccountData->Items; }

    std::unique_ptr<Game::AccountManager> account;
};

} // namespace inventory_test
