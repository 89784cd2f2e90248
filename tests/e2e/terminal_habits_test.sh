# Terminal habits: Ctrl-Z stops the program with the terminal given back to the shell and fg
# brings the screen back whole; a terminal that cannot place the cursor gets one line and exit 1.
# Usage: bash terminal_habits_test.sh PATH-OF-TREELOOM BUILD-DIR
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
readonly BANNER="P R I N T E R   U T I L I T Y"

# TERM=dumb: one line, exit code 1, nothing drawn.
e2e_start TERM=dumb
e2e_wait_exit
[ "$E2E_EXIT_CODE" = 1 ] || e2e_fail "TERM=dumb: exit code $E2E_EXIT_CODE"
e2e_wait_for "treeloom: the terminal (TERM=dumb) cannot place the cursor"
! grep -qF "$BANNER" <<<"$(e2e_screen)" || e2e_fail "TERM=dumb drew the screen"

# Ctrl-Z under an interactive shell with job control.
e2e_tmux kill-server 2>/dev/null || true
E2E_SOCKET="$E2E_SOCKET_BASE-shell"
e2e_tmux -f /dev/null new-session -d -s e2e -x 80 -y 25 \
  "env -i PATH=$PATH HOME=$E2E_DIR TERM=$E2E_TERM LANG=C.UTF-8 LC_ALL=C.UTF-8 PS1='shell> ' HISTFILE=/dev/null bash --norc --noprofile -i"
e2e_wait_for "shell>"
e2e_type "cd '$E2E_APP' && ./treeloom"
e2e_keys Enter
e2e_wait_for "$BANNER"
e2e_keys Enter
e2e_wait_for "MAIN MENU"
e2e_keys C-z
e2e_wait_for "Stopped"
e2e_wait_gone "MAIN MENU"
# The shell has its terminal back in the normal mode.
e2e_type "stty -a > '$E2E_DIR/stty'; echo stty-done"
e2e_keys Enter
e2e_wait_for "stty-done"
grep -Eq '(^| )icanon( |;|$)' "$E2E_DIR/stty" || e2e_fail "stopped with the terminal raw: $(cat "$E2E_DIR/stty")"
grep -Eq '(^| )echo( |;|$)' "$E2E_DIR/stty" || e2e_fail "stopped without echo"
e2e_type "fg"
e2e_keys Enter
e2e_wait_for "MAIN MENU"
e2e_wait_for "[ESC][0] EXIT   [C] CONFIGURATION"
! grep -q "stty-done" <<<"$(e2e_screen)" || e2e_fail "the shell's lines stayed on the redrawn screen"
# The program takes keys again.
e2e_keys C
e2e_wait_for "CHOOSE OPTION:"
e2e_keys x
e2e_wait_for "MAIN MENU"
e2e_keys 0
e2e_wait_for "shell>"
echo "PASS"
