#pragma once

#include <memory>
#include <string>

#include "core/ui/PanelKit.h"

namespace Game {

class ItemManager;
class NewStoreSummonData;

// One banner tab of the summon screen: its banner's position in the sorted list, the icon and name, the selection
// mark and the red point. Missing parts are skipped.
class LeftBtnUIControl final : public eng::Component {
public:
    // Awake binds the parts the template leaves unset to the children named as them.
    static constexpr bool BindsByPath = true;
#define GC_LEFT_BTN_UI_CONTROL_FIELDS(F)                                                                               \
    F(eng::Ref<eng::ui::Image>, Icon)                                                                                  \
    F(eng::Ref<eng::ui::Text>, StoreName)                                                                              \
    F(eng::Ref<eng::GameObject>, Selected, Remind)
    ENG_DECLARE_FIELDS(GC_LEFT_BTN_UI_CONTROL_FIELDS)

    int Index = 0;
    std::shared_ptr<Game::NewStoreSummonData> NewStoreSummonData;

    // Stores the index, writes the name and loads the icon sprite.
    void Set(int inIndex, const std::string& inIconPath, const std::string& inName);
    void SetSelect(bool inSelected);
    void SetRemind(bool inRemind);
    bool IsSelected() const;
    bool IsReminded() const;
    // Whether the player holds a free-exchange ticket of the banner's single product, else of its ten product;
    // false without a banner, inventory or either product.
    bool IsAnyFreeSummon(const ItemManager* inItems) const;

    std::string_view TypeName() const override {
        return "LeftBtnUIControl";
    }
    bool WantsUpdate() const override {
        return false;
    }
    void Awake() override;
};
ENG_RECORD_DECLARE(LeftBtnUIControl)
ENG_REGISTER_COMPONENT(LeftBtnUIControl)

} // namespace Game
