#pragma once

#include <gtest/gtest.h>

#include "core/MathHelper.h"
#include "engine/base/Random.h"
#include "items/data/DropGroupStaticData.h"
#include "items/data/DropMainStaticData.h"
#include "items/data/DropManagerStaticData.h"
#include "items/data/ExtraDropStaticData.h"
#include "items/data/ItemStaticData.h"

namespace items_test {

// A small item table: currencies, equipment of two character types, pets, a rune, a skill item, a box, a
// switch-gated item and rows that test the drop tags.
inline constexpr const char* kItems =
    "ID,TYPE,NAME,EQUIP_PART,Color,EQUIP_ROLE,SOLD_MONEY,STACK_LIMIT,Value,VersionControl,DropTag,IsCountBag\n"
    "1,0,Money,0,0,,0,0,,,,0\n"
    "50,0,Gold,0,5,,0,0,,,,0\n"
    "11,28,Energy,0,0,,0,0,,,,0\n"
    "2001,2,Sword,1,4,4,300,1,E2001,,Boss-Rare,1\n"
    "2002,2,Helmet,2,2,4,100,1,E2002,,,1\n"
    "2101,2,Bow,1,4,3,300,1,E2101,,,1\n"
    "2003,2,Broken,0,1,4,0,1,,,,1\n"
    "3001,4,Cat,11,3,4,0,1,P1,,,1\n"
    "3002,4,Dog,11,3,4,0,1,P2,,,1\n"
    "3101,4,Owl,11,3,3,0,1,P3,,,1\n"
    "4001,10,Rune,0,2,,100,1,R1,,,1\n"
    "5001,8,SkillBook,0,1,,0,99,SK1,,,1\n"
    "6001,9,Box,0,2,,0,99,D_ITEM,,,1\n"
    "6002,9,EmptyBox,0,2,,0,99,NotADrop,,,1\n"
    "7001,16,Ore,0,4,4,5,999,,,,1\n"
    "7002,16,Gem,0,7,,5,999,,,,1\n"
    "7003,16,Gated,0,5,,5,999,,12,,1\n"
    "7004,16,NotNumberGate,0,5,,5,999,,abc,,1\n"
    "9001,17,RoleCard,0,4,,0,1,R100,,,1\n"
    ",16,NoId,0,0,,0,0,,,,1\n";

// Loads the item table and the given drop tables (forced) and seeds the shared generator.
inline void LoadDrops(const char* main, const char* group, const char* manager, const char* extra) {
    Game::ItemStaticData::InitStaticData(kItems, true);
    Game::DropMainStaticData::InitStaticData(main, true);
    Game::DropGroupStaticData::InitStaticData(group, true);
    Game::DropManagerStaticData::InitStaticData(manager, true);
    Game::ExtraDropStaticData::InitStaticData(extra, true);
    Game::MathHelper::Generator().Seed(1234);
}

} // namespace items_test
