/*
 * Ties table names to the static parse functions of their row classes, so the registry can hand
 * each loaded table to the right parser. It also passes the item colour lookup to
 * VersionItemLvStaticData as a callback, so that class gets colours without calling the item table
 * itself.
 */
#include "items/ItemTableRegistration.h"

#include <optional>

#include "character/data/AttributeGroupStaticData.h"
#include "character/data/AttributeStaticData.h"
#include "character/data/StandardStaticData.h"
#include "content/StaticDataControl.h"
#include "core/data/VersionItemLvStaticData.h"
#include "items/data/DefaultSetStaticData.h"
#include "items/data/DropGroupStaticData.h"
#include "items/data/DropMainStaticData.h"
#include "items/data/DropManagerStaticData.h"
#include "items/data/ExtraDropRateStaticData.h"
#include "items/data/ExtraDropStaticData.h"
#include "items/data/ItemExchangeStaticData.h"
#include "items/data/ItemStaticData.h"

namespace Game {

bool ItemTableRegistration::RegisterParseEntries() {
    bool all = true;
    auto bind = [&all](const char* name, StaticDataControl::ParseEntry entry) {
        // The registration stands left of && so that it runs even after an earlier one failed;
        // with `all` first, one refused name would leave all later tables unbound.
        all = StaticDataControl::RegisterParseEntry(name, std::move(entry)) && all;
    };
    bind("StaticData/ITEM", &ItemStaticData::InitStaticData);
    bind("StaticData/DefaultSet", &DefaultSetStaticData::InitStaticData);
    bind("StaticData/DropMain", &DropMainStaticData::InitStaticData);
    bind("StaticData/DropGroup", &DropGroupStaticData::InitStaticData);
    bind("StaticData/DropManager", &DropManagerStaticData::InitStaticData);
    bind("StaticData/ExtraDrop", &ExtraDropStaticData::InitStaticData);
    bind("StaticData/Attribute", &AttributeStaticData::InitStaticData);
    bind("StaticData/AttributeGroup", &AttributeGroupStaticData::InitStaticData);
    bind("StaticData/STANDARD", &StandardStaticData::InitStaticData);
    bind("StaticData/ItemExchange", &ItemExchangeStaticData::InitStaticData);
    bind("StaticData/ExtraDropRate", &ExtraDropRateStaticData::InitStaticData);
    // The row is looked up when a colour is asked for, not here, so the source can be set before
    // the item table is loaded. An id without a row gives none, which stays distinct from a colour
    // of 0.
    VersionItemLvStaticData::SetItemColorSource([](std::string_view itemId) -> std::optional<int> {
        const auto row = ItemStaticData::GetStaticData(itemId);
        return row ? std::optional<int>(row->Color) : std::nullopt;
    });
    return all;
}

} // namespace Game
