/*
 * Writes one name and value pair into the line's two text widgets, then resets the fonts beneath
 * its game object once both are written.
 */
#include "roles/ui/PlayerInfoAttrItem.h"

#include "content/AssetBundleControl.h"
#include "core/EngineHelper.h"

namespace Game {

void PlayerInfoAttrItem::SetData(const std::string& inName, const std::string& inValue) {
    EngineHelper::SetTextValue(AttrName.Get(), inName);
    EngineHelper::SetTextValue(AttrValue.Get(), inValue);
    AssetBundleControl::ResetFont(&gameObject());
}

ENG_RECORD_DEFINE(PlayerInfoAttrItem, ENG_FIELD(AttrName), ENG_FIELD(AttrValue))

} // namespace Game
