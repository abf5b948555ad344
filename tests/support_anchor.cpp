namespace gc_test {
int SupportAnchor() {
    return 0;
}
} // namespace gc_test
