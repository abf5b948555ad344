/*
 * Fills one attribute line by writing texts and switching objects on or off; the rise and fall
 * marks exclude each other.
 */
#include "equipment/ui/EquipInfoAttrItem.h"

#include "core/ui/ShowObject.h"

namespace Game {

namespace {

void Write(const eng::Ref<eng::ui::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

} // namespace

// Hides both marks and opens the line, so a caller must set a rise, a fall or a lock after this
// call, not before it.
void EquipInfoAttrItem::SetAttrData(const std::string& name, const std::string& value) {
    Write(NameText, name);
    Write(MainAttrText, value);
    Show(IncreaseObject, false);
    Show(DecreaseObject, false);
    SetLock(false);
}

void EquipInfoAttrItem::SetLock(bool locked) {
    Show(MainObject, !locked);
    Show(LockObject, locked);
}

void EquipInfoAttrItem::SetLockInfo(const std::string& text) {
    // Only the text changes here; the cover itself is switched by SetLock.
    Write(LockInfo, text);
}

void EquipInfoAttrItem::SetSelect(bool selected) {
    Show(Select, selected);
}

void EquipInfoAttrItem::SetIncreaseValue(const std::string& text) {
    Write(IncreaseText, text);
    Show(IncreaseObject, true);
    Show(DecreaseObject, false);
}

void EquipInfoAttrItem::SetDecreaseValue(const std::string& text) {
    Write(DecreaseText, text);
    Show(IncreaseObject, false);
    Show(DecreaseObject, true);
}

ENG_RECORD_DEFINE(EquipInfoAttrItem, ENG_LISTED_FIELDS(GC_EQUIP_INFO_ATTR_ITEM_FIELDS))

} // namespace Game
