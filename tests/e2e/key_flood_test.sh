# A flood of editing, arrow, function and modified keys at the main menu, in the forms different
# terminals send them: each is read whole, none acts as ESC, and the program is still there; a
# lone ESC then still ends it.
# Usage: bash key_flood_test.sh PATH-OF-TREELOOM BUILD-DIR
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
build=$2

e2e_sample_data "$build"
e2e_write_ini "$E2E_DIR/out.txt"

e2e_start_to_menu

sequences=(
  $'\e[H' $'\e[F' $'\eOH' $'\eOF' $'\e[1~' $'\e[4~' $'\e[7~' $'\e[8~' $'\e[2~' $'\e[3~'
  $'\e[5~' $'\e[6~' $'\e[A' $'\e[B' $'\e[C' $'\e[D' $'\eOA' $'\eOD' $'\eOP' $'\e[15~'
  $'\e[21~' $'\e[23~' $'\e[24~' $'\e[[A' $'\e[1;5C' $'\e[1;2D' $'\e[5;5~' $'\e[1;3H'
  $'\eO2P' $'\e[a' $'\e[E' $'\e[Z' $'\e[25~' $'\e[200~' $'\e[<0;3;4M'
)
for round in 1 2 3; do
  for sequence in "${sequences[@]}"; do e2e_type "$sequence"; done
  e2e_keys Home End IC DC Up Down Left Right PPage NPage F1 F2 F10 F11 F12 C-Right S-Up M-Left
done
# "c" opens the configuration menu only once every key before it has been read.
e2e_type c
e2e_wait_for "Change Configuration Menu"
[ ! -s "$E2E_DIR/exit_code" ] || e2e_fail "the program ended during the flood"

# A lone ESC leaves the configuration menu, and another one the program.
e2e_keys Escape
e2e_wait_for "MAIN MENU"
e2e_keys Escape
e2e_wait_exit
[ "$E2E_EXIT_CODE" = 0 ] || e2e_fail "ESC gave exit code $E2E_EXIT_CODE"
echo "key flood test passed"
