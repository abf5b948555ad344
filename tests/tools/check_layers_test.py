#!/usr/bin/env python3
"""Runs scripts/check-layers over a small tree with the project's own layer table.

Every upward include that matters is named with its file, line and both layers, and every include across the folders
that a layer keeps apart (a feature model into a later folder's model, a screen into another folder's screen) with
both folders; includes that run down or sideways within what a layer allows, includes of files outside the tree and
files that a rule places above their folder are not. The baseline accepts the violations it lists, and fails on one
it does not list and on a listed one that is gone.
Usage: check_layers_test.py CHECK_LAYERS ARCHITECTURE_MD
"""

import os
import subprocess
import sys
import tempfile

# path -> lines. An include's line number is its index in the list, plus one.
TREE = {
    # upward: one of each pair that matters
    "src/engine/core/Bad.h": ["#pragma once", '#include "core/TimeHelper.h"'],
    "src/core/ui/Toast.h": ["#pragma once", "", '#include "net/http/HttpManager.h"'],
    "src/core/widgets/Icon.cpp": ['#include "content/LocalizationText.h"', '#include "items/data/ItemData.h"'],
    "src/net/http/HttpManager.h": ["#pragma once", '#include "content/RunState.h"'],
    "src/content/Loader.cpp": ['#include "items/data/ItemData.h"', '#include "account/model/AccountManager.h"'],
    "src/items/data/ItemData.h": ["#pragma once", '#include "items/ItemManager.h"'],
    "src/items/data/ItemStaticData.cpp": ['#include "account/model/AccountManager.h"'],
    "src/account/model/AccountManager.cpp": ['#include "account/model/AccountManager.h"', '#include "roles/RoleManager.h"'],
    "src/lobby/LobbyPanel.cpp": ['#include "core/client/GameControlLogin.h"'],
    "src/core/TimeHelper.h": ["#pragma once", '#include "core/model/GameControl.h"'],
    # the folder places a file, not its name: a record outside data/ is a feature file
    "src/guilds/data/GuildData.h": ["#pragma once", '#include "guilds/GuildRankData.h"'],
    "src/guilds/GuildRankData.h": ["#pragma once", '#include "guilds/data/GuildData.h"'],
    # allowed: down, sideways, the client object, placement rules, outside files, system headers
    "src/items/ItemManager.h": [
        "#pragma once", "#include <vector>", '#include "items/data/ItemData.h"', '#include "account/model/AccountManager.h"',
        '#include "core/model/GameControl.h"', '#include "roles/RoleManager.h"', '#include "nowhere/Missing.h"'],
    "src/roles/RoleManager.h": ["#pragma once", '#include "../items/ItemManager.h"'],
    "src/account/model/AccountManager.h": ["#pragma once", '#include "items/data/ItemData.h"', '#include "core/model/GameControl.h"'],
    "src/core/model/GameControl.h": ["#pragma once", '#include "account/model/AccountManager.h"'],
    "src/core/client/GameControlLogin.h": ["#pragma once", '#include "lobby/LobbyPanel.h"'],
    "src/core/client/GameControl.cpp": ['#include "roles/RoleManager.h"', '#include "app/Main.h"'],
    "src/app/Main.h": ["#pragma once", '#include "core/client/GameControlLogin.h"'],
    "src/equipment/EquipmentInfo.h": ["#pragma once", '#include "roles/RoleManager.h"'],
    "src/content/LocalizationText.h": ["#pragma once", '#include "core/TimeHelper.h"', '#include "net/http/HttpManager.h"'],
    "src/content/RunState.h": ["#pragma once"],
    # the battle (stage, combat) includes a feature's header once; a feature calls the battle's global once
    "src/stage/WaveControl.h": ["#pragma once"],
    "src/combat/Hit.h": ["#pragma once", '#include "stage/WaveControl.h"'],
    "src/stage/WaveControl.cpp": [
        '#include "stage/WaveControl.h"', '#include "combat/Hit.h"', '#include "progression/StageControl.h"',
        "void Wave() { BattleStageControl::Instance(); }"],
    "src/progression/StageControl.h": ["#pragma once", '#include "stage/WaveControl.h"'],
    "src/progression/EndPanel.cpp": [
        '#include "progression/StageControl.h"', "bool Ended() { return BattleStageControl::Instance(); }"],
    "src/lobby/LobbyToolBar.h": ["#pragma once"],
    "src/lobby/LobbyHome.cpp": ['#include "lobby/LobbyToolBar.h"'],
    "src/equipment/EquipPanel.cpp": ['#include "lobby/LobbyToolBar.h"', '#include "equipment/EquipmentInfo.h"'],
    # screens (a feature folder's ui/) and models: a screen includes any model and its own folder's screens; a model
    # includes no screen, a screen no other folder's screen
    "src/quests/QuestManager.h": ["#pragma once", '#include "items/ItemManager.h"'],
    "src/guilds/GuildRules.cpp": ['#include "guilds/GuildRankData.h"', '#include "guilds/ui/GuildPanel.h"'],
    "src/guilds/ui/GuildPanel.h": ["#pragma once"],
    "src/quests/ui/QuestPanel.h": [
        "#pragma once", '#include "quests/ui/QuestRow.h"', '#include "lobby/LobbyState.h"',
        '#include "items/ui/widgets/ItemCell.h"'],
    "src/quests/ui/QuestPanel.cpp": [
        '#include "quests/ui/QuestPanel.h"', '#include "quests/QuestManager.h"', '#include "lobby/ui/LobbyMain.h"'],
    "src/quests/ui/QuestRow.h": ["#pragma once", '#include "items/data/ItemData.h"', '#include "core/model/GameControl.h"'],
    "src/lobby/LobbyState.h": ["#pragma once", '#include "quests/QuestManager.h"'],
    "src/lobby/ui/LobbyMain.h": ["#pragma once", '#include "lobby/LobbyState.h"', '#include "items/ItemManager.h"'],
    # widgets (a feature folder's ui/widgets/): any screen places them; a widget includes models and the widgets of its
    # own and earlier folders, never a screen
    "src/items/ui/widgets/ItemCell.h": [
        "#pragma once", '#include "items/ItemManager.h"', '#include "pets/ui/widgets/PetCell.h"',
        '#include "items/ui/ItemPanel.h"'],
    "src/pets/ui/widgets/PetCell.h": ["#pragma once"],
    "src/items/ui/ItemPanel.h": ["#pragma once", '#include "items/ui/widgets/ItemCell.h"'],
}

