#!/usr/bin/env python3
"""Runs check_registrations.py over a small tree.

A header whose ENG_REGISTER_COMPONENT would run nowhere is named with the reason: no source of its name beside it,
a source that does not include it, or a header outside src/ (test batches, static libraries). A header with its own
source, a header-form registration and a registration written in a source are not.
Usage: check_registrations_test.py CHECK_REGISTRATIONS
"""

import os
import subprocess
import sys
import tempfile

TREE = {
    # named
    "src/shops/Lonely.h": "#pragma once\nENG_REGISTER_COMPONENT(Lonely)\n",
    "src/shops/Elsewhere.h": "#pragma once\nENG_REGISTER_COMPONENT_NAMED(Elsewhere, \"Shops.Elsewhere\")\n",
    "src/shops/Elsewhere.cpp": '#include "shops/Other.h"\n',
    "src/core/Moved.h": "#pragma once\n  ENG_REGISTER_COMPONENT(Moved)\n",
    "src/lobby/Moved.cpp": '#include "core/Moved.h"\n',
    "tests/lobby/Probe.h": "#pragma once\nENG_REGISTER_COMPONENT(Probe)\n",
    "tools/template/ToolProbe.h": "#pragma once\nENG_REGISTER_COMPONENT(ToolProbe)\n",
    "tools/template/ToolProbe.cpp": '#include "ToolProbe.h"\n',
    # not named
    "src/shops/Owned.h": "#pragma once\nENG_REGISTER_COMPONENT(Owned)\nENG_REGISTER_COMPONENT(OwnedPart)\n",
    "src/shops/Owned.cpp": '#include "shops/Owned.h"\n',
    "src/shops/Near.h": "#pragma once\nENG_REGISTER_COMPONENT(Near)\n",
    "src/shops/Near.cpp": '#include "Near.h"\n',
    "src/social/HeaderOnly.h": "#pragma once\nENG_REGISTER_HEADER_COMPONENT(HeaderOnly)\n",
    "src/social/Mention.h": "#pragma once\n// ENG_REGISTER_COMPONENT(T) would be compiled once here.\n",
    "tests/lobby/ProbeTest.cpp": "ENG_REGISTER_COMPONENT(ProbeInSource)\n",
    "tests/lobby/Shared.h": "#pragma once\nENG_REGISTER_HEADER_COMPONENT(Shared)\n",
}

EXPECTED = [
    "  src/core/Moved.h: has no source Moved.cpp",
    "  src/shops/Elsewhere.h: Elsewhere.cpp does not include it",
    "  src/shops/Lonely.h: has no source Lonely.cpp",
    "  tests/lobby/Probe.h: outside src/ (test batches, static libraries)",
    "  tools/template/ToolProbe.h: outside src/ (test batches, static libraries)",
]


def run(check, root):
    return subprocess.run([sys.executable, check, root], capture_output=True, text=True, check=False)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: check_registrations_test.py CHECK_REGISTRATIONS")
    check = sys.argv[1]
    with tempfile.TemporaryDirectory() as root:
        for path, text in TREE.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as out:
                out.write(text)
        result = run(check, root)
        named = sorted(line for line in result.stdout.splitlines() if line.startswith("  "))
        failures = []
        if result.returncode != 1:
            failures.append(f"exit status {result.returncode}, expected 1")
        if named != EXPECTED:
            failures.append("named:\n" + "\n".join(named) + "\nexpected:\n" + "\n".join(EXPECTED))
        # Once each named header is mended, nothing is named and the check passes.
        for path in ("src/core/Moved.h", "src/shops/Lonely.h", "tests/lobby/Probe.h", "tools/template/ToolProbe.h"):
            full = os.path.join(root, path)
            with open(full, encoding="utf-8") as text:
                mended = text.read().replace("ENG_REGISTER_COMPONENT(", "ENG_REGISTER_HEADER_COMPONENT(")
            with open(full, "w", encoding="utf-8") as out:
                out.write(mended)
        with open(os.path.join(root, "src/shops/Elsewhere.cpp"), "a", encoding="utf-8") as out:
            out.write('#include "shops/Elsewhere.h"\n')
        mended = run(check, root)
        if mended.returncode != 0:
            failures.append(f"the mended tree fails ({mended.returncode}):\n{mended.stdout}")
    if failures:
        print("\n".join(failures))
        return 1
    print("check_registrations names exactly the headers whose registration would run nowhere")
    return 0


if __name__ == "__main__":
    sys.exit(main())
