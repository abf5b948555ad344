/*
 * Reads tables and language texts from a folder and passes them straight to their parse entries,
 * with no queue, worker or frame waits. The list of files comes from the maps of
 * StaticDataControl, so the tables read are those of the registry in use.
 */
#include "content/StaticDataHelper.h"

#include "content/GamePatchControl.h"
#include "content/LocalizationText.h"
#include "content/TableColumnCheck.h"
#include "engine/base/FileUtil.h"
#include "engine/base/Log.h"

namespace Game {

int StaticDataHelper::InitInServer(const std::string& folderPath, int /*area*/) {
    ServerPath = folderPath;
    for (const auto& [name, language] : StaticDataControl::LanguagesTextMap()) {
        LoadServerLanguagesText(GamePatchControl::Join(ServerPath, name + ".txt"), &LocalizationText::InitStaticData,
                                language);
    }
    int read = 0;
    for (const auto& [key, entry] : StaticDataControl::StaticDataInfoMap()) {
        if (LoadServerText(GamePatchControl::Join(ServerPath, key + ".txt"), entry)) {
            ++read;
        }
    }
    return read;
}

int StaticDataHelper::LoadBoundTables(const std::string& folderPath) {
    int read = 0;
    for (const auto& [key, entry] : StaticDataControl::StaticDataInfoMap()) {
        if (!entry) continue;
        const auto text = eng::FileUtil::ReadAllText(GamePatchControl::Join(folderPath, key + ".txt"));
        if (!text) continue;
        // An empty file reaches the entry here and is counted, whereas LoadServerText holds it
        // back.
        entry(*text, true);
        ++read;
    }
    return read;
}

void StaticDataHelper::LoadServerLanguagesText(const std::string& filePath,
                                               const StaticDataControl::LanguageEntry& entry, Languages language) {
    if (!eng::FileUtil::Exists(filePath)) {
        return;
    }
    const auto text = eng::FileUtil::ReadAllText(filePath);
    if (text && !text->empty() && entry) {
        entry(language, *text, true);
    }
}

bool StaticDataHelper::LoadServerText(const std::string& filePath, const StaticDataControl::ParseEntry& entry) {
    const auto text = eng::FileUtil::Exists(filePath) ? eng::FileUtil::ReadAllText(filePath) : std::nullopt;
    if (!text) {
        eng::log::Error("StaticDataHelper: file not found: {}", filePath);
        return false;
    }
    // An empty file or a stub entry still returns true, so InitInServer counts files read, not
    // tables filled.
    if (!text->empty() && entry) {
        // Lives until the entry returns, so the column check spans this one parse.
        const TableColumnCheck::Scope checked;
        entry(*text, true);
    }
    return true;
}

} // namespace Game