EXPECTED = [
    "src/account/model/AccountManager.cpp:2: layer 6 (account model) includes src/roles/RoleManager.h of layer 7.2 (feature models)",
    "src/content/Loader.cpp:1: layer 4 (content) includes src/items/data/ItemData.h of layer 5 (records)",
    "src/content/Loader.cpp:2: layer 4 (content) includes src/account/model/AccountManager.h of layer 6 (account model)",
    "src/core/TimeHelper.h:2: layer 2 (core base) includes src/core/model/GameControl.h of layer 6 (account model)",
    "src/guilds/data/GuildData.h:2: layer 5 (records) includes src/guilds/GuildRankData.h of layer 7.2 (feature models)",
    "src/core/ui/Toast.h:3: layer 2 (core base) includes src/net/http/HttpManager.h of layer 3 (net)",
    "src/core/widgets/Icon.cpp:1: layer 2 (core base) includes src/content/LocalizationText.h of layer 4 (content)",
    "src/core/widgets/Icon.cpp:2: layer 2 (core base) includes src/items/data/ItemData.h of layer 5 (records)",
    "src/engine/core/Bad.h:2: layer 1 (engine) includes src/core/TimeHelper.h of layer 2 (core base)",
    "src/items/data/ItemData.h:2: layer 5 (records) includes src/items/ItemManager.h of layer 7.2 (feature models)",
    "src/items/data/ItemStaticData.cpp:1: layer 5 (records) includes src/account/model/AccountManager.h of layer 6 (account model)",
    "src/lobby/LobbyPanel.cpp:1: layer 7.2 (feature models) includes src/core/client/GameControlLogin.h of layer 8 (client object)",
    "src/net/http/HttpManager.h:2: layer 3 (net) includes src/content/RunState.h of layer 4 (content)",
    # the battle below the feature models, the models in the folder order, the screens above them, apart per folder
    "src/stage/WaveControl.cpp:3: layer 7.1 (battle) includes src/progression/StageControl.h of layer 7.2 (feature models)",
    "src/items/ItemManager.h:6: layer 7.2 (feature models) of items includes src/roles/RoleManager.h of roles, a later folder of the folder order",
    "src/equipment/EquipPanel.cpp:1: layer 7.2 (feature models) of equipment includes src/lobby/LobbyToolBar.h of lobby, a later folder of the folder order",
    "src/guilds/GuildRules.cpp:2: layer 7.2 (feature models) includes src/guilds/ui/GuildPanel.h of layer 7.4 (screens)",
    "src/quests/ui/QuestPanel.cpp:3: layer 7.4 (screens) of quests includes src/lobby/ui/LobbyMain.h of lobby, another folder's screens",
    "src/items/ui/widgets/ItemCell.h:3: layer 7.3 (feature widgets) of items includes src/pets/ui/widgets/PetCell.h of pets, a later folder of the folder order",
    "src/items/ui/widgets/ItemCell.h:4: layer 7.3 (feature widgets) includes src/items/ui/ItemPanel.h of layer 7.4 (screens)",
]


