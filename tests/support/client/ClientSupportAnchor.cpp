namespace gc_test { int ClientSupportAnchor() { return 0; } }
