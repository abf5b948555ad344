#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/ui/PanelKit.h"

namespace Game {

class AccountData;
class FashionStaticData;

// One cell of the skins carousel: the skin's picture and name, the owned mark, and the centred and dimmed looks
// the skins page switches.
class RoleFashionItem final : public Panel<RoleFashionItem> {
public:
#define GC_ROLE_FASHION_ITEM_FIELDS(F)                                                                                 \
    F(eng::Ref<eng::ui::Image>, SkinImage)                                                                             \
    F(eng::Ref<eng::ui::Text>, SkinName)                                                                               \
    F(eng::Ref<eng::GameObject>, OwnedObject, SelectObject, DisableObject)                                             \
    F(eng::Ref<eng::ui::Button>, ClickButton)
    ENG_DECLARE_FIELDS(GC_ROLE_FASHION_ITEM_FIELDS)
    // Told the skin id when the cell is tapped.
    std::function<void(const std::string&)> onClick;

    const std::string& FashionID() const {
        return _FashionID;
    }

    // Shows the skin of that id; an id without row only is stored.
    void SetData(const std::string& inFashionID);
    void OnClick();

    // Whether the account owns the skin: it owns the skin's role, and the skin is that role's default one or is
    // among the role's bought skins.
    static bool IsOwned(const AccountData* account, const FashionStaticData& skin);

protected:
    void OnAwake() override;

private:
    std::string _FashionID;
};
ENG_RECORD_DECLARE(RoleFashionItem)
ENG_REGISTER_COMPONENT(RoleFashionItem)

} // namespace Game
