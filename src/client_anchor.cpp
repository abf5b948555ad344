// Keeps the client library non-empty while subsystem folders are being added.
namespace Game {
int ClientLibraryAnchor() {
    return 0;
}
} // namespace Game
