/*
 * Keeps a summon result and shows the rarity frame that matches its quality, loading the frame
 * sprite asynchronously.
 */
#include "shops/ui/SummonItmQuality.h"

#include "content/FileSystem.h"
#include "content/SpriteAsset.h"
#include "items/data/ItemData.h"
#include "items/data/ItemHelper.h"
#include "items/data/ItemStaticData.h"

namespace Game {

std::string SummonItmQuality::FramePath(int inColour) {
    return ItemHelper::RarityBadgePath(inColour);
}

void SummonItmQuality::SetItemData(std::shared_ptr<Game::ItemData> inItem) {
    item_ = std::move(inItem);
    const std::string path = FramePath(item_ ? item_->GetQuality() : 0);
    FileSystem* loader = FileSystem::Instance();
    if (path.empty() || !Quality || !loader) return;
    // The load may finish after this call returns, so the callback keeps its own Ref to the image
    // and checks it before writing.
    loader->LoadSpriteAsync(path, [quality = Quality](std::shared_ptr<const SpriteAsset> sprite) {
        if (quality && sprite) quality->sprite = sprite->name;
    });
}

ENG_RECORD_DEFINE(SummonItmQuality, ENG_LISTED_FIELDS(GC_SUMMON_ITM_QUALITY_FIELDS))

} // namespace Game
