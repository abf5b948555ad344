#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// One price step of "StaticData/StorePriceRefrence": the price of purchase number Count in the step group ID.
class StorePriceRefrenceStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/StorePriceRefrence";
    using List = std::vector<std::shared_ptr<StorePriceRefrenceStaticData>>;

    std::string ID;
    // The purchase number the step applies to, counted from 1.
    int Count = 0;
    int Price = 0;

    // Rows with an empty id are skipped; the steps of a group keep table order.
    static void InitStaticData(std::string_view text, bool force);
    static void Clear();
    // The steps of the group, or null.
    static const List* GetStaticDataList(std::string_view groupId);
    // The first step of the group with that purchase number, else the group's last step; null without steps.
    static std::shared_ptr<StorePriceRefrenceStaticData> GetStaticData(std::string_view groupId, int inCount);
};

ENG_RECORD_DECLARE(StorePriceRefrenceStaticData)

} // namespace Game
