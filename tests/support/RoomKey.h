#pragma once

namespace gc_test {

// The key the tests hand both their development server and their room server, as game-client hands its embedded
// servers one of its own: the room server's requests carry it, and no client holds it.
inline constexpr const char* kRoomKey = "room-key-of-the-tests";

} // namespace gc_test
