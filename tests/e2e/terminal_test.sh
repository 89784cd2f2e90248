# The program in a real 80 x 25 terminal: the screen drawn with its glyphs, colours and cursor, a
# too small window, and every way out leaving the terminal in its normal mode.
# Usage: bash terminal_test.sh PATH-OF-TREELOOM BUILD-DIR
source "$(dirname "$0")/lib.sh"
e2e_init "$1"

# Both the title screen and the main menu carry this line.
readonly BANNER="P R I N T E R   U T I L I T Y"

# The terminal in its normal mode and the program's screen gone from it.
expect_normal_terminal() {
  e2e_expect_normal_terminal
  grep -qF -- "$BANNER" <<<"$(e2e_screen)" && e2e_fail "the program's screen is still shown"
  return 0
}

# Not a terminal: a clear message and a failure exit code.
set +e
message=$("$E2E_APP/treeloom" </dev/null 2>&1 >/dev/null)
code=$?
set -e
[ "$code" = 1 ] || e2e_fail "without a terminal the exit code is $code"
grep -q "treeloom: needs a terminal" <<<"$message" || e2e_fail "without a terminal: $message"

# The screen: glyphs of the code page, black on cyan, the cursor where the screen reads its key.
e2e_start
e2e_wait_for "$BANNER"
screen=$(e2e_screen)
grep -Eq '(═|▒){29}' <<<"$screen" || e2e_fail "no rule of code page glyphs"
colors=$(e2e_screen_colors)
grep -q $'\e\\[[0-9;]*46m' <<<"$colors" || e2e_fail "no cyan background"
grep -q $'\e\\[[0-9;]*30m' <<<"$colors" || e2e_fail "no black text"
cursor=$(e2e_cursor)
if grep -qF "MAIN MENU" <<<"$screen"; then want=11,54; else want=25,12; fi
[ "$cursor" = "$want" ] || e2e_fail "cursor at $cursor, not $want"

# A window too small gets a message, and the screen comes back when it is large enough.
e2e_resize 60 20
e2e_wait_for "needs a terminal of at least 80 x 25"
e2e_wait_for "This one is 60 x 20."
e2e_resize 80 25
e2e_wait_for "$BANNER"
e2e_wait_gone "needs a terminal"

# ESC leaves (the title screen or the main menu) with exit code 0.
e2e_keys Escape
e2e_wait_exit
[ "$E2E_EXIT_CODE" = 0 ] || e2e_fail "ESC gave exit code $E2E_EXIT_CODE"
expect_normal_terminal

# Ctrl-C ends the program like "0": exit code 0, nothing written.
config_before=$(cat "$E2E_APP/TREELOOM.INI" 2>/dev/null || echo none)
e2e_start
e2e_wait_for "$BANNER"
e2e_keys C-c
e2e_wait_exit
[ "$E2E_EXIT_CODE" = 0 ] || e2e_fail "Ctrl-C gave exit code $E2E_EXIT_CODE"
expect_normal_terminal
config_after=$(cat "$E2E_APP/TREELOOM.INI" 2>/dev/null || echo none)
[ "$config_before" = "$config_after" ] || e2e_fail "Ctrl-C changed TREELOOM.INI"

# SIGTERM and SIGHUP: 128 + the signal, the terminal restored.
for signal in TERM:143 HUP:129; do
  e2e_start
  e2e_wait_for "$BANNER"
  kill -s "${signal%:*}" "$E2E_PID"
  e2e_wait_exit
  [ "$E2E_EXIT_CODE" = "${signal#*:}" ] || e2e_fail "SIG${signal%:*} gave exit code $E2E_EXIT_CODE"
  expect_normal_terminal
done

# A fatal file error: the terminal restored first, then the one-line report, exit code 1.
# (TREELOOM.INI as a directory cannot be read or written.)
rm -f "$E2E_APP/TREELOOM.INI"
mkdir "$E2E_APP/TREELOOM.INI"
e2e_start
e2e_wait_for "$BANNER"
e2e_keys Enter  # past the title screen, to the reading of the configuration
e2e_wait_exit
[ "$E2E_EXIT_CODE" = 1 ] || e2e_fail "a fatal error gave exit code $E2E_EXIT_CODE"
e2e_wait_for "treeloom: run-time error"
expect_normal_terminal

echo "terminal test passed"
