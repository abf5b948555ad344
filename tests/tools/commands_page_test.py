#!/usr/bin/env python3
"""Checks docs/commands.md (and the README's option block) against what each command's --help says.

Every option a command's --help lists has a row in that command's section of the page (for a script: a mention in
its row of the scripts table), and no row names an option the command lacks: an option documented under the wrong
command, or left on the page after it went, fails as surely as a new option without a row. Where the page gives an
option's values as `--until a|b|c`, they are the values --help accepts. The tools' subcommands have a row each,
and every script under scripts/ and tools/ that answers --help has one row.

Usage: commands_page_test.py SOURCE_DIR GAME_CLIENT DEVSERVER ROOM GC_PACK GC_UPK GC_TEMPLATE
"""

import os
import re
import stat
import subprocess
import sys
import tempfile

OPTION = re.compile(r"(?<![\w-])--[a-z][a-z0-9-]*")
SHARED = {"--help", "--version"}  # every command answers them ("What every command shares")
TABLE_OPTIONS_OF = ("game-client", "devserver", "room", "gc-pack")
SUBCOMMANDS_OF = ("gc-upk", "gc-template")


def run_help(command, environment=None, subcommand=False):
    """The standard output of `command --help`; raises when it does not answer as every command must (a script's
    subcommand leaves the exit-code table to the script's own --help)."""
    result = subprocess.run([*command, "--help"], capture_output=True, text=True, timeout=60,
                            env={**os.environ, **(environment or {})})
    if result.returncode != 0 or not (subcommand or "Exit codes:" in result.stdout):
        raise RuntimeError(f"{' '.join(command)} --help: exit {result.returncode}, stderr {result.stderr[-400:]!r}")
    return result.stdout


def section_lines(help_text, heading):
    """The lines of a --help section ("Options:", "Subcommands:", "options:") up to the next blank line."""
    lines, inside = [], False
    for line in help_text.splitlines():
        if inside:
            if not line.strip():
                break
            lines.append(line)
        elif line.strip() == heading:
            inside = True
    return lines


def cli11_options(help_text):
    """{option: set of accepted values or None} from a CLI11 --help."""
    options = {}
    for line in section_lines(help_text, "Options:"):
        found = re.match(r"^\s{2}(?:-\w,)?(--[a-z][a-z0-9-]*)(?:\s+\S*?:\{([^}]*)\})?", line)
        if found:
            options[found.group(1)] = set(found.group(2).split(",")) if found.group(2) else None
    return options


def cli11_subcommands(help_text):
    return [re.match(r"^\s{2}([a-z][\w-]*)", line).group(1) for line in section_lines(help_text, "Subcommands:")]


def script_options(name, help_text, path, environment):
    """{option: values or None} of a script: its argparse options, and the options its usage lines name (a line
    naming scripts/NAME, the options after it); an argparse script with subcommands adds each subcommand's."""
    options = {}
    for line in section_lines(help_text, "options:"):
        found = re.match(r"^\s{2}(?:-\w, )?(--[a-z][a-z0-9-]*)(?: \{([^}]*)\})?", line)
        if found:
            options[found.group(1)] = set(found.group(2).split(",")) if found.group(2) else None
    usage = re.search(r"^usage: .*?(?=\n\n)", help_text, re.S | re.M)
    usage_text = usage.group() if usage else ""
    for line in help_text.splitlines():
        named = re.search(re.escape(name) + r"(?![\w./-])", line)
        if named:
            usage_text += "\n" + line[named.end():]
    for option in OPTION.findall(usage_text):
        options.setdefault(option, None)
    subcommands = re.search(r"\{([a-z,-]+)\} \.\.\.", usage.group() if usage else "")
    for subcommand in subcommands.group(1).split(",") if subcommands else []:
        sub_help = run_help([path, subcommand], environment, subcommand=True)
        options.update(script_options(name + " " + subcommand, sub_help, path, environment))
        for option in OPTION.findall(re.search(r"^usage: .*?(?=\n\n)", sub_help, re.S | re.M).group()):
            options.setdefault(option, None)
    return options


def page_sections(text):
    """{heading: [lines]} of the page's "## " sections, outside fenced blocks."""
    sections, current, fenced = {}, None, False
    for line in text.splitlines():
        if line.startswith("```"):
            fenced = not fenced
        if not fenced and line.startswith("## "):
            current = line[3:].strip()
            sections[current] = []
        elif current:
            sections[current].append(line)
    return sections


def table_rows(lines):
    """The cells of each table row (header and divider rows left out)."""
    rows = []
    for line in lines:
        if not line.startswith("|") or re.match(r"^\|[-| ]+\|$", line):
            continue
        cells = [cell.strip() for cell in re.split(r"(?<!\\)\|", line.strip())[1:-1]]
        if cells and cells[0] not in ("Option", "Argument or option", "Command", "Script", "Code", "Preset"):
            rows.append(cells)
    return rows