def write_tree(root, doc, files):
    os.makedirs(os.path.join(root, "docs"))
    with open(doc) as source, open(os.path.join(root, "docs", "ARCHITECTURE.md"), "w") as target:
        target.write(source.read())
    for path, lines in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as handle:
            handle.write("\n".join(lines) + "\n")


def run(script, root, *options):
    return subprocess.run([sys.executable, script, "--root", root, *options], capture_output=True, text=True)


def main():
    script, doc = sys.argv[1], sys.argv[2]
    failures = []
    with tempfile.TemporaryDirectory() as root:
        write_tree(root, doc, TREE)
        result = run(script, root)
        got = sorted(result.stdout.splitlines())
        if result.returncode != 3:
            failures.append(f"a tree with upward includes exits {result.returncode}, not 3 (refused)")
        for line in sorted(set(EXPECTED) - set(got)):
            failures.append(f"not reported: {line}")
        for line in sorted(set(got) - set(EXPECTED)):
            failures.append(f"reported but allowed: {line}")

    with tempfile.TemporaryDirectory() as root:
        clean = {path: lines for path, lines in TREE.items() if not any(path == e.split(":")[0] for e in EXPECTED)}
        write_tree(root, doc, clean)
        result = run(script, root)
        if result.returncode != 0 or result.stdout.strip().splitlines()[-1:] != [
                f"check-layers: {len(clean)} files, no include runs upward"]:
            failures.append(f"a tree without upward includes: exit {result.returncode}, output {result.stdout!r}")

    # The folder graph: guilds and guilds/data are nodes of their own; items, its records, roles and the two models
    # form one strongly connected set (the record includes its manager, the models each other).
    with tempfile.TemporaryDirectory() as root:
        write_tree(root, doc, TREE)
        result = run(script, root, "--folders")
        lines = [line.strip() for line in result.stdout.splitlines()]
        for wanted in ("items <-> roles: 1 / 1", "guilds <-> guilds/data: 1 / 1",
                       "pairs that include each other both ways: 9",
                       f"includes against the layer table's order: {len(EXPECTED)}"):
            if wanted not in lines:
                failures.append(f"--folders does not print {wanted!r}: {result.stdout!r}")
        if not any(line == "5 folders: account/model, core/model, items, items/data, roles" for line in lines):
            failures.append(f"--folders misses the strongly connected set of items: {result.stdout!r}")

    # The battle's figures: restricted to the features' layer, the group's include into progression is counted, the
    # includes inside the group and into it are not; the one pair both ways outside the group is items and roles.
    with tempfile.TemporaryDirectory() as root:
        write_tree(root, doc, TREE)
        result = run(script, root, "--folders", "--layer", "7", "--group", "battle=stage,combat", "--header",
                     "lobby/LobbyToolBar.h", "progression/StageControl.h", "lobby/Gone.h", "--text",
                     "BattleStageControl::Instance()")
        lines = [line.strip() for line in result.stdout.splitlines()]
        for wanted in ("includes from battle into the other folders: 1 (progression 1)",
                       "includes into battle from the other folders: 1",
                       "pairs that include each other both ways outside battle: 1", "items <-> roles: 1 / 1",
                       "pairs that include each other both ways: 3",
                       "includes of lobby/LobbyToolBar.h from outside lobby/: 1 (equipment 1)",
                       "includes of progression/StageControl.h from outside progression/: 1 (stage 1)",
                       "includes of lobby/Gone.h from outside lobby/: 0 (no such file)",
                       "BattleStageControl::Instance() outside the group: 1 (progression 1)"):
            if wanted not in lines:
                failures.append(f"--folders --group does not print {wanted!r}: {result.stdout!r}")
        if any("guilds" in line for line in lines if "<->" in line):
            failures.append(f"--layer 7 keeps the records' folders: {result.stdout!r}")
        misuse = run(script, root, "--group", "battle=stage")
        if misuse.returncode != 1:
            failures.append(f"--group without --folders exits {misuse.returncode}, not 1 (usage)")

    # The counts per kind: the new kinds each once in the tree.
    with tempfile.TemporaryDirectory() as root:
        write_tree(root, doc, TREE)
        lines = [line.strip() for line in run(script, root, "--folders", "--layer", "7").stdout.splitlines()]
        for wanted in ("includes against the layer table's order: 7",
                       "upward, layer 7.3 (feature widgets) -> layer 7.4 (screens): 1",
                       "against the folder order, layer 7.3 (feature widgets): 1",
                       "upward, layer 7.1 (battle) -> layer 7.2 (feature models): 1",
                       "against the folder order, layer 7.2 (feature models): 2",
                       "upward, layer 7.2 (feature models) -> layer 7.4 (screens): 1",
                       "into another folder's screens, layer 7.4 (screens): 1"):
            if wanted not in lines:
                failures.append(f"--folders --layer 7 does not print {wanted!r}: {lines!r}")

    # The baseline: written from the tree, it accepts every violation there, wherever its line moves; a new one
    # fails, and so does an entry whose include is gone.
    with tempfile.TemporaryDirectory() as root:
        write_tree(root, doc, TREE)
        written = run(script, root, "--write-baseline")
        baseline = os.path.join(root, "scripts", "layers-baseline.txt")
        text = open(baseline).read() if os.path.exists(baseline) else ""
        entries = [line for line in text.splitlines() if line and not line.startswith("#")]
        wanted = sorted({" ".join(e.split(":")[0:1] + [e.split(" includes ")[1].split()[0]]) for e in EXPECTED})
        if written.returncode != 0 or entries != wanted:
            failures.append(f"--write-baseline: exit {written.returncode}, entries {entries!r}, not {wanted!r}")
        accepted = run(script, root)
        if accepted.returncode != 0 or not accepted.stdout.strip().endswith(
                f"no include runs upward but the {len(wanted)} of the baseline"):
            failures.append(f"a tree with its baseline: exit {accepted.returncode}, output {accepted.stdout!r}")

        moved = dict(TREE)
        moved["src/quests/ui/QuestPanel.cpp"] = ["// a line more above the include"] + TREE["src/quests/ui/QuestPanel.cpp"]
        moved["src/pets/PetManager.h"] = ["#pragma once", '#include "shops/ShopManager.h"']
        moved["src/shops/ShopManager.h"] = ["#pragma once"]
        moved["src/equipment/EquipPanel.cpp"] = ['#include "equipment/EquipmentInfo.h"']
        for path, lines in moved.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), "w") as handle:
                handle.write("\n".join(lines) + "\n")
        result = run(script, root)
        got = sorted(result.stdout.splitlines())
        expected = [
            "src/equipment/EquipPanel.cpp: baseline entry no longer found: src/lobby/LobbyToolBar.h",
            "src/pets/PetManager.h:2: layer 7.2 (feature models) of pets includes src/shops/ShopManager.h of shops, "
            "a later folder of the folder order"]
        if result.returncode != 3 or got != expected:
            failures.append(f"a new violation and a gone one against the baseline: exit {result.returncode}, "
                            f"output {got!r}, not {expected!r}")

        with open(baseline, "a") as handle:
            handle.write("src/pets/PetManager.h\n")
        broken = run(script, root)
        if broken.returncode != 1 or "FILE PATH" not in broken.stderr:
            failures.append(f"a malformed baseline line: exit {broken.returncode}, stderr {broken.stderr!r}")

    # A feature model's folder must have its place in the folder order.
    with tempfile.TemporaryDirectory() as root:
        write_tree(root, doc, {"src/newfeature/Thing.h": ["#pragma once"]})
        result = run(script, root)
        if result.returncode != 1 or "folder order lacks newfeature" not in result.stderr:
            failures.append(f"a folder outside the folder order: exit {result.returncode}, stderr {result.stderr!r}")

    with tempfile.TemporaryDirectory() as root:
        write_tree(root, doc, {"src/core/A.h": ["#pragma once"]})
        with open(os.path.join(root, "docs", "ARCHITECTURE.md"), "w") as handle:
            handle.write("# no table here\n")
        result = run(script, root)
        if result.returncode != 1 or "layers" not in result.stderr:
            failures.append(f"a page without the table: exit {result.returncode}, stderr {result.stderr!r}")

    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
