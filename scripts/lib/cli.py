"""What the Python scripts of the project share on their command line (docs/commands.md): the exit codes,
--version, and usage errors that exit 1 instead of argparse's 2.

    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))  # from scripts/
    import cli
    parser = cli.parser(__doc__)
"""

import argparse
import os
import re
import subprocess
import sys

DONE, USAGE, TIMED_OUT, REFUSED = 0, 1, 2, 3

EXIT_TABLE = """Exit codes:
  0  done
  1  usage error, or a folder or file that cannot be used
  2  time-out
  3  refused, stopped or unreachable (for the check scripts: the check failed)"""

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def version_text(program):
    """'<program> <project version>' and 'commit <hash>[-dirty]', as every --version of the project prints them."""
    version = "unknown"
    try:
        with open(os.path.join(ROOT, "CMakeLists.txt"), encoding="utf-8") as cmake:
            found = re.search(r"^project\(\w+ VERSION ([0-9.]+)", cmake.read(), re.MULTILINE)
            version = found.group(1) if found else version
    except OSError:
        pass

    def git(*arguments):
        return subprocess.run(["git", "-C", ROOT, *arguments], capture_output=True, text=True, check=False)

    try:
        head = git("rev-parse", "--short=12", "HEAD")
        commit = head.stdout.strip() if head.returncode == 0 else "unknown"
        if commit != "unknown" and git("status", "--porcelain", "--untracked-files=no").stdout.strip():
            commit += "-dirty"
    except OSError:
        commit = "unknown"
    return f"{program} {version}\ncommit {commit}"


class Parser(argparse.ArgumentParser):
    def error(self, message):
        self.print_usage(sys.stderr)
        self.exit(USAGE, f"{self.prog}: {message}\nRun \"{self.prog} --help\" for the options.\n")


def parser(doc, prog=None):
    """An argument parser whose help is the script's doc text and the exit-code table, with --version."""
    prog = prog or os.path.basename(sys.argv[0])
    made = Parser(prog=prog, description=doc, epilog=EXIT_TABLE, formatter_class=argparse.RawDescriptionHelpFormatter)
    made.add_argument("--version", action="version", version=version_text(prog))
    return made
