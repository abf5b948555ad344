/*
 * Shows one skin in a cell and reports taps on it. SetData stores the id, then fills the picture,
 * name and owned mark from the skin's row, and OnClick passes the stored id to onClick.
 */
#include "roles/ui/RoleFashionItem.h"

#include "account/data/AccountData.h"
#include "character/data/RoleData.h"
#include "content/FileSystem.h"
#include "content/LocalizationText.h"
#include "content/SpriteAsset.h"
#include "core/model/GameControl.h"
#include "roles/data/FashionStaticData.h"

namespace Game {

void RoleFashionItem::OnAwake() {
    Listen(ClickButton, &RoleFashionItem::OnClick);
}

bool RoleFashionItem::IsOwned(const AccountData* account, const FashionStaticData& skin) {
    const auto role = account ? account->GetRoleDataByID(skin.Role) : nullptr;
    // The default skin counts as owned without being in SkinIDs; any other skin has to be listed
    // there.
    return role && (skin.IsDefaultID() || role->SkinIDs.count(skin.ID) > 0);
}

void RoleFashionItem::SetData(const std::string& inFashionID) {
    _FashionID = inFashionID;
    const auto row = FashionStaticData::GetStaticData(inFashionID);
    if (!row) return;
    if (FileSystem* loader = FileSystem::Instance(); loader && SkinImage) {
        eng::Ref<eng::ui::Image> image = SkinImage;
        // The load can finish after the cell is gone, so the callback holds its own reference to
        // the image and tests it before writing.
        loader->LoadSpriteAsync(row->SkinImageFullName(), [image](std::shared_ptr<const SpriteAsset> sprite) {
            if (image && sprite) image->sprite = sprite->name;
        });
    }
    if (SkinName) SkinName->text = LocalizationText::Get(row->SkinName);
    GameControl* control = GameControl::Existing();
    const auto account = control ? control->AccountData() : nullptr;
    if (OwnedObject) OwnedObject->SetActive(IsOwned(account.get(), *row));
}

void RoleFashionItem::OnClick() {
    if (onClick) onClick(_FashionID);
}

ENG_RECORD_DEFINE(RoleFashionItem, ENG_LISTED_FIELDS(GC_ROLE_FASHION_ITEM_FIELDS))

} // namespace Game
