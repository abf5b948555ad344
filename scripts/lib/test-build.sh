# Sourced by the scripts that build in the test build (scripts/test, and scripts/check-format for the template
# tool): its configuration, so that each finds the build directory configured as the others left it.
TEST_BUILD_TYPE=Debug
TEST_BUILD_ARGS=(-DGC_SANITIZE=ON -DGC_WERROR=ON -DGC_BENCH=OFF)
