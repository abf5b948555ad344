/*
 * Loads the class-up steps of equipment and answers questions about them: a step's materials,
 * whether a further step is open, and which exclusive items a role has. InitStaticData fills two
 * process-wide indexes that share the same row objects, one by step id and one by exclusive role.
 * Steps form chains through NextItemID, which points upwards only, so a walk down searches the
 * role's rows for the one that names the current step as its next. Queries see only what the last
 * load put in.
 */
#include "equipment/data/EquipClassStaticData.h"

#include <algorithm>
#include <charconv>
#include <unordered_set>

#include "content/DataTable.h"
#include "core/BaseBitData.h"
#include "engine/base/Log.h"
#include "items/data/ItemStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(EquipClassStaticData, ENG_FIELD(ID), ENG_FIELD(NextItemID), ENG_FIELD(ClassGroup),
                  ENG_FIELD(ExclusiveDescription), ENG_FIELD(ExclusiveRole), ENG_FIELD(ExclusiveAttr),
                  ENG_FIELD(ExclusiveRate), ENG_FIELD(CostMoney), ENG_FIELD(material_1), ENG_FIELD(material_2),
                  ENG_FIELD(material_3), ENG_FIELD(material_4), ENG_FIELD(material_5), ENG_FIELD(cost_1),
                  ENG_FIELD(cost_2), ENG_FIELD(cost_3), ENG_FIELD(cost_4), ENG_FIELD(cost_5), ENG_FIELD(VersionControl))

