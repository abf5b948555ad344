#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/assets/ComponentRegistry.h"

namespace assets_test {
namespace {

// Where a registration written in a file runs: the header's own source only, any source for one written there.
struct RegistrationPlaceCase {
    std::string_view file;   // where ENG_REGISTER_COMPONENT is written (__FILE__)
    std::string_view source; // the source being compiled (__BASE_FILE__)
    bool runs;
};

constexpr RegistrationPlaceCase kRegistrationPlaces[] = {
    {"/work/src/lobby/LobbyToolBar.h", "/work/src/lobby/LobbyToolBar.cpp", true},
    // ccache's relative paths, and a header reached through another spelling of its folder.
    {"../../src/lobby/LobbyToolBar.h", "../../src/lobby/LobbyToolBar.cpp", true},
    {"/work/src/lobby/../lobby/LobbyToolBar.h", "/work/src/lobby/LobbyToolBar.cpp", true},
    // Another source that includes the header: its code is not made there.
    {"/work/src/lobby/LobbyToolBar.h", "/work/src/lobby/LobbyMainUIControl.cpp", false},
    {"/work/src/lobby/LobbyToolBar.h", "/work/src/lobby/LobbyToolBarCells.cpp", false},
    {"/work/src/lobby/LobbyToolBar.h", "/work/src/lobby/LobbyTool.cpp", false},
    // A test batch that includes the header's own source does not run it: such headers register in every
    // includer (ENG_REGISTER_HEADER_COMPONENT).
    {"/work/tests/engine/Probe.h", "/build/tests/CMakeFiles/x.dir/Unity/unity_batch0_cxx.cxx", false},
    // Written in a source, also one included into a test batch: it runs there.
    {"/work/tests/engine/ProbeTest.cpp", "/build/tests/CMakeFiles/x.dir/Unity/unity_batch0_cxx.cxx", true},
    {"/work/src/lobby/LobbyInstall.cpp", "/work/src/lobby/LobbyInstall.cpp", true},
    {"ProbeTest.cpp", "ProbeTest.cpp", true},
    // A header compiled alone (the header check's generated source) makes no registration code.
    {"/work/src/lobby/LobbyToolBar.h", "/build/tests/header_check/src/lobby_LobbyToolBar_h.cpp", false},
    {"/work/src/lobby/Tables.hpp", "/work/src/lobby/Tables.cpp", true},
    {"/work/src/lobby/Tables.hpp", "/work/src/lobby/Other.cpp", false},
    // A library batch names its sources: the header's own source anywhere in the list runs it, a name that only
    // begins or ends like it does not.
    {"/work/src/lobby/LobbyToolBar.h", "lobby/ui/LobbyMainUIControl.cpp lobby/ui/LobbyToolBar.cpp lobby/Zoo.cpp", true},
    {"/work/src/lobby/LobbyToolBar.h", "lobby/ui/LobbyToolBar.cpp", true},
    {"/work/src/lobby/LobbyToolBar.h", "lobby/LobbyToolBarCells.cpp lobby/LobbyTool.cpp lobby/XLobbyToolBar.cpp",
     false},
    {"/work/src/lobby/LobbyToolBar.h", "", false},
};

TEST(ComponentRegistrationTest, ARegistrationInAHeaderRunsOnlyInItsOwnSource) {
    for (const auto& place : kRegistrationPlaces) {
        SCOPED_TRACE(std::string(place.file) + " compiled in " + std::string(place.source));
        EXPECT_EQ(eng::detail::RegistersHere(place.file, place.source), place.runs);
    }
    // The macro decides it while compiling.
    static_assert(eng::detail::RegistersHere("a/Panel.h", "b/Panel.cpp"));
    static_assert(!eng::detail::RegistersHere("a/Panel.h", "a/Other.cpp"));
}

} // namespace
} // namespace assets_test
