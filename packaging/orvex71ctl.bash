# bash completion for orvex71ctl
_orvex71ctl()
{
    local cur prev words cword
    _init_completion -n = || return

    local options="--simulate --simulate= --sim-fault --lang --json --version"
    local commands="list read write show reset import-macros library help"
    local faults="silent refuse= not-ready chip= signature= identity= corrupt-readback=once
        corrupt-readback=always nak-chunk= unplug-after= latency= keys= denied unplugged"

    case "$prev" in
        --sim-fault) COMPREPLY=($(compgen -W "$faults" -- "$cur")); compopt -o nospace; return ;;
        --lang) COMPREPLY=($(compgen -W "1 2 3" -- "$cur")); return ;;
        -o|write|import-macros|--image|--file|import-one|import-all|export-all) _filedir; return ;;
        reset) COMPREPLY=($(compgen -W "1 2 3 defaults" -- "$cur")); return ;;
    esac
    if [[ "$cur" == --simulate=* ]]; then
        cur=${cur#--simulate=}
        _filedir
        return
    fi

    # The command given so far, if any.
    local i command=""
    for ((i = 1; i < cword; i++)); do
        case "${words[i]}" in
            --sim-fault|--lang) ((i++)) ;;
            -*) ;;
            *) command=${words[i]}; break ;;
        esac
    done

    case "$command" in
        "") COMPREPLY=($(compgen -W "$options $commands" -- "$cur")) ;;
        read) COMPREPLY=($(compgen -W "-o" -- "$cur")) ;;
        show) COMPREPLY=($(compgen -W "--image" -- "$cur")) ;;
        library)
            COMPREPLY=($(compgen -W "--file list show new rename delete import-one import-all export-one
                export-all" -- "$cur")) ;;
    esac
    [[ ${COMPREPLY-} == *= ]] && compopt -o nospace
}
complete -F _orvex71ctl orvex71ctl
