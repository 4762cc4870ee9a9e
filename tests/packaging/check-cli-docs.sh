#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Keeps kelvara-cli's manual page and bash completion true to the program.
#
#   check-cli-docs.sh KELVARA_CLI SOURCE_DIR
#
# What `kelvara-cli --help` and `kelvara-cli COMMAND --help` print is the
# reference: every command and every long option must be documented in
# docs/man/kelvara-cli.1 and offered by packaging/bash-completion/kelvara-cli;
# the completion must offer no option a command does not have, and exactly the
# values of the options that take one of a fixed set. Both manual pages must
# render without a warning and carry the project's version.
# Each problem is one line on stderr; the exit status is 1 when there is any.
set -euo pipefail

if (($# != 2)); then
    echo "usage: $0 KELVARA_CLI SOURCE_DIR" >&2
    exit 2
fi
cli=$1
src=$2
man_cli=$src/docs/man/kelvara-cli.1
man_gui=$src/docs/man/kelvara.1
completion=$src/packaging/bash-completion/kelvara-cli

problems=0
problem() {
    echo "check-cli-docs: $*" >&2
    problems=$((problems + 1))
}

for f in "$cli" "$man_cli" "$man_gui" "$completion"; do
    [[ -e $f ]] || { echo "check-cli-docs: $f does not exist" >&2; exit 1; }
done

# --- what the program says it takes ------------------------------------------------

# The help of CLI11: sections headed "Options:", "Subcommands:", ...; an option
# line starts with blanks then "-", its first column up to two blanks, e.g.
# "  --format TEXT:{json,text,csv}   json, text or csv".
# Prints one line per long option: the option, a tab, its fixed values if any.
help_options() {
    awk '
        /^[A-Za-z][A-Za-z ]*:$/ { section = tolower($0); next }
        section == "options:" && /^ +-/ {
            line = $0
            sub(/^ +/, "", line)
            n = index(line, "  ")
            column = n ? substr(line, 1, n - 1) : line
            split(column, parts, " ")
            values = ""
            if (match(column, /\{[^}]*\}/)) {
                values = substr(column, RSTART + 1, RLENGTH - 2)
                gsub(/,/, " ", values)
            }
            count = split(parts[1], names, ",")
            for (i = 1; i <= count; i++)
                if (names[i] ~ /^--/) print names[i] "\t" values
        }'
}

# Prints the commands of the main help, one a line.
help_commands() {
    awk '
        /^[A-Za-z][A-Za-z ]*:$/ { section = tolower($0); next }
        section == "subcommands:" && /^ +[a-z]/ { print $1 }'
}

if ! main_help=$("$cli" --help); then
    echo "check-cli-docs: '$cli --help' failed" >&2
    exit 1
fi
mapfile -t commands < <(help_commands <<<"$main_help")
mapfile -t global_lines < <(help_options <<<"$main_help")
if ((${#commands[@]} == 0 || ${#global_lines[@]} == 0)); then
    echo "check-cli-docs: no command or option found in '$cli --help' (has its layout changed?)" >&2
    exit 1
fi

declare -A command_lines
for cmd in "${commands[@]}"; do
    if ! help=$("$cli" "$cmd" --help); then
        problem "'kelvara-cli $cmd --help' failed"
        continue
    fi
    command_lines[$cmd]=$(help_options <<<"$help")
    [[ -n ${command_lines[$cmd]} ]] || problem "no option found in 'kelvara-cli $cmd --help'"
done

# --- the manual page ------------------------------------------------------------------

# The roff text with "\-" as "-" and without font changes, "\&" and "\%".
man_text=$(sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' -e 's/\\f([A-Z][A-Z]//g' -e 's/\\f\[[^]]*\]//g' \
    -e 's/\\&//g' -e 's/\\%//g' "$man_cli")

# The tags of the page's entries (the line after .TP or .TQ), one a line:
# the section (.SH), the subsection's first word (.SS), the tag.
tags=$(awk '
    /^\.SH/ { sh = $0; sub(/^\.SH +/, "", sh); gsub(/"/, "", sh); ss = ""; next }
    /^\.SS/ { line = $0; sub(/^\.SS +/, "", line); gsub(/"/, "", line); split(line, w, " "); ss = w[1]; next }
    tag { print sh "\t" ss "\t" $0; tag = 0; next }
    /^\.T[PQ]/ { tag = 1 }' <<<"$man_text")

# Whether an option has an entry of its own: in a section "... OPTIONS" (the
# options several commands share), or in the subsection of the command given.
documented() {
    awk -F'\t' -v option="$1" -v command="${2:-}" '
        ($1 ~ /OPTIONS$/ || (command != "" && $2 == command)) &&
            match($3, "(^|[^A-Za-z0-9_-])" option "($|[^A-Za-z0-9_-])") { found = 1 }
        END { exit !found }' <<<"$tags"
}

for line in "${global_lines[@]}"; do
    option=${line%%$'\t'*}
    documented "$option" || problem "kelvara-cli.1: global option $option has no entry in an OPTIONS section"
done
for cmd in "${commands[@]}"; do
    grep -Eq "^\.SS \"?$cmd( |\"|\$)" <<<"$man_text" ||
        problem "kelvara-cli.1: command '$cmd' has no section (.SS $cmd)"
    while IFS=$'\t' read -r option _; do
        [[ -n $option ]] || continue
        documented "$option" "$cmd" ||
            problem "kelvara-cli.1: option $option of '$cmd' has no entry (.TP) in the section of '$cmd' or in an OPTIONS section"
    done <<<"${command_lines[$cmd]:-}"
done

# Both pages render without a warning and carry the project's version.
if ! command -v groff >/dev/null; then
    problem "groff is not installed (Debian: groff-base): the manual pages cannot be checked"
else
    for page in "$man_cli" "$man_gui"; do
        warnings=$(groff -man -Tutf8 -ww -z "$page" 2>&1 || echo "groff failed on $page")
        [[ -z $warnings ]] || problem "$(basename "$page") does not render cleanly: $warnings"
    done
fi
version=$(sed -n 's/^project(Kelvara VERSION \([0-9][0-9.]*\).*/\1/p' "$src/CMakeLists.txt")
if [[ -z $version ]]; then
    problem "no 'project(Kelvara VERSION ...)' in $src/CMakeLists.txt: the pages' version cannot be checked"
else
    for page in "$man_cli" "$man_gui"; do
        grep -q "^\.TH .*\"Kelvara $version\"" "$page" ||
            problem "$(basename "$page"): its .TH line does not say \"Kelvara $version\" (the project's version)"
    done
fi

# --- the bash completion --------------------------------------------------------------

# Prints what the completion offers for the words given, the last one being
# completed, one a line; the function is the one `complete -p` names.
offered() {
    bash --norc --noprofile -c '
        source "$1" || exit 3
        registered=$(complete -p kelvara-cli 2>/dev/null) || exit 4
        [[ $registered =~ -F\ ([^ ]+) ]] || exit 4
        shift
        COMP_WORDS=("$@")
        COMP_CWORD=$(($# - 1))
        COMP_LINE="$*"
        COMP_POINT=${#COMP_LINE}
        COMPREPLY=()
        "${BASH_REMATCH[1]}" "${COMP_WORDS[0]}" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
        printf "%s\n" "${COMPREPLY[@]}"' _ "$completion" "$@"
}

if ! top=$(offered kelvara-cli ""); then
    echo "check-cli-docs: $completion does not load or does not register 'complete -F ... kelvara-cli'" >&2
    exit 1
fi

# A here-string, not a pipe: with pipefail, "grep -q" leaving a pipe early
# makes the writer's SIGPIPE the pipeline's status now and then.
contains() { grep -qxF -- "$2" <<<"$1"; }

for cmd in "${commands[@]}"; do
    contains "$top" "$cmd" || problem "completion: 'kelvara-cli <TAB>' does not offer the command $cmd"
done
while read -r word; do
    [[ -z $word ]] || contains "$(printf '%s\n' "${commands[@]}")" "$word" ||
        problem "completion: 'kelvara-cli <TAB>' offers '$word', which is not a command"
done <<<"$top"

# The values of an option with a fixed set: exactly those (in any order).
check_values() {
    local where=$1 option=$2 values=$3
    shift 3
    local got want
    got=$(offered "$@" "$option" "" | sort)
    want=$(tr ' ' '\n' <<<"$values" | sed '/^$/d' | sort)
    [[ $got == "$want" ]] ||
        problem "completion: '$where $option <TAB>' offers [$(paste -sd' ' <<<"$got")], the program takes [$(paste -sd' ' <<<"$want")]"
}

global_offered=$(offered kelvara-cli --)
global_options=()
for line in "${global_lines[@]}"; do
    option=${line%%$'\t'*}
    values=${line#*$'\t'}
    global_options+=("$option")
    contains "$global_offered" "$option" ||
        problem "completion: 'kelvara-cli --<TAB>' does not offer the global option $option"
    [[ -z $values ]] || check_values "kelvara-cli" "$option" "$values" kelvara-cli
done

for cmd in "${commands[@]}"; do
    cmd_offered=$(offered kelvara-cli "$cmd" -)
    known=("${global_options[@]}")
    while IFS=$'\t' read -r option values; do
        [[ -n $option ]] || continue
        known+=("$option")
        contains "$cmd_offered" "$option" ||
            problem "completion: 'kelvara-cli $cmd -<TAB>' does not offer $option"
        [[ -z $values ]] || check_values "kelvara-cli $cmd" "$option" "$values" kelvara-cli "$cmd"
    done <<<"${command_lines[$cmd]:-}"
    while read -r word; do
        [[ -z $word || $word != --* ]] && continue
        contains "$(printf '%s\n' "${known[@]}")" "$word" ||
            problem "completion: 'kelvara-cli $cmd -<TAB>' offers $word, which '$cmd' does not take"
    done <<<"$cmd_offered"
done

if ((problems)); then
    echo "check-cli-docs: $problems problem(s)" >&2
    exit 1
fi
echo "check-cli-docs: ${#commands[@]} commands and their options documented and completed; manual pages render cleanly"
