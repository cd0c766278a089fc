#!/usr/bin/env bash
# The Debian package as an installer meets it: built from this build, installed on this machine
# with apt, every program's version, stations set up with the installed ortavel-setup (a new data
# folder, and the package's shared folder), a user outside its group told why neither setup nor
# the program can use it, then, in the group, the installed program started by that operator under
# Xvfb on the station to its login window, then the package removed and purged with the station's
# data untouched. It installs, so it needs root and is skipped otherwise, and when the
# machine already has the package or a station in /var/lib/kelvard/ortavel (they are somebody's).
#
#   test_package.sh SOURCE_DIR BUILD_DIR VERSION SCHEMA_VERSION
set -euo pipefail
source_dir=$1 build_dir=$2 version=$3 schema=$4
data=/var/lib/kelvard/ortavel
operator=ortavel-test-operator
export DEBIAN_FRONTEND=noninteractive

skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAILED: $*" >&2; exit 1; }
step() { echo "== $*"; }

[ "$(id -u)" = 0 ] || skip "installing a package needs root"
if dpkg-query -W -f='${Status}' ortavel 2>/dev/null | grep -q 'ok installed'; then
    skip "the package ortavel is installed on this machine"
fi
[ ! -e "$data" ] || skip "$data exists (a station's data)"
had_group=0
getent group ortavel >/dev/null && had_group=1

