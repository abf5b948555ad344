/*
 * Converts the rune part of an inventory entry between JSON and RuneData, and fills it in for rune
 * items that lack it. Complete creates a record from the item's row and stores it through Write,
 * in the member names that Read looks up.
 */
#include "devserver/DevRune.h"

#include <nlohmann/json.hpp>

#include "devserver/DevInventory.h"
#include "devserver/DevReader.h"
#include "devserver/DevStore.h"
#include "items/data/ItemStaticData.h"
#include "runes/data/RuneBasicStaticData.h"
#include "runes/data/RuneData.h"

namespace devserver {

using nlohmann::ordered_json;

Game::RuneData DevRune::Read(const ordered_json& entry) {
    Game::RuneData rune;
    const auto it = entry.find("RuneData");
    if (it == entry.end() || !it->is_object()) return rune;
    const DevReader record(*it);
    rune.RuneID = record.Text("RuneID");
    rune.Level = record.Int("Level", 0);
    rune.MainAttrID = record.Text("MainAttrID");
    rune.Exp = record.Int("Exp", 0);
    if (const auto subs = it->find("SubAttrMap"); subs != it->end() && subs->is_object()) {
        // Values are taken as floats directly, because DevReader's number reads give integers; an
        // entry that is no number is dropped.
        for (const auto& [id, value] : subs->items())
            if (value.is_number()) rune.SubAttrMap[id] = value.get<float>();
    }
    return rune;
}

ordered_json DevRune::Write(const Game::RuneData& rune) {
    ordered_json subs = ordered_json::object();
    for (const auto& [id, value] : rune.SubAttrMap)
        subs[id] = value;
    return {{"RuneID", rune.RuneID},
            {"Level", rune.Level},
            {"MainAttrID", rune.MainAttrID},
            {"SubAttrMap", subs},
            {"Exp", rune.Exp}};
}

void DevRune::Complete(ordered_json& entry, DevStore& store) {
    // An existing record is never drawn again, so completing an entry twice changes nothing the
    // second time. Only a rune item without one takes draws from the store.
    if (entry.contains("RuneData")) return;
    const auto row = Game::ItemStaticData::GetStaticData(DevInventory::ItemIdOf(entry));
    if (!row || !row->IsRune()) return;
    if (const auto rune = Game::RuneBasicStaticData::CreateRuneData(row->Value, *store.TakeDraws()))
        entry["RuneData"] = Write(*rune);
}

} // namespace devserver
