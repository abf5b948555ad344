/*
 * Fills one drop-preview line from a colour and a count, skipping whichever of the picture and the
 * text is not bound.
 */
#include "items/ui/DropUIItem.h"

#include "core/ClientServices.h"
#include "engine/base/Log.h"
#include "items/ItemWidgetLinks.h"

namespace Game {

void DropUIItem::SetData(int inColor, int inCount) {
    if (eng::ui::Image* icon = Icon.Get()) {
        // The lobby's card-colour pictures.
        const std::vector<std::string> pictures = ClientServices::Current().Get<ItemWidgetLinks>().CardColorIcons();
        // The sign is tested before the cast, since -1 as a size_t would be huge. With 5 pictures,
        // colours 0 to 4 pass.
        if (inColor >= 0 && static_cast<std::size_t>(inColor) < pictures.size()) {
            icon->sprite = pictures[static_cast<std::size_t>(inColor)];
        } else {
            eng::log::Error("card colour {} has no picture ({} known); the picture is left as it is", inColor,
                            pictures.size());
        }
    }
    if (Count) Count->text = "x" + std::to_string(inCount);
}

ENG_RECORD_DEFINE(DropUIItem, ENG_LISTED_FIELDS(GC_DROP_UI_ITEM_FIELDS))

} // namespace Game
