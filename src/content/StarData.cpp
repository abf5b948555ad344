/*
 * Defines the reflection record of StarData, naming its twelve row fields in the order the class
 * declares them.
 */
#include "content/StarData.h"

namespace Game {

ENG_RECORD_DEFINE(StarData, ENG_FIELD(StarID), ENG_FIELD(RoleID), ENG_FIELD(Page), ENG_FIELD(Level),
                  ENG_FIELD(StarPosition), ENG_FIELD(Junction), ENG_FIELD(NeedDKP), ENG_FIELD(NeedCount),
                  ENG_FIELD(AttributeID), ENG_FIELD(Frame), ENG_FIELD(Base), ENG_FIELD(VERSION_SWITCH))

} // namespace Game
