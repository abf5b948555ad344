namespace gc_test { int SupportAnchor() { return 0; } }
