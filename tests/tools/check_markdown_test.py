#!/usr/bin/env python3
"""Runs scripts/check-markdown over a small damaged page and a clean one.

The damaged page holds each mark a C++ formatter leaves on prose, at a known line; the clean page holds what the
project's pages really write near those marks (code in fences and indented blocks, quoted routes, formulas, list
continuations, tables with escaped pipes), which must pass.
Usage: check_markdown_test.py CHECK_MARKDOWN
"""

import os
import subprocess
import sys
import tempfile

# A page as the formatter leaves it: (line, mark) for each line that must be reported.
DAMAGED = """#Architecture

##Shape

One library per layer(see "Layers"), and their users :

- `engine` (`src / engine`, layer 1): the engine layer.It knows nothing of the game.- `net` (`src/net`, layer 3)
  : the request layer; the build tools (`gc - upk`) link `content`.
- `client`: the rest of `src / core` … `src /
  devtools`, with `-Wl,--no - undefined`.

Each callback goes to the first collider 's object, then of the second' s.
    .

| type | what it is |
|---|---|
| `BoxCollider` | centre, size;
turns and scales with the object | | `Rigidbody` | velocity |

Headers stay in `.cpp` files:

    the servers (`servers /`) and the benchmarks link these.
    more prose of the same block
"""

EXPECTED = [
    (1, "heading without a space"),
    (3, "heading without a space"),
    (5, "space before a colon"),
    (5, "word against a bracket"),
    (7, "folded list item"),
    (7, "folded sentence"),
    (7, "spaced path"),
    (8, "space before a colon"),
    (8, "spaced name"),
    (9, "spaced path"),
    (10, "spaced name"),
    (12, "spaced apostrophe"),
    (13, "stray punctuation"),
    (18, "folded table row"),
    (22, "indented prose"),
]

CLEAN = """# Commands

## `game-client`

The login sends "AccountHandler.Login" and waits for "Base Layer.Hide"; see docs/ARCHITECTURE.md. The run
logs `milestone "ready" after 0.40 s`, the rate is min(floor(r x 100), 100) and time grows by
`delta x speed x multiplier / clip length`; template / scene documents and role(s) read as written.

```
#include "engine/core/Engine.h"
int main() { return run(argc,argv).It - 1; }
```

    devserver [--port N] [--resources DIR]

1. find the touching pairs: sweep and prune along the axis of widest spread;
   - `OnTriggerEnter(other)` on the first overlapping step,
     `OnTriggerExit(other)` on the first step apart;

       indented further inside the list item, still prose of it

| Option | What it does |
|---|---|
| `--depth 1\\|2` | the folder graph's depth (`src/core/`, `a/b`) |
<!-- /layers -->

~~~
##Not a heading: fenced
~~~
"""


def run(script, *pages):
    return subprocess.run([sys.executable, script, *pages], capture_output=True, text=True)


def main():
    script = sys.argv[1]
    failures = []
    with tempfile.TemporaryDirectory() as root:
        damaged, clean = os.path.join(root, "damaged.md"), os.path.join(root, "clean.md")
        with open(damaged, "w") as handle:
            handle.write(DAMAGED)
        with open(clean, "w") as handle:
            handle.write(CLEAN)

        result = run(script, damaged)
        if result.returncode != 3:
            failures.append(f"a damaged page exits {result.returncode}, not 3 (refused): {result.stderr!r}")
        got = set()
        for line in result.stdout.splitlines()[1:]:
            path, number, what = line.split(":", 3)[:3]
            if path != damaged:
                failures.append(f"a mark names another file: {line}")
            got.add((int(number), what.strip()))
        for number, what in sorted(set(EXPECTED) - got):
            failures.append(f"not reported: line {number}: {what}")
        for number, what in sorted(got - set(EXPECTED)):
            failures.append(f"reported but not a mark: line {number}: {what}")

        result = run(script, clean)
        if result.returncode != 0 or result.stdout.strip() != "check-markdown: 1 pages read as written":
            failures.append(f"a clean page: exit {result.returncode}, output {result.stdout!r}")

        result = run(script, clean, damaged)
        if result.returncode != 3 or clean in result.stdout:
            failures.append(f"a clean and a damaged page: exit {result.returncode}, output {result.stdout!r}")

        result = run(script, os.path.join(root, "missing.md"))
        if result.returncode != 1 or "missing.md" not in result.stderr:
            failures.append(f"a page that cannot be read: exit {result.returncode}, stderr {result.stderr!r}")

    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
