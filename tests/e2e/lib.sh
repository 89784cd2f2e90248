# End-to-end test library: runs the built program in a real terminal (a detached tmux session of
# exactly 80 x 25 with its own server socket), types keys, reads the screen and the exit code.
#
#   source "$(dirname "$0")/lib.sh"
#   e2e_init "$1"                   # the program to test; copied into a fresh directory
#   e2e_sample_data "$2"            # the sample family as PAF files, by the build's ged2paf
#   e2e_write_ini OUT "Print Title=Y"  # TREELOOM.INI: the defaults, the sample, OUT, changes
#   e2e_start [NAME=value ...] [-- ARG ...]  # start it, with extra environment and arguments
#   e2e_wait_for "MAIN MENU"        # wait for a text on the screen (fails with a screen dump)
#   e2e_start_to_menu [...]         # e2e_start, then past the title screen to the main menu
#   e2e_keys 2 Enter F1 NPage       # tmux key names; e2e_type "SMITH" sends literal text
#   e2e_family_by_rin 3 2           # the family search: RIN 3 confirmed, his second marriage
#   e2e_screen / e2e_screen_colors  # the screen, plain or with colour escapes
#   e2e_wait_exit; [ "$E2E_EXIT_CODE" = 0 ]
#
# The program runs in $E2E_APP (TREELOOM.INI appears there); E2E_PROGRAM names another program
# file to start instead. After it exits, the pane's
# `stty -a` is kept for e2e_stty. Everything is removed and the tmux server killed on exit.

set -euo pipefail
export LC_ALL=C.UTF-8

E2E_REPO=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

E2E_TIMEOUT=${E2E_TIMEOUT:-10}
E2E_TERM=xterm-256color
E2E_EXIT_CODE=

e2e_fail() {
  echo "FAIL: $*" >&2
  if [ -n "${E2E_SOCKET:-}" ] && e2e_tmux has-session -t e2e 2>/dev/null; then
    echo "--- screen ---" >&2
    e2e_tmux capture-pane -p -t e2e >&2 || true
    echo "--------------" >&2
  fi
  exit 1
}

e2e_tmux() { tmux -L "$E2E_SOCKET" "$@"; }

e2e_cleanup() {
  if [ -n "${E2E_SOCKET:-}" ]; then tmux -L "$E2E_SOCKET" kill-server 2>/dev/null || true; fi
  # Processes of the killed server may still be ending and writing into the directory (a shell
  # leaving, a pane's last lines): try the removal again for a moment before giving up quietly.
  if [ -n "${E2E_DIR:-}" ]; then
    local try
    for try in 1 2 3 4 5 6 7 8 9 10; do
      rm -rf "$E2E_DIR" 2>/dev/null && return 0
      sleep 0.2
    done
    rm -rf "$E2E_DIR" 2>/dev/null || true
  fi
}

# e2e_init PROGRAM: a fresh directory with a copy of the program, and a tmux socket of its own.
e2e_init() {
  local program=$1
  command -v tmux >/dev/null || { echo "tmux is not installed" >&2; exit 1; }
  [ -x "$program" ] || { echo "no program at $program" >&2; exit 1; }
  E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/treeloom-e2e.XXXXXX")
  E2E_SOCKET_BASE="treeloom-e2e-$$-$RANDOM"
  E2E_STARTS=0
  E2E_SOCKET="$E2E_SOCKET_BASE-0"
  E2E_APP="$E2E_DIR/app"
  trap e2e_cleanup EXIT
  mkdir -p "$E2E_APP"
  cp "$program" "$E2E_APP/treeloom"
  # The pane runs the program, then keeps its exit code and terminal modes and stays open.
  cat > "$E2E_DIR/run.sh" <<'RUN'
dir=$1
shift
cd "$dir/app" || exit 99
sh -c 'echo $$ > "$0/pid"; exec "$@"' "$dir" "$@"
code=$?
stty -a > "$dir/stty" 2>&1
echo "$code" > "$dir/exit_code"
exec sleep 3600
RUN
}

# e2e_sample_data BUILD-DIR [DIR]: the sample family converted by BUILD-DIR's ged2paf into DIR
# (by default $E2E_DIR/data/), which E2E_DATA then names.
e2e_sample_data() {
  E2E_DATA=${2:-$E2E_DIR/data/}
  "$1/tools/ged2paf" "$E2E_REPO/sample/sample.ged" "$E2E_DATA" >/dev/null ||
    e2e_fail "the sample did not convert"
}

