#pragma once

#include "core/ui/PanelKit.h"
#include "engine/assets/BindByPath.h"

namespace Game {

// A room member row widget (name, level, head icon, role picture and markers). So far the parts the stored-team
// fight's order panel uses as a role entry: the role's name and picture.
class NetPlayerItem : public eng::Component {
public:
#define GC_NET_PLAYER_ITEM_FIELDS(F)                                                                                   \
    F(eng::Ref<eng::ui::Text>, Name)                                                                                   \
    F(eng::Ref<eng::ui::Image>, RoleImage)
    ENG_DECLARE_FIELDS(GC_NET_PLAYER_ITEM_FIELDS)

    std::string_view TypeName() const override {
        return "NetPlayerItem";
    }
    bool WantsUpdate() const override {
        return false;
    }
    void Awake() override {
        eng::BindByPath(*this);
    }
};
ENG_RECORD_DECLARE(NetPlayerItem)
ENG_REGISTER_COMPONENT(NetPlayerItem)

} // namespace Game