def documented(cell):
    """{option: set of values given as a|b|c, or None} named in a cell."""
    options = {}
    for found in re.finditer(r"(?<![\w-])(--[a-z][a-z0-9-]*)(?: ([\w-]+(?:\\\|[\w-]+)+))?", cell):
        values = set(found.group(2).split("\\|")) if found.group(2) else None
        if options.get(found.group(1)) is None:
            options[found.group(1)] = values
    return options


def compare(where, helped, cells_named, row_mentions=None, failures=None):
    """Options of --help without a row or mention, options of the page the command lacks, and values that differ."""
    mentions = set(row_mentions if row_mentions is not None else cells_named)
    for option in sorted(set(helped) - SHARED - mentions):
        failures.append(f"{where}: --help lists {option}, the page has no row for it")
    for option in sorted(set(cells_named) - SHARED - set(helped)):
        failures.append(f"{where}: the page names {option}, which the command does not take")
    for option, values in sorted(cells_named.items()):
        if values and helped.get(option) is not None and values != helped[option]:
            failures.append(f"{where}: {option} takes {'|'.join(sorted(helped[option]))} by --help, "
                            f"the page says {'|'.join(sorted(values))}")


def executable_scripts(source):
    paths = []
    for folder in ("scripts", "tools"):
        for root, _, files in os.walk(os.path.join(source, folder)):
            for name in files:
                path = os.path.join(root, name)
                if os.stat(path).st_mode & stat.S_IXUSR and (folder == "scripts" and root.endswith("scripts") or
                                                             name.endswith(".py")):
                    paths.append(os.path.relpath(path, source))
    return sorted(paths)


def main():
    source, executables = sys.argv[1], dict(zip(TABLE_OPTIONS_OF + SUBCOMMANDS_OF, sys.argv[2:]))
    if len(executables) != 6:
        print(__doc__)
        return 1
    with open(os.path.join(source, "docs", "commands.md"), encoding="utf-8") as page:
        sections = page_sections(page.read())
    failures = []

    for command in TABLE_OPTIONS_OF:
        helped = cli11_options(run_help([executables[command]]))
        if not helped:
            failures.append(f"{command}: no options read from --help")
        named = {}
        for cells in table_rows(sections.get(command, [])):
            for option, values in documented(cells[0]).items():
                named.setdefault(option, values)
        compare(command, helped, named, failures=failures)

    for tool in SUBCOMMANDS_OF:
        subcommands = cli11_subcommands(run_help([executables[tool]]))
        rows = {}
        for cells in table_rows(sections.get(tool, [])):
            found = re.match(rf"`{tool} ([a-z][\w-]*)", cells[0])
            if found:
                rows[found.group(1)] = cells
        for subcommand in sorted(set(subcommands) - set(rows)):
            failures.append(f"{tool}: the subcommand {subcommand} has no row")
        for subcommand in sorted(set(rows) - set(subcommands)):
            failures.append(f"{tool}: the page has a row for {subcommand}, which {tool} lacks")
        for subcommand in sorted(set(rows) & set(subcommands)):
            helped = cli11_options(run_help([executables[tool], subcommand]))
            compare(f"{tool} {subcommand}", helped, documented(rows[subcommand][0]), failures=failures)

    script_rows = {}
    for cells in table_rows(sections.get("The scripts", [])):
        found = re.match(r"`(scripts/[\w-]+)", cells[0])
        if found:
            script_rows.setdefault(found.group(1), []).append(cells)
    with tempfile.TemporaryDirectory() as scratch:
        # A script that builds would build here, which the check below would see; --help must not.
        environment = {"BUILD_DIR": os.path.join(scratch, "build")}
        scripts = executable_scripts(source)
        for script in scripts:
            path = os.path.join(source, script)
            helped = script_options(script, run_help([path], environment), path, environment)
            if script.startswith("scripts/"):
                rows = script_rows.get(script, [])
                if len(rows) != 1:
                    failures.append(f"{script}: {len(rows)} rows in the scripts table, not 1")
                    continue
                named = {}
                for cell in rows[0]:
                    named.update({o: v for o, v in documented(cell).items() if o not in named})
                compare(script, helped, documented(rows[0][0]), named, failures)
            else:
                lines = sections.get(script)
                if lines is None:
                    failures.append(f"{script}: no section of its own")
                    continue
                compare(script, helped, documented("\n".join(lines)), failures=failures)
        if os.path.exists(environment["BUILD_DIR"]):
            failures.append("a script's --help built something")
        for script in sorted(set(script_rows) - set(scripts)):
            failures.append(f"the scripts table has a row for {script}, which is no script that answers --help")

    # The README's option block of game-client: the same options, the same values.
    with open(os.path.join(source, "README.md"), encoding="utf-8") as readme:
        text = readme.read()
    block = re.search(r"^## game-client\n+```\n(.*?)^```", text, re.S | re.M)
    if not block:
        failures.append("README.md: no option block under \"## game-client\"")
    else:
        named = {}
        for line in block.group(1).splitlines():
            if re.match(r"^\s{2}--", line):
                for option, values in documented(line.split("  ", 2)[1].replace("|", "\\|")).items():
                    named.setdefault(option, values)
        compare("README.md game-client", cli11_options(run_help([executables["game-client"]])), named,
                failures=failures)

    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
