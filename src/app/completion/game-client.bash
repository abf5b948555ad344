# Bash completion for game-client: its options, their fixed values and the folders and files they take.
#
#   source src/app/completion/game-client.bash      (or copy it to ~/.local/share/bash-completion/completions/)
#
# The options are those of `game-client --help` (docs/commands.md); a test checks that the two lists agree.

_game_client() {
    local current previous
    current=${COMP_WORDS[COMP_CWORD]}
    previous=${COMP_WORDS[COMP_CWORD-1]}
    local options="--server --room --patch-server --patches --servers --data --streaming --resources --until --timeout
        --server-wait --answer --name --fast --developer --auto-fight --seed --record
        --replay --stage --room-play --room-members --report --log-level --log-file --version --help"
    case "$previous" in
    --until) mapfile -t COMPREPLY < <(compgen -W "boot ready lobby home result room-result" -- "$current"); return ;;
    --room-play) mapfile -t COMPREPLY < <(compgen -W "create join" -- "$current"); return ;;
    --answer) mapfile -t COMPREPLY < <(compgen -W "yes no" -- "$current"); return ;;
    --servers) mapfile -t COMPREPLY < <(compgen -W "1 3" -- "$current"); return ;;
    --room-members) mapfile -t COMPREPLY < <(compgen -W "1 2 3 4" -- "$current"); return ;;
    --log-level) mapfile -t COMPREPLY < <(compgen -W "trace debug info warn error off" -- "$current"); return ;;
    --data | --streaming | --resources | --patches) mapfile -t COMPREPLY < <(compgen -d -- "$current"); return ;;
    --log-file | --record | --replay | --report) mapfile -t COMPREPLY < <(compgen -f -- "$current"); return ;;
    --server | --room | --patch-server | --timeout | --server-wait | --name | --seed | --stage) COMPREPLY=(); return ;;
    esac
    # shellcheck disable=SC2086
    mapfile -t COMPREPLY < <(compgen -W "$options" -- "$current")
}
complete -F _game_client game-client
