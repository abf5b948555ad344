#pragma once

#include <filesystem>

namespace gc_test {

// The project's source folder (where resources/ and tests/ lie), fixed at build time: test data is found from it
// whatever folder a test runs in.
std::filesystem::path SourceDir();

} // namespace gc_test
