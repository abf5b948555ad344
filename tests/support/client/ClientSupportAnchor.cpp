namespace gc_test {
int ClientSupportAnchor() {
    return 0;
}
} // namespace gc_test
