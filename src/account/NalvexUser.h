#pragma once

#include <memory>

#include "account/NalvexUserDetail.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The portal's user-query reply.
class NalvexUser {
public:
    std::shared_ptr<NalvexUserDetail> user;
};

ENG_RECORD(NalvexUser, ENG_FIELD(user))

} // namespace Game
