#pragma once

#include <string>

#include "core/ui/PanelKit.h"

namespace Game {

// One attribute line of the equipment info popup: name and value, a rise or a fall mark against a compared piece,
// and the lock cover of a row still closed. The increase, decrease and lock objects may be missing from a
// template; each step that would touch a missing one is skipped.
class EquipInfoAttrItem final : public Panel<EquipInfoAttrItem> {
public:
#define GC_EQUIP_INFO_ATTR_ITEM_FIELDS(F)                                                                              \
    F(eng::Ref<eng::GameObject>, MainObject)                                                                           \
    F(eng::Ref<eng::ui::Text>, NameText, MainAttrText)                                                                 \
    F(eng::Ref<eng::GameObject>, IncreaseObject)                                                                       \
    F(eng::Ref<eng::ui::Text>, IncreaseText)                                                                           \
    F(eng::Ref<eng::GameObject>, DecreaseObject)                                                                       \
    F(eng::Ref<eng::ui::Text>, DecreaseText)                                                                           \
    F(eng::Ref<eng::GameObject>, LockObject)                                                                           \
    F(eng::Ref<eng::ui::Text>, LockInfo)                                                                               \
    F(eng::Ref<eng::GameObject>, Select)
    ENG_DECLARE_FIELDS(GC_EQUIP_INFO_ATTR_ITEM_FIELDS)

    // Sets both texts, clears any rise or fall mark and opens the line.
    void SetAttrData(const std::string& name, const std::string& value);
    void SetLock(bool locked);
    void SetLockInfo(const std::string& text);
    void SetSelect(bool selected);
    void SetIncreaseValue(const std::string& text);
    void SetDecreaseValue(const std::string& text);
};
ENG_RECORD_DECLARE(EquipInfoAttrItem)
ENG_REGISTER_COMPONENT(EquipInfoAttrItem)

} // namespace Game