# e2e_write_ini OUTPUT-FILE [KEY=VALUE ...]: $E2E_APP/TREELOOM.INI as the demo writes it (the
# default settings with the sample's data directory E2E_DATA and OUTPUT-FILE), each KEY given
# VALUE in place of its default.
e2e_write_ini() {
  local ini="$E2E_APP/TREELOOM.INI" setting
  bash "$E2E_REPO/scripts/write_demo_ini.sh" "$ini" "$E2E_DATA" "$1"
  shift
  for setting in "$@"; do
    KEY=${setting%%=*} VALUE=${setting#*=} awk '
      index($0, ENVIRON["KEY"] "=") == 1 {
        $0 = ENVIRON["KEY"] "=" ENVIRON["VALUE"] "\r"
        found = 1
      }
      { print }
      END { exit !found }' "$ini" >"$ini.new" || e2e_fail "TREELOOM.INI has no key ${setting%%=*}"
    mv "$ini.new" "$ini"
  done
}

# e2e_start [NAME=value ...] [-- ARG ...]: starts the program in a new 80 x 25 session, on a new
# tmux server (one still shutting down must not take the new session).
e2e_start() {
  local environment=() arguments=()
  while [ $# -gt 0 ]; do
    if [ "$1" = -- ]; then
      shift
      arguments=("$@")
      break
    fi
    environment+=("$1")
    shift
  done
  e2e_tmux kill-server 2>/dev/null || true
  E2E_STARTS=$((E2E_STARTS + 1))
  E2E_SOCKET="$E2E_SOCKET_BASE-$E2E_STARTS"
  rm -f "$E2E_DIR/pid" "$E2E_DIR/exit_code" "$E2E_DIR/stty"
  local command
  command=$(printf '%q ' bash "$E2E_DIR/run.sh" "$E2E_DIR" env "TERM=$E2E_TERM" LANG=C.UTF-8 \
    LC_ALL=C.UTF-8 ${environment[@]+"${environment[@]}"} "${E2E_PROGRAM:-$E2E_APP/treeloom}" \
    ${arguments[@]+"${arguments[@]}"})
  e2e_tmux -f /dev/null new-session -d -s e2e -x 80 -y 25 "$command"
  local deadline=$((SECONDS + E2E_TIMEOUT))
  until [ -s "$E2E_DIR/pid" ]; do
    [ $SECONDS -lt $deadline ] || e2e_fail "the program did not start"
    sleep 0.02
  done
  E2E_PID=$(cat "$E2E_DIR/pid")
}

# e2e_start_to_menu [NAME=value ...] [-- ARG ...]: e2e_start, then Enter on the title screen and
# the main menu waited for.
e2e_start_to_menu() {
  e2e_start "$@"
  e2e_wait_for "[ESC] Exit  [I] VIEW FILE ID"
  e2e_keys Enter
  e2e_wait_for "MAIN MENU"
}

e2e_keys() { e2e_tmux send-keys -t e2e "$@"; }
e2e_type() { e2e_tmux send-keys -t e2e -l -- "$1"; }

e2e_screen() { e2e_tmux capture-pane -p -t e2e; }
e2e_screen_colors() { e2e_tmux capture-pane -p -e -t e2e; }
# e2e_row N: row N (from 1) of the screen.
e2e_row() { e2e_screen | sed -n "${1}p"; }
# The cursor as "row,column", both from 1.
e2e_cursor() {
  local xy
  xy=$(e2e_tmux display-message -p -t e2e '#{cursor_y},#{cursor_x}')
  echo "$(( ${xy%,*} + 1 )),$(( ${xy#*,} + 1 ))"
}

# e2e_wait_for TEXT [SECONDS]: until TEXT (fixed string) is on the screen.
e2e_wait_for() {
  local text=$1 deadline=$((SECONDS + ${2:-$E2E_TIMEOUT}))
  until grep -qF -- "$text" <<<"$(e2e_screen)"; do
    [ $SECONDS -lt $deadline ] || e2e_fail "timed out waiting for: $text"
    sleep 0.05
  done
}

# e2e_family_by_rin RIN [MARRIAGE]: from the family search's menu, the search by RIN: RIN typed
# and the person confirmed, then MARRIAGE chosen from the person's marriages when given.
e2e_family_by_rin() {
  e2e_wait_for "SEARCH FOR FAMILY"
  e2e_keys 1
  e2e_wait_for "Which RIN?"
  e2e_type "$1"
  e2e_keys Enter
  e2e_wait_for "Is this the individual you want? (Y/N):"
  e2e_keys y
  if [ $# -gt 1 ]; then
    e2e_wait_for "INDIVIDUAL MARIAGES"
    e2e_keys "$2"
  fi
}

# e2e_wait_gone TEXT [SECONDS]: until TEXT is no longer on the screen.
e2e_wait_gone() {
  local text=$1 deadline=$((SECONDS + ${2:-$E2E_TIMEOUT}))
  while grep -qF -- "$text" <<<"$(e2e_screen)"; do
    [ $SECONDS -lt $deadline ] || e2e_fail "timed out waiting for this to go: $text"
    sleep 0.05
  done
}

# e2e_wait_exit [SECONDS]: until the program has ended; its exit code in E2E_EXIT_CODE.
e2e_wait_exit() {
  local deadline=$((SECONDS + ${1:-$E2E_TIMEOUT}))
  until [ -s "$E2E_DIR/exit_code" ]; do
    [ $SECONDS -lt $deadline ] || e2e_fail "the program did not exit"
    sleep 0.05
  done
  E2E_EXIT_CODE=$(cat "$E2E_DIR/exit_code")
}

# The terminal's modes (stty -a) after the program ended.
e2e_stty() { cat "$E2E_DIR/stty"; }

# Fails unless the program left the terminal in its normal mode (canonical input, echo).
e2e_expect_normal_terminal() {
  local modes
  modes=$(e2e_stty)
  grep -Eq '(^| )icanon( |;|$)' <<<"$modes" || e2e_fail "terminal left without icanon: $modes"
  grep -Eq '(^| )echo( |;|$)' <<<"$modes" || e2e_fail "terminal left without echo: $modes"
}

# e2e_resize COLUMNS ROWS
e2e_resize() { e2e_tmux resize-window -t e2e -x "$1" -y "$2"; }
