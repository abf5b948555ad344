#pragma once

#include "core/ui/ScreenModel.h"

namespace Game {

class ClientServices;

// The screens' account model (ScreenModel): the one the client object holds, whichever that is when asked, so a
// screen never keeps a model past a logout.
class ClientScreenModel final : public ScreenModel {
public:
    AccountManager* Model() const override;
    void* Manager(const void* key) const override;
    AccountData* Account() const override;

    // Sets it on the services (core's install; the screen tests' fixture, which builds screens without it).
    static void Install(ClientServices& services);
};

} // namespace Game
