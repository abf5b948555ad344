/*
 * Converts the "EquipData" part of an inventory entry between JSON and Game::EquipData, and gives
 * new pieces their first record. Complete builds that record from the item and equipment tables
 * and stores it through Write; Read turns it back. Read and Write must name the same fields, or a
 * value is lost on the round trip.
 */
#include "devserver/DevEquipment.h"

#include <nlohmann/json.hpp>

#include "devserver/DevInventory.h"
#include "devserver/DevReader.h"
#include "devserver/DevRune.h"
#include "devserver/DevStore.h"
#include "equipment/data/EquipData.h"
#include "equipment/data/EquipStaticData.h"
#include "items/data/ItemStaticData.h"

namespace devserver {

using nlohmann::ordered_json;

Game::EquipData DevEquipment::Read(const ordered_json& entry) {
    Game::EquipData equip;
    const auto it = entry.find("EquipData");
    if (it == entry.end() || !it->is_object()) return equip;
    const ordered_json& data = *it;
    const DevReader record(data);
    equip.ItemID = record.Text("ItemID");
    equip.EquipID = record.Text("EquipID");
    equip.Exp = record.Int("Exp", 0);
    equip.Level = record.Int("Level", 1);
    if (const auto gems = data.find("GemItemIDList"); gems != data.end() && gems->is_array()) {
        // A gem that is not a string becomes an empty one instead of being skipped, so the later
        // gems keep their positions.
        for (const auto& gem : *gems)
            equip.GemItemIDList.push_back(gem.is_string() ? gem.get<std::string>() : "");
    }
    if (const auto subs = data.find("SubAttrMap"); subs != data.end() && subs->is_object()) {
        for (const auto& [id, value] : subs->items())
            if (value.is_number()) equip.SubAttrMap[id] = value.get<float>();
    }
    return equip;
}

ordered_json DevEquipment::Write(const Game::EquipData& equip) {
    ordered_json subs = ordered_json::object();
    for (const auto& [id, value] : equip.SubAttrMap)
        subs[id] = value;
    return {{"ItemID", equip.ItemID},
            {"EquipID", equip.EquipID},
            {"Exp", equip.Exp},
            {"Level", equip.Level},
            {"GemItemIDList", equip.GemItemIDList},
            {"SubAttrMap", subs}};
}

void DevEquipment::Complete(ordered_json& entry, DevStore& store) {
    DevRune::Complete(entry, store);
    // An existing record is never redrawn, so repeated calls keep a piece's sub-attributes. The
    // check also comes before TakeDraws, so such a call takes no draws here.
    if (entry.contains("EquipData")) return;
    const std::string itemId = DevInventory::ItemIdOf(entry);
    const auto row = Game::ItemStaticData::GetStaticData(itemId);
    if (!row || !row->IsEquipType()) return;
    if (const auto equip = Game::EquipStaticData::CreateEquipData(row->Value, itemId, *store.TakeDraws()))
        entry["EquipData"] = Write(*equip);
}

} // namespace devserver