work=$(mktemp -d)
chmod 755 "$work"
mkdir -m 700 "$work/runtime"
cleanup() {
    set +e
    pkill -KILL -u "$operator" 2>/dev/null
    [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null
    id "$operator" >/dev/null 2>&1 && userdel "$operator"
    dpkg --purge ortavel >/dev/null 2>&1
    rm -rf "$data"
    rmdir /var/lib/kelvard 2>/dev/null
    [ "$had_group" = 0 ] && getent group ortavel >/dev/null && groupdel ortavel
    rm -rf "$work"
}
trap cleanup EXIT

step "building the package"
package=$(BUILD_DIR="$build_dir" "$source_dir/scripts/package" --no-build | tail -n 1)
expected_name="ortavel_${version}_$(dpkg --print-architecture).deb"
[ "$(basename "$package")" = "$expected_name" ] || fail "package $package, expected $expected_name"
dpkg-deb --field "$package" Depends | tee "$work/depends"
for needed in libqt6widgets6 libfbclient2 libxlsxwriter qt6-qpa-plugins firebird3.0-server-core; do
    grep -q "$needed" "$work/depends" || fail "Depends lacks $needed"
done
[ "$(dpkg-deb --field "$package" Suggests)" = "firebird3.0-server" ] || fail "the server is not only suggested"

step "installing it"
apt-get install -y -qq --no-install-recommends "$package" >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt-get install"; }
for file in /usr/bin/ortavel /usr/bin/ortavel-setup /usr/bin/ortavel-scalemon /usr/bin/indicator-sim \
    /usr/bin/camera-sim /usr/bin/tevrin /usr/lib/ortavel/libquarvex.so /usr/share/ortavel/db/upgrade \
    /usr/share/ortavel/reports /usr/share/applications/ortavel.desktop \
    /usr/share/icons/hicolor/48x48/apps/ortavel.png /usr/share/man/man1/ortavel.1.gz \
    /usr/share/doc/ortavel/README.Debian; do
    [ -e "$file" ] || fail "$file is not installed"
done

step "versions"
for program in ortavel ortavel-setup ortavel-scalemon indicator-sim camera-sim; do
    said=$(XDG_RUNTIME_DIR="$work/runtime" "/usr/bin/$program" --version)
    echo "$said"
    [ "$said" = "$( [ $program = ortavel ] && echo Ortavel || echo $program ) $version (database schema $schema)" ] ||
        fail "$program --version said: $said"
done
said=$(/usr/bin/tevrin -version)
echo "$said"
[ "$said" = "tevrin $version (database schema $schema)" ] || fail "tevrin -version said: $said"

step "the shared data folder"
[ "$(stat -c '%U:%G %a' "$data")" = "root:ortavel 2770" ] || fail "$data is $(stat -c '%U:%G %a' "$data")"

step "a station in a new data folder"
/usr/bin/ortavel-setup --data-dir "$work/station" --admin-password package-test-1 | tee "$work/setup.log"
grep -q "Station ready" "$work/setup.log" || fail "ortavel-setup did not make the station"
[ -s "$work/station/database/Brimora.fdb" ] || fail "no database in the new data folder"

step "the package's data folder, set up by root and used by an operator of its group"
/usr/bin/ortavel-setup --admin-password package-test-1 | tee "$work/setup-shared.log"
grep -q "Station ready: $data/" "$work/setup-shared.log" || fail "ortavel-setup did not use $data"
[ "$(stat -c '%G %a' "$data/settings.kvd")" = "ortavel 660" ] || fail "settings.kvd is $(stat -c '%G %a' "$data/settings.kvd")"
[ "$(stat -c '%G %a' "$data/database")" = "ortavel 2770" ] || fail "database/ is $(stat -c '%G %a' "$data/database")"
[ "$(stat -c '%G %a' "$data/database/Brimora.fdb")" = "ortavel 660" ] || fail "the database file is $(stat -c '%G %a' "$data/database/Brimora.fdb")"
# The program and setup show a user outside the group what is wrong, instead of falling back to a
# station of their own.
useradd --no-create-home --no-user-group --gid nogroup "$operator"
mkdir -m 700 -p "$work/operator-home" "$work/operator-home/runtime" && chown -R "$operator" "$work/operator-home"
as_operator() {
    runuser -u "$operator" -- env HOME="$work/operator-home" XDG_RUNTIME_DIR="$work/operator-home/runtime" \
        USER="$operator" "$@"
}
if as_operator /usr/bin/ortavel-setup >"$work/setup-outsider.log" 2>&1; then
    fail "ortavel-setup worked for a user outside the group"
fi
cat "$work/setup-outsider.log"
grep -q "belongs to the group \"ortavel\"" "$work/setup-outsider.log" || fail "setup did not name the group"

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -ac 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"

# Waits until the file says the text or the process ends.
wait_for() {
    local file=$1 text=$2 pid=$3
    for _ in $(seq 600); do
        grep -q "$text" "$file" && return 0
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    grep -q "$text" "$file"
}
# The process of the installed program that a user started.
program_of() { pgrep -u "$1" -x ortavel | head -n 1; }

as_operator /usr/bin/ortavel >"$work/outsider.log" 2>&1 &
program_pid=$!
wait_for "$work/outsider.log" "out of this user's reach" "$program_pid" ||
    { cat "$work/outsider.log"; fail "the program did not tell the outsider why"; }
kill -TERM "$(program_of "$operator")" 2>/dev/null || true
wait "$program_pid" || true
program_pid=

usermod -a -G ortavel "$operator"
as_operator /usr/bin/ortavel-setup | tee "$work/setup-operator.log"
grep -q "kept as it is" "$work/setup-operator.log" || fail "the operator could not open the station's database"

step "the program from the installed files, run by the operator on the station, to its login window"
as_operator /usr/bin/ortavel >"$work/program.log" 2>&1 &
program_pid=$!
wait_for "$work/program.log" "waiting for the login" "$program_pid" ||
    { cat "$work/program.log"; fail "the program did not reach its login"; }
# The login dialog's title in the station's language.
login_title='"(Ortavel login|Logowanie do programu Ortavel|Anmeldung bei Ortavel)"'
for _ in $(seq 100); do
    xwininfo -root -tree | grep -Eq "$login_title" && break
    sleep 0.1
done
xwininfo -root -tree | grep -Eq "$login_title" || { xwininfo -root -tree; fail "no login window on the display"; }
process=$(program_of "$operator")
[ "$(readlink "/proc/$process/exe")" = /usr/bin/ortavel ] || fail "the program is not the installed one"
if grep -F "$(realpath "$build_dir")" "/proc/$process/maps"; then
    fail "the installed program loaded files of the build tree"
fi
grep -q "connected to \"$data/database/Brimora.fdb\"" "$work/program.log" || fail "the program did not open the station's database"
kill -TERM "$process"
wait "$program_pid" || fail "the program ended with $? on SIGTERM"
program_pid=

step "removing and purging keep the station's data"
(cd "$data" && find . -type f -print0 | sort -z | xargs -0 sha256sum) >"$work/data-before"
apt-get remove -y -qq ortavel >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt-get remove"; }
[ ! -e /usr/bin/ortavel ] || fail "/usr/bin/ortavel is still there after removal"
(cd "$data" && find . -type f -print0 | sort -z | xargs -0 sha256sum) | diff "$work/data-before" - ||
    fail "removing the package changed $data"
dpkg --purge ortavel | tee "$work/purge.log"
grep -q "is kept" "$work/purge.log" || fail "purge did not say the data is kept"
(cd "$data" && find . -type f -print0 | sort -z | xargs -0 sha256sum) | diff "$work/data-before" - ||
    fail "purging the package changed $data"
[ "$(stat -c '%G %a' "$data")" = "ortavel 2770" ] || fail "$data lost its group or mode"
echo "PASSED"
