#pragma once

#include <string>
#include <string_view>

#include "content/StaticDataControl.h"

namespace Game {

// Loads every design table and language text from a plain folder of text files ("<folder>/StaticData/ITEM.txt",
// "<folder>/StaticData/Text/ENG.txt"), synchronously on the calling thread, for tests and tools that run outside
// the engine. Every parse entry is called with the force flag set.
class StaticDataHelper {
public:
    static inline std::string ServerPath;

    // Loads the ten language texts, then every registered table. Returns the number of tables read; a missing
    // table file is logged and skipped (the area is not used).
    static int InitInServer(const std::string& folderPath, int area = 0);
    // Fills every table whose parse entry is bound from its text file in the folder, if it has one ("<folder>/
    // StaticData/ITEM.txt"), forced; a table without a file is skipped silently. Returns the number filled.
    static int LoadBoundTables(const std::string& folderPath);
    // Nothing when the file is missing; otherwise the non-empty text goes to the entry.
    static void LoadServerLanguagesText(const std::string& filePath, const StaticDataControl::LanguageEntry& entry,
                                        Languages language);
    // False (logged "file not found") when the file is missing or unreadable; errors are not thrown.
    static bool LoadServerText(const std::string& filePath, const StaticDataControl::ParseEntry& entry);
};

} // namespace Game