namespace {

using ClassRow = EquipClassStaticData;
using ClassRowPtr = std::shared_ptr<ClassRow>;

bool WholeNumber(std::string_view text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// The step a step comes from: the first of the rows whose next step it is.
const ClassRow* Predecessor(const std::vector<ClassRowPtr>& rows, const std::string& id) {
    for (const auto& row : rows)
        if (row->NextItemID == id) return row.get();
    return nullptr;
}

bool HasColor(const std::string& itemId, int color) {
    const auto item = ItemStaticData::GetStaticData(itemId);
    return item && item->Color == color;
}

} // namespace

StaticTable<EquipClassStaticData>& EquipClassStaticData::Table() {
    static StaticTable<EquipClassStaticData> table{std::string(TableName)};
    return table;
}

RowGroups<EquipClassStaticData>& EquipClassStaticData::ByRole() {
    static RowGroups<EquipClassStaticData> byRole;
    return byRole;
}

void EquipClassStaticData::InitStaticData(std::string_view text, bool /*IsFouce*/) {
    // Both indexes are emptied together, so a reload leaves no row of the previous load in either.
    Table().Clear();
    ByRole().Clear();
    for (auto& row : DataTable(std::string(text)).CreateDataObjectByTable<ClassRow>()) {
        // Parsed only for the log message: the row is kept either way, and IsMaxClass treats a
        // switch it cannot read as off.
        int bit = 0;
        if (!row->VersionControl.empty() && !WholeNumber(row->VersionControl, bit)) {
            eng::log::Error("{}: step \"{}\" names the switch \"{}\", which is not a whole number; the step counts "
                            "as switched off",
                            TableName, eng::log::Outside(row->ID), eng::log::Outside(row->VersionControl));
        }
        // Called for its side effect: the material list is built before the row enters an index,
        // so later calls on the shared row only read it.
        row->EquipClassMaterialMap();
        if (!row->ExclusiveRole.empty()) ByRole().Add(row->ExclusiveRole, row);
        if (Table().Contains(row->ID)) {
            eng::log::Error("{}: step \"{}\" is listed twice; the first row is kept", TableName,
                            eng::log::Outside(row->ID));
            continue;
        }
        // The move comes last because it empties row, which the tests and messages above still
        // use.
        Table().Add(std::move(row));
    }
}

std::shared_ptr<EquipClassStaticData> EquipClassStaticData::GetStaticData(const std::string& itemId) {
    return Table().Get(itemId);
}

const std::vector<std::shared_ptr<EquipClassStaticData>>*
EquipClassStaticData::GetExclusiveRows(const std::string& roleId) {
    return ByRole().Find(roleId);
}

std::set<std::string> EquipClassStaticData::GetAllMaterialItemIDs() {
    std::set<std::string> ids;
    for (const auto& row : Table().Rows())
        if (!row->material_2.empty()) ids.insert(row->material_2);
    return ids;
}

// Example: a chain X to Y to Z with colours 3, 4 and 5. Without isSimple all three ids are listed
// in row order. With it the chain gives one id: Z for a negative colour, Y for colour 4, and X for
// colour 9, since no step matches and X is the lowest.
std::vector<std::string> EquipClassStaticData::GetExclusiveItems(const std::string& roleId, bool isSimple, int color) {
    std::vector<std::string> ids;
    const auto* rows = ByRole().Find(roleId);
    if (!rows) return ids;
    if (!isSimple) {
        for (const auto& row : *rows)
            ids.push_back(row->ID);
        return ids;
    }
    for (const auto& top : *rows) {
        // A row without a next step is the top of its chain; lower steps are skipped here and
        // reached only by the walk down from their top.
        if (!top->NextItemID.empty()) continue;
        if (color < 0 || HasColor(top->ID, color)) {
            ids.push_back(top->ID);
            continue;
        }
        const ClassRow* step = Predecessor(*rows, top->ID);
        if (!step) continue; // a chain of one step that does not match adds nothing
        // Walked downwards until a step matches or none lies below. A chain that leads back onto itself (a step id
        // the table lists twice can do that) would be walked for ever: the walk ends at the first repeated step and
        // the lowest step reached stands for the chain.
        std::unordered_set<std::string> seen{top->ID};
        while (true) {
            seen.insert(step->ID);
            if (HasColor(step->ID, color)) break;
            const ClassRow* below = Predecessor(*rows, step->ID);
            if (!below) break;
            if (seen.count(below->ID) != 0) {
                eng::log::Error("{}: the exclusive chain of role \"{}\" loops back to step \"{}\"", TableName,
                                eng::log::Outside(roleId), eng::log::Outside(below->ID));
                break;
            }
            step = below;
        }
        ids.push_back(step->ID);
    }
    return ids;
}

// Built on the first call and then cached, so changing the material or cost fields afterwards has
// no effect. Pairs with an empty id or a count below 1 are left out. A repeated id keeps its first
// position but takes the later count: A 2, B 1, A 5 gives A 5, B 1.
const EquipClassStaticData::MaterialMap& EquipClassStaticData::EquipClassMaterialMap() const {
    if (!materialsBuilt_) {
        const std::pair<const std::string*, int> pairs[] = {{&material_1, cost_1},
                                                            {&material_2, cost_2},
                                                            {&material_3, cost_3},
                                                            {&material_4, cost_4},
                                                            {&material_5, cost_5}};
        for (const auto& [id, count] : pairs) {
            if (id->empty() || count <= 0) continue;
            // id = id captures an ordinary copy of the pointer, because a structured binding
            // cannot be captured by name before C++20.
            auto it = std::find_if(materials_.begin(), materials_.end(),
                                   [id = id](const auto& entry) { return entry.first == *id; });
            if (it != materials_.end())
                it->second = count;
            else
                materials_.emplace_back(*id, count);
        }
        materialsBuilt_ = true;
    }
    return materials_;
}

// True when no further step is open to the given version bits: there is no next id, its row is not
// loaded, or its switch is unreadable or off. A next step without a switch is open regardless of
// the bits; one with switch "3" is open only if they contain index 3.
bool EquipClassStaticData::IsMaxClass(std::string_view versionBits) const {
    if (NextItemID.empty()) return true;
    const auto next = Table().Find(NextItemID);
    if (!next) return true;
    if (next->VersionControl.empty()) return false;
    int bit = 0;
    if (!WholeNumber(next->VersionControl, bit)) return true;
    return !BaseBitData(versionBits).IsContainIndex(bit);
}

} // namespace Game
