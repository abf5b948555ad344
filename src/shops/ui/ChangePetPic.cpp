/*
 * Fills the picture card for one summon result and drives its bar. The item's static row decides
 * the branch: a pet takes its image and voice through its show row, a role its portrait and name
 * through its character row. Both branches end in ChangeItemIcon's FillBar, whose result Update
 * passes to the flash each frame.
 */
#include "shops/ui/ChangePetPic.h"

#include "character/data/CharacterStaticData.h"
#include "content/SpriteAsset.h"
#include "content/TableText.h"
#include "engine/base/Log.h"
#include "items/ItemIconControl.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "pets/data/PetBehaviorStaticData.h"
#include "pets/data/PetShowStaticData.h"
#include "pets/ui/widgets/PetIconControl.h"
#include "presentation/SoundControl.h"
#include "shops/ui/ChangeItemIcon.h"

namespace Game {

void ChangePetPic::SetItemData(std::shared_ptr<Game::ItemData> inItem) {
    item_ = std::move(inItem);
    const auto row = item_ ? item_->ItemStaticData() : nullptr;
    // Without an item or its row the card keeps its earlier picture, texts and fill, though item_
    // has already changed.
    if (!row) return;
    if (row->IsPetType()) {
        const auto show = PetShowStaticData::GetPetStaticData(row->Value);
        if (!show) {
            eng::log::Error("summon picture: pet {} has no show row", eng::log::Outside(row->Value));
        } else {
            // The callback holds the image reference rather than the card, and tests it again
            // because the sprite may arrive later.
            PetIconControl::GetBigImage(show->TwoDImageNames,
                                        [pic = PetPic](std::shared_ptr<const SpriteAsset> sprite) {
                                            if (pic && sprite) pic->sprite = sprite->name;
                                        });
            if (const auto voice = PetBehaviorStaticData::GetRandomStaticData(show->ID, PetBehaviorStaticData::LevelUp))
                SoundControl::PlayDialogSound(std::string(table_text::Trim(voice->VoiceFile)), 0, nullptr);
        }
        if (PetName) PetName->text = item_->Name();
    } else {
        const auto character = CharacterStaticData::GetStaticData(row->Value);
        if (!character) {
            eng::log::Error("summon picture: role {} has no character row", eng::log::Outside(row->Value));
        } else {
            // A MODEL_NAME of "knight" would load "UI/MonsterImage/knight".
            ItemIconControl::GetIconSrpite(RoleImagePath + character->MODEL_NAME, PetPic.Get());
            if (PetName) PetName->text = character->CHAR_TITLE() + " " + character->CHAR_NAME();
        }
    }
    // Reached even when the show or character row is missing, so the count is still drawn under a
    // card without a picture.
    fill_ = ChangeItemIcon::FillBar(AccountModel, *item_, Bar.Get(), BarText.Get());
}

void ChangePetPic::Update() {
    ChangeItemIcon::FlashBar(BarFlash.Get(), fill_);
}

ENG_RECORD_DEFINE(ChangePetPic, ENG_LISTED_FIELDS(GC_CHANGE_PET_PIC_FIELDS))

} // namespace Game
