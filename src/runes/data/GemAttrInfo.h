#pragma once

#include <string>

namespace Game {

// What a gem hole row offers: display only, or the add and remove buttons.
enum class eGemAttrItemMode { Normal = 0, Edit = 1 };

// The view data of one gem hole of an equipment piece: the hole kind, the item id (not a unique id) of the gem it
// holds or the empty text when free, whether the hole is still closed and the text it then shows, the row's mode
// and its highlight. Filled by the screens that list holes.
class GemAttrInfo {
public:
    int HoleColorID = 0;
    std::string GemItemID;
    bool IsLock = false;
    std::string LockInfo;
    eGemAttrItemMode eMode = eGemAttrItemMode::Normal;
    bool IsSelect = false;
};

} // namespace Game
