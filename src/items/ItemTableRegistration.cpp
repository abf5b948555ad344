#include "items/ItemTableRegistration.h"

#include <optional>

#include "character/AttributeGroupStaticData.h"
#include "character/AttributeStaticData.h"
#include "character/StandardStaticData.h"
#include "content/StaticDataControl.h"
#include "core/tables/VersionItemLvStaticData.h"
#include "items/DefaultSetStaticData.h"
#include "items/DropGroupStaticData.h"
#include "items/DropMainStaticData.h"
#include "items/DropManagerStaticData.h"
#include "items/ExtraDropRateStaticData.h"
#include "items/ExtraDropStaticData.h"
#include "items/ItemExchangeStaticData.h"
#include "items/ItemStaticData.h"

namespace Game {

bool ItemTableRegistration::RegisterParseEntries() {
    bool all = true;
    auto bind = [&all](const char* name, StaticDataControl::ParseEntry entry) {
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
    VersionItemLvStaticData::SetItemColorSource([](std::string_view itemId) -> std::optional<int> {
        const auto row = ItemStaticData::GetStaticData(itemId);
        return row ? std::optional<int>(row->Color) : std::nullopt;
    });
    return all;
}

} // namespace Game
