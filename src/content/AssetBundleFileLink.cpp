/*
 * Answers which package holds an asset path, from one table shared by the whole process.
 * InitStaticData refills it, dropping refused and repeated rows; the lookups then find a row by
 * lower-cased path or scan the rows by file name. While the table is empty, a path resolves to
 * itself in lower case.
 */
#include "content/AssetBundleFileLink.h"

#include <optional>
#include <string>

#include "content/AssetKey.h"
#include "content/DataTable.h"
#include "content/StaticTable.h"
#include "core/RunState.h"
#include "engine/base/Log.h"

namespace Game {

ENG_RECORD_DEFINE(AssetBundleFileLink, ENG_FIELD(Path), ENG_FIELD(AssetBundle))

namespace {

// Keyed by the path in lower case; of two rows of one path the first stays.
StaticTable<AssetBundleFileLink>& Rows() {
    static StaticTable<AssetBundleFileLink> rows(
        "AssetBundleLink.txt", [](const AssetBundleFileLink& row) { return AssetKey::Lower(row.Path); });
    return rows;
}

} // namespace

void AssetBundleFileLink::InitStaticData(std::string_view inDataText) {
    auto& rows = Rows();
    // Emptied before the loop, because rows left from an earlier text would count as duplicates
    // and win over the new ones.
    rows.Clear();
    const auto table = DataTable::View(inDataText);
    for (auto& row : table.CreateDataObjectByTable<AssetBundleFileLink>()) {
        // Tested before the duplicate check, so a refused row does not take its path and a later
        // row of the same path can still be added.
        if (!AssetKey::Check(row->AssetBundle, "AssetBundleLink.txt")) {
            continue;
        }
        if (rows.Contains(AssetKey::Lower(row->Path))) {
            eng::log::Error("AssetBundleLink.txt: path \"{}\" listed twice, the first row kept", row->Path);
            continue;
        }
        rows.Add(std::move(row));
    }
}

std::string AssetBundleFileLink::GetAssetBundleName(std::string_view inPath) {
    std::string key = AssetKey::Lower(inPath);
    const auto row = Rows().Find(key);
    // A miss looks like a hit to the caller: "UI/Main" without a row gives "ui/main". Links tells
    // the two apart.
    return row == nullptr ? key : AssetKey::Lower(row->AssetBundle);
}

std::string AssetBundleFileLink::FindKey(std::string_view inName, std::string_view inMainDir) {
    // Of the paths that match, the first in the order of the paths' text.
    const std::string name = AssetKey::Lower(inName);
    std::optional<std::string> found;
    for (const auto& row : Rows().Rows()) {
        const std::string key = AssetKey::Lower(row->Path);
        const auto slash = key.find_last_of('/');
        const std::string_view file =
            slash == std::string::npos ? std::string_view(key) : std::string_view(key).substr(slash + 1);
        // inMainDir is compared as given with a lowered key, so it must be in lower case. It may
        // match anywhere: "ui/" also accepts "gui/x.png".
        if (key.find(inMainDir) != std::string::npos && file == name && (!found || key < *found)) {
            found = key;
        }
    }
    return found.value_or(std::string());
}

bool AssetBundleFileLink::Links(std::string_view inPath) {
    return Rows().Contains(AssetKey::Lower(inPath));
}

std::size_t AssetBundleFileLink::Count() {
    return Rows().Size();
}

void AssetBundleFileLink::Clear() {
    Rows().Clear();
}

namespace {
// The rows belong to the run: a new run (RunState) starts without them.
[[maybe_unused]] const bool kAssetBundleFileLinkEndsWithTheRun =
    RunState::AtNewRun(nullptr, &AssetBundleFileLink::Clear);
} // namespace

} // namespace Game
