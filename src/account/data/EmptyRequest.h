#pragma once

#include "engine/reflect/Reflect.h"

namespace Game {

// The body of a request that carries nothing of its own: an empty object ("AID" and "DBID" are added by the
// request layer).
class EmptyRequest {};

ENG_RECORD(EmptyRequest)

// A reply whose members the client does not read: any object maps to it.
class EmptyReply {};

ENG_RECORD(EmptyReply)

} // namespace Game
