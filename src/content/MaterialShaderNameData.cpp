#include "content/MaterialShaderNameData.h"

#include "content/AssetKey.h"
#include "content/DataTable.h"
#include "content/StaticTable.h"
#include "core/RunState.h"
#include "engine/base/Log.h"

namespace Game {

ENG_RECORD_DEFINE(MaterialShaderNameData, ENG_FIELD(Name), ENG_FIELD(Shader))

namespace {

// Keyed by the material's name in lower case; of two rows of one name the first stays.
StaticTable<MaterialShaderNameData>& Rows() {
    static StaticTable<MaterialShaderNameData> rows(
        "MaterialShaderName.txt", [](const MaterialShaderNameData& row) { return AssetKey::Lower(row.Name); });
    return rows;
}

} // namespace

void MaterialShaderNameData::InitStaticData(std::string_view inDataText) {
    auto& rows = Rows();
    rows.Clear();
    const auto table = DataTable::View(inDataText);
    for (auto& row : table.CreateDataObjectByTable<MaterialShaderNameData>()) {
        if (rows.Contains(AssetKey::Lower(row->Name))) {
            eng::log::Error("MaterialShaderName.txt: material \"{}\" listed twice, the first row kept", row->Name);
            continue;
        }
        rows.Add(std::move(row));
    }
}

std::shared_ptr<const MaterialShaderNameData> MaterialShaderNameData::GetStaticData(std::string_view inName) {
    return Rows().Find(AssetKey::Lower(inName));
}

std::size_t MaterialShaderNameData::Count() {
    return Rows().Size();
}

void MaterialShaderNameData::Clear() {
    Rows().Clear();
}

namespace {
// The rows belong to the run: a new run (RunState) starts without them.
[[maybe_unused]] const bool kMaterialShaderNameDataEndsWithTheRun =
    RunState::AtNewRun(nullptr, &MaterialShaderNameData::Clear);
} // namespace

} // namespace Game
