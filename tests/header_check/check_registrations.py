#!/usr/bin/env python3
"""Checks that every header registering a component with ENG_REGISTER_COMPONENT has a source of its own.

    check_registrations.py SOURCE_DIR

In the test build a registration written in a header runs only in the header's own source: the .cpp of the same
name in the same folder (engine/assets/ComponentRegistry.h). A header without one would register its types
nowhere, and a template naming them would fail only when it is loaded; such a header uses
ENG_REGISTER_HEADER_COMPONENT instead. This lists every header under src/ that registers a type with
ENG_REGISTER_COMPONENT (or its NAMED form) but has no source of the same name beside it that includes it, and
every header outside src/ that does (test sources compile in batches, so a header's own source is never the
source being compiled there, and the support libraries are static).
"""
import os
import re
import sys

REGISTERS = re.compile(r"^\s*ENG_REGISTER_COMPONENT(?:_NAMED)?\(", re.MULTILINE)
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def problems_under(root, outside):
    """(header, reason) for each header under root whose registration would run nowhere; `outside`: root is not
    src/, where test sources compile in batches (no header's own source is the source being compiled) and the
    support libraries are static (an object is linked only when code uses it)."""
    found = []
    for folder, _, names in os.walk(root):
        for name in sorted(names):
            if not name.endswith(".h"):
                continue
            header = os.path.join(folder, name)
            with open(header, encoding="utf-8", errors="replace") as text:
                if not REGISTERS.search(text.read()):
                    continue
            if outside:
                found.append((header, "outside src/ (test batches, static libraries)"))
                continue
            source = header[:-2] + ".cpp"
            if not os.path.exists(source):
                found.append((header, "has no source " + os.path.basename(source)))
                continue
            with open(source, encoding="utf-8", errors="replace") as text:
                included = [os.path.basename(path) for path in INCLUDE.findall(text.read())]
            if name not in included:
                found.append((header, os.path.basename(source) + " does not include it"))
    return found


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: check_registrations.py SOURCE_DIR")
    top = sys.argv[1]
    problems = []
    problems += problems_under(os.path.join(top, "src"), outside=False)
    for part in ("tests", "tools", "servers", "bench", "fuzz"):
        problems += problems_under(os.path.join(top, part), outside=True)
    if problems:
        print("Headers registering components with ENG_REGISTER_COMPONENT whose registration would run nowhere "
              "(give them a source that includes them, or use ENG_REGISTER_HEADER_COMPONENT):")
        for header, reason in problems:
            print(f"  {os.path.relpath(header, top)}: {reason}")
        return 1
    print("every header registering a component has a source of its own that includes it")
    return 0


if __name__ == "__main__":
    sys.exit(main())
