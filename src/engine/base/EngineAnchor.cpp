// Keeps the engine library non-empty during bring-up.
namespace eng {
int EngineLibraryAnchor() {
    return 0;
}
} // namespace eng
