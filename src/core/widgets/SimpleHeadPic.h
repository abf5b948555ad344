#pragma once

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"

namespace Game {

// The player's own head picture. When first enabled (and on RefreshSelfIcon) it shows the account's head
// picture at once when an account exists, else once the client object is ready and an account exists.
class SimpleHeadPic final : public eng::Component {
public:
    eng::Ref<eng::ui::Image> HeadPic;

    std::string_view TypeName() const override { return "SimpleHeadPic"; }
    bool WantsUpdate() const override { return false; }
    void OnEnable() override;

    void RefreshSelfIcon();
    // The picture of a head-picture id (the table's first row for an unknown id).
    void SetData(const std::string& inID);

private:
    eng::Routine WaitForAccount();
    bool shownOnce_ = false;
};
ENG_RECORD_DECLARE(SimpleHeadPic)
ENG_REGISTER_COMPONENT(SimpleHeadPic)

} // namespace Game
