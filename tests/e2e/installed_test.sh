# The program installed with cmake --install into a directory its user cannot write (as
# /usr/bin is): the settings go to $XDG_CONFIG_HOME/treeloom/ or ~/.config/treeloom/, created
# on first use; a settings directory that cannot be made ends the program with a line naming it.
# Run as root, the program runs as the user "nobody", for whom the installed files are read-only.
# Usage: bash installed_test.sh PATH-OF-TREELOOM BUILD-DIR
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
build=$2
readonly BANNER="P R I N T E R   U T I L I T Y"

chmod 755 "$E2E_DIR"
prefix="$E2E_DIR/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null || e2e_fail "cmake --install failed"
for file in bin/treeloom bin/ged2paf share/man/man1/treeloom.1 share/man/man1/ged2paf.1; do
  [ -f "$prefix/$file" ] || e2e_fail "not installed: $file"
done
user_home="$E2E_DIR/home"
mkdir -p "$user_home"
as_user=()
if [ "$(id -u)" = 0 ]; then
  chown 65534:65534 "$user_home"
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
else
  chmod 555 "$prefix/bin"
fi
E2E_PROGRAM="$E2E_DIR/launch.sh"
printf '#!/bin/sh\nexec %s "%s" "$@"\n' "${as_user[*]}" "$prefix/bin/treeloom" >"$E2E_PROGRAM"
chmod 755 "$E2E_PROGRAM"

# start_and_leave NAME=value...: title screen, main menu, ESC (which writes the settings).
start_and_leave() {
  e2e_start "$@"
  e2e_wait_for "$BANNER"
  e2e_keys Enter
  e2e_wait_for "MAIN MENU"
  e2e_keys Escape
  e2e_wait_exit
  [ "$E2E_EXIT_CODE" = 0 ] || e2e_fail "exit code $E2E_EXIT_CODE"
}

start_and_leave "HOME=$user_home"
[ -f "$user_home/.config/treeloom/TREELOOM.INI" ] || e2e_fail "no ~/.config/treeloom/TREELOOM.INI"
[ ! -e "$prefix/bin/TREELOOM.INI" ] || e2e_fail "TREELOOM.INI written beside the installed program"

start_and_leave "HOME=$user_home" "XDG_CONFIG_HOME=$user_home/xdg"
[ -f "$user_home/xdg/treeloom/TREELOOM.INI" ] || e2e_fail "XDG_CONFIG_HOME was not used"

# A home the user cannot write: one line naming the directory tried, exit 1.
e2e_start "HOME=$prefix"
e2e_wait_exit
[ "$E2E_EXIT_CODE" = 1 ] || e2e_fail "exit code $E2E_EXIT_CODE with a settings directory not made"
e2e_wait_for "treeloom: run-time error"
grep -qF "$prefix/.config/treeloom/" <<<"$(e2e_screen | tr -d '\n')" ||
  e2e_fail "the error does not name the directory"
echo "PASS"
