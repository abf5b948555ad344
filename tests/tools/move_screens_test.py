#!/usr/bin/env python3
"""Runs scripts/move-screens in a small git checkout with the project's scripts and layer table.

The screens of each kind (a panel, a panel of a panel template, a row only a panel uses, a part source of a panel,
the screen registration) move into their folder's ui/ with every include and named path following; the models (a
manager, the install, a drawing component that a manager includes, a unit of the override list and a component that
only it and a screen include, the battle's and
the records' files) stay. A second run moves nothing.
Usage: move_screens_test.py ROOT (the checkout whose scripts/, docs/ARCHITECTURE.md and .clang-format are used)
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

TREE = {
    "src/quests/QuestManager.h": ["#pragma once", "namespace Game {", "class QuestManager {};", "}"],
    "src/quests/QuestManager.cpp": ['#include "quests/QuestManager.h"', '#include "quests/QuestBadge.h"'],
    "src/quests/QuestPanel.h": [
        "#pragma once", '#include "core/ui/Panel.h"', "namespace Game {",
        "class QuestPanel final : public Panel<QuestPanel> {", "public:", "    void ShowTabs();", "};", "}"],
    "src/quests/QuestPanel.cpp": ['#include "quests/QuestPanel.h"', '#include "quests/QuestManager.h"',
                                  '#include "quests/QuestRow.h"'],
    "src/quests/QuestPanelTabs.cpp": ['#include "quests/QuestManager.h"', '#include "quests/QuestPanel.h"',
                                     "namespace Game {", "void QuestPanel::ShowTabs() {}", "}"],
    "src/quests/QuestRow.h": [
        "#pragma once", '#include "engine/ui/Text.h"', "namespace Game {",
        "class QuestRow final : public eng::Component {};", "}"],
    "src/quests/QuestBadge.h": [
        "#pragma once", '#include "engine/ui/Image.h"', "namespace Game {",
        "class QuestBadge final : public eng::Component {};", "}"],
    "src/quests/QuestsInstall.h": ["#pragma once", "namespace Game {", "void RegisterQuestsScreens();", "}"],
    # the install registers the screens' components and a screen key: a model all the same
    "src/quests/QuestsInstall.cpp": [
        '#include "quests/QuestsInstall.h"', '#include "engine/ui/Text.h"', '#include "quests/QuestPanel.h"',
        '#include "quests/QuestRow.h"', "namespace Game {", "void InstallQuests(ClientServices& services) {",
        "    ScreenRouter& router = services.Get<ScreenRouter>();", "    router.Register(HelpScreen, Open);", "}", "}"],
    # the client object may include screens: its include decides nothing
    "src/core/client/Client.cpp": ['#include "quests/QuestTimer.h"'],
    # a drawing component that templates name (no file includes it) is a screen, a component that does not draw
    # is not
    "src/quests/QuestTimer.h": [
        "#pragma once", '#include "engine/ui/Text.h"', "namespace Game {",
        "class QuestTimer final : public eng::Component {};", "}"],
    "src/quests/QuestRules.h": [
        "#pragma once", "namespace Game {", "class QuestRules final : public eng::Component {};", "}"],
    "src/quests/QuestsScreens.cpp": [
        '#include "quests/QuestPanel.h"', '#include "quests/QuestsInstall.h"', "namespace Game {",
        "void RegisterQuestsScreens(ClientServices& services) {",
        "    ScreenRouter& router = services.Get<ScreenRouter>();", "    router.Register(QuestScreen, Open);", "}", "}"],
    "src/quests/data/QuestData.h": ["#pragma once"],
    "src/events/TopUpPanel.h": [
        "#pragma once", '#include "core/ui/Panel.h"', "namespace Game {",
        "template <class T>", "class TopUpPanel : public Panel<T> {};", "}"],
    "src/events/GiftPanel.h": [
        "#pragma once", '#include "events/TopUpPanel.h"', "namespace Game {",
        "class GiftPanel final : public TopUpPanel<GiftPanel> {};", "}"],
    "src/shops/StoreControl.h": [
        "#pragma once", '#include "engine/ui/Text.h"', '#include "shops/StoreBadge.h"', "namespace Game {",
        "class StoreControl final : public eng::Component {};", "}"],
    # Included by the override unit and by a screen: a model, as the override unit is no screen user.
    "src/shops/StoreBadge.h": [
        "#pragma once", '#include "engine/ui/Text.h"', "namespace Game {",
        "class StoreBadge final : public eng::Component {};", "}"],
    "src/shops/ShopPanel.h": [
        "#pragma once", '#include "core/ui/Panel.h"', '#include "shops/StoreBadge.h"', '#include "shops/StoreControl.h"',
        "namespace Game {", "class ShopPanel final : public Panel<ShopPanel> {};", "}"],
    "src/stage/WaveControl.h": [
        "#pragma once", '#include "engine/ui/Text.h"', "namespace Game {",
        "class WaveControl final : public eng::Component {};", "}"],
    "src/core/ui/Panel.h": ["#pragma once"],
    "src/engine/ui/Text.h": ["#pragma once"],
    "src/engine/ui/Image.h": ["#pragma once"],
    "tests/quests/QuestPanelTest.cpp": ['#include "quests/QuestManager.h"', '#include "quests/QuestPanel.h"'],
    "src/quests/README.md": ["The panel (`quests/QuestPanel.h`, its tabs in `quests/QuestPanelTabs.cpp`)."],
}

MOVED = {
    "src/quests/QuestPanel.h": "src/quests/ui/QuestPanel.h",
    "src/quests/QuestPanel.cpp": "src/quests/ui/QuestPanel.cpp",
    "src/quests/QuestPanelTabs.cpp": "src/quests/ui/QuestPanelTabs.cpp",
    "src/quests/QuestRow.h": "src/quests/ui/QuestRow.h",
    "src/quests/QuestsScreens.cpp": "src/quests/ui/QuestsScreens.cpp",
    "src/quests/QuestTimer.h": "src/quests/ui/QuestTimer.h",
    "src/events/TopUpPanel.h": "src/events/ui/TopUpPanel.h",
    "src/events/GiftPanel.h": "src/events/ui/GiftPanel.h",
    "src/shops/ShopPanel.h": "src/shops/ui/ShopPanel.h",
}

# file -> the include lines it holds after the move
INCLUDES_AFTER = {
    "src/quests/QuestManager.cpp": ["quests/QuestBadge.h", "quests/QuestManager.h"],
    "src/quests/ui/QuestPanel.cpp": ["quests/QuestManager.h", "quests/ui/QuestPanel.h", "quests/ui/QuestRow.h"],
    "src/quests/ui/QuestPanelTabs.cpp": ["quests/QuestManager.h", "quests/ui/QuestPanel.h"],
    "src/quests/QuestsInstall.cpp": [
        "engine/ui/Text.h", "quests/QuestsInstall.h", "quests/ui/QuestPanel.h", "quests/ui/QuestRow.h"],
    "src/events/ui/GiftPanel.h": ["events/ui/TopUpPanel.h"],
    "src/shops/ui/ShopPanel.h": ["core/ui/Panel.h", "shops/StoreBadge.h", "shops/StoreControl.h"],
    "tests/quests/QuestPanelTest.cpp": ["quests/QuestManager.h", "quests/ui/QuestPanel.h"],
}


def git(root, *arguments):
    return subprocess.run(["git", "-C", root, *arguments], capture_output=True, text=True, check=True).stdout


def make_checkout(source, root):
    shutil.copytree(os.path.join(source, "scripts"), os.path.join(root, "scripts"))
    os.makedirs(os.path.join(root, "docs"))
    shutil.copy(os.path.join(source, "docs", "ARCHITECTURE.md"), os.path.join(root, "docs"))
    shutil.copy(os.path.join(source, ".clang-format"), root)
    for path, lines in TREE.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as handle:
            handle.write("\n".join(lines) + "\n")
    git(root, "init", "-q")
    git(root, "add", "-A")
    git(root, "-c", "user.name=test", "-c", "user.email=test@localhost", "commit", "-q", "-m", "tree")


def includes(path):
    with open(path) as handle:
        return sorted(re.findall(r'^#include "([^"]+)"', handle.read(), re.MULTILINE))


def main():
    source = sys.argv[1]
    failures = []
    with tempfile.TemporaryDirectory() as root:
        make_checkout(source, root)
        script = os.path.join(root, "scripts", "move-screens")
        plan = subprocess.run([sys.executable, script, "plan"], capture_output=True, text=True)
        planned = dict(line.split() for line in plan.stdout.splitlines())
        if plan.returncode != 0 or planned != MOVED:
            failures.append(f"plan: exit {plan.returncode}, {planned!r}, not {MOVED!r} ({plan.stderr!r})")

        moved = subprocess.run([sys.executable, script, "move"], capture_output=True, text=True)
        # the includes of the moved files: QuestPanel.h 5, QuestRow.h 2, TopUpPanel.h 1, QuestTimer.h 1
        if moved.returncode != 0 or "9 files moved" not in moved.stdout or "9 includes rewritten" not in moved.stdout:
            failures.append(f"move: exit {moved.returncode}, output {moved.stdout!r} {moved.stderr!r}")
        for old, new in MOVED.items():
            if os.path.exists(os.path.join(root, old)) or not os.path.exists(os.path.join(root, new)):
                failures.append(f"{old} is not at {new} after the move")
        for path, wanted in INCLUDES_AFTER.items():
            got = includes(os.path.join(root, path)) if os.path.exists(os.path.join(root, path)) else None
            if got != sorted(wanted):
                failures.append(f"{path} includes {got!r} after the move, not {sorted(wanted)!r}")
        readme = open(os.path.join(root, "src/quests/README.md")).read()
        if "`quests/ui/QuestPanel.h`" not in readme or "`quests/ui/QuestPanelTabs.cpp`" not in readme:
            failures.append(f"the README's paths do not follow: {readme!r}")

        # A tree merged after the move: a widget added beside the models that only a file of ui/ includes (one
        # that no rule would call a screen by itself) follows it there; then a run finds nothing to move.
        commit = ["-c", "user.name=test", "-c", "user.email=test@localhost", "commit", "-q", "--allow-empty", "-m",
                  "next"]
        git(root, "add", "-A")
        git(root, *commit)
        later = {"src/quests/ui/QuestHelp.h": ["#pragma once", '#include "quests/QuestHint.h"'],
                 "src/quests/QuestHint.h": [
                     "#pragma once", '#include "engine/ui/Text.h"', "namespace Game {",
                     "class QuestHint final : public eng::Component {};", "}"]}
        for path, lines in later.items():
            with open(os.path.join(root, path), "w") as handle:
                handle.write("\n".join(lines) + "\n")
        git(root, "add", "-A")
        git(root, *commit)
        merged = subprocess.run([sys.executable, script, "move"], capture_output=True, text=True)
        if merged.returncode != 0 or "1 files moved" not in merged.stdout or \
                not os.path.exists(os.path.join(root, "src/quests/ui/QuestHint.h")) or \
                includes(os.path.join(root, "src/quests/ui/QuestHelp.h")) != ["quests/ui/QuestHint.h"]:
            failures.append(f"a run on a merged tree: exit {merged.returncode}, output {merged.stdout!r}")
        git(root, "add", "-A")
        git(root, *commit)
        again = subprocess.run([sys.executable, script, "move"], capture_output=True, text=True)
        if again.returncode != 0 or "0 files moved" not in again.stdout or git(root, "status", "--porcelain"):
            failures.append(f"a second run: exit {again.returncode}, output {again.stdout!r}, "
                            f"changes {git(root, 'status', '--porcelain')!r}")

    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
