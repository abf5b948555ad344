/*
 * Small helpers that turn numbers into display text, look up lock texts, and fill lists, icon
 * anchors and the exclusive-role area. They keep no state of their own. Missing lists, anchors and
 * areas are tolerated, and a lock index out of range gives empty text.
 */
#include "equipment/ui/EquipmentText.h"

#include <charconv>
#include <cmath>

#include "character/data/CharacterStaticData.h"
#include "content/LocalizationText.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "equipment/data/EquipClassStaticData.h"
#include "items/ItemIconControl.h"

namespace Game::equipment_text {

namespace {

constexpr const char* QualityLockKeys[] = {"UI_Lock_Quality_2_Green", "UI_Lock_Quality_3_Blue",
                                           "UI_Lock_Quality_4_Purple", "UI_Lock_Quality_5_Gold",
                                           "UI_Lock_Quality_6_Red"};
// Bounds the index in SubAttrLockText, so it has to match the length of QualityLockKeys.
constexpr int QualityLockCount = 5;

} // namespace

std::string OneDecimal(double value) {
    const double rounded = std::round(value * 10.0) / 10.0;
    // Whole results leave here without a decimal point: 12.04 rounds to 12.0 and gives "12". For
    // 12.5, to_string gives "12.500000", and the cut keeps the point and one digit.
    if (std::fabs(rounded - std::round(rounded)) < 1e-9) return std::to_string(static_cast<long long>(rounded));
    std::string text = std::to_string(rounded);
    return text.substr(0, text.find('.') + 2);
}

std::string PlainNumber(float value) {
    char buffer[32];
    // to_chars writes no terminating zero, so the returned end pointer sets the length of the
    // string.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string SubAttrLockText(int index) {
    return index >= 0 && index < QualityLockCount ? LocalizationText::Get(QualityLockKeys[index]) : std::string();
}

std::string HoleLockText(int number) {
    // Hole 1 opens at blue, the second key of the quality list.
    return SubAttrLockText(number >= 1 && number <= 4 ? number : -1);
}

void RefillList(eng::ui::RecyclingList* list, std::size_t count) {
    if (!list) return;
    list->SetTotalCount(static_cast<int>(count));
    list->RefillCells();
}

void PlaceIcon(eng::GameObject* anchor, ItemIconControl& icon) {
    if (anchor) {
        // The icon may already sit under this anchor, so it is spared while its siblings are
        // destroyed.
        for (eng::GameObject* child : anchor->Children())
            if (child != &icon.gameObject()) eng::Destroy(child);
        icon.gameObject().SetParent(anchor, false);
    }
    icon.SetOnClick({});
}

bool ShowExclusiveRole(const std::shared_ptr<EquipClassStaticData>& step, const eng::Ref<eng::GameObject>& area,
                       const eng::Ref<eng::ui::Image>& roleImage) {
    const bool exclusive = step && !step->ExclusiveRole.empty();
    if (area) area->SetActive(exclusive);
    if (!exclusive) return false;
    // A role without a character row leaves the image untouched; the area stays shown and the
    // result is still true.
    if (const auto character = CharacterStaticData::GetStaticData(step->ExclusiveRole); character && roleImage)
        ItemIconControl::GetIconSrpite(character->ItemIcon, roleImage.Get());
    return true;
}

} // namespace Game::equipment_text
