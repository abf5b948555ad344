# Sourced by the bash scripts in scripts/: --help and --version answered before anything is built or installed,
# and the exit codes every command of the project shares (docs/commands.md).
#
#   source "$(dirname "$0")/lib/cli.sh"; cli_options "$@"
#
# --help prints the script's header comment (the lines after the first, up to the first line that is not a
# comment) and the exit-code table; --version the project's version and the commit. Both exit 0.

CLI_EXIT_DONE=0
CLI_EXIT_USAGE=1
CLI_EXIT_TIMED_OUT=2
CLI_EXIT_REFUSED=3

cli_exit_table() {
    cat <<'TABLE'
Exit codes:
  0  done
  1  usage error, or a folder or file that cannot be used
  2  time-out
  3  refused, stopped or unreachable (for the build and check scripts: the build, a test or a check failed)
TABLE
}

cli_version() {
    local root version commit
    root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
    version=$(sed -n 's/^project([a-z_]* VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
    commit=$(git -C "$root" rev-parse --short=12 HEAD 2>/dev/null || echo unknown)
    if [ "$commit" != unknown ] && [ -n "$(git -C "$root" status --porcelain --untracked-files=no 2>/dev/null)" ]; then
        commit="$commit-dirty"
    fi
    echo "$(basename "$0") ${version:-unknown}"
    echo "commit $commit"
}

cli_help() {
    sed -n '2,/^[^#]/{/^#/!q;s/^# \{0,1\}//;p}' "$0"
    echo
    cli_exit_table
}

# Answers --help/-h and --version, wherever they stand among the arguments; returns for anything else.
cli_options() {
    local argument
    for argument in "$@"; do
        case "$argument" in
        -h | --help) cli_help; exit "$CLI_EXIT_DONE" ;;
        --version) cli_version; exit "$CLI_EXIT_DONE" ;;
        esac
    done
}

# A usage error: the message and a pointer to --help on standard error, exit 1.
cli_usage_error() {
    echo "$(basename "$0"): $*" >&2
    echo "Run \"$(basename "$0") --help\" for the options." >&2
    exit "$CLI_EXIT_USAGE"
}
