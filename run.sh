#!/usr/bin/env bash
# Installs what is missing, builds, and starts the programming application.
#   ./run.sh                 on a simulated radio, already selected as the serial port
#   ./run.sh --port DEVICE   on a real programming cable (e.g. /dev/ttyUSB0)
#   ./run.sh setradio [--port DEVICE]   the group tool, on a simulated group of five radios
#                            that take turns on the cable (or on a real cable)
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
build=${R4MXT_BUILD_DIR:-$root/build}
bin=$build/bin

port=""
program=ZEB_R4MXT
while [ $# -gt 0 ]; do
  case "$1" in
    setradio) program=ZEB_R4MXT_SetRadio; shift ;;
    --port) port=${2:?--port needs a device, e.g. /dev/ttyUSB0}; shift 2 ;;
    --port=*) port=${1#--port=}; shift ;;
    -h|--help) sed -n '2,6p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "run.sh: unknown argument $1 (try --help)" >&2; exit 2 ;;
  esac
done

"$root/scripts/install-deps.sh"
# Only the programs started here and the files they read; ./test.sh builds the rest.
"$root/scripts/build.sh" --target "$program" r4mxt r4mxt-radiosim r4mxt_resources

# The application's own folder for this run: the shipped files, and the settings it writes.
home=$build/run-home
mkdir -p "$home"
for item in Init language dec.tbl StartE.jpg StartC.jpg; do
  if [ -e "$bin/$item" ]; then cp -rn "$bin/$item" "$home/"; fi
done
export R4MXT_HOME=$home

sim_pid=""
cleanup() { [ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null && wait "$sim_pid" 2>/dev/null; true; }
trap cleanup EXIT

if [ -z "$port" ]; then
  # A simulated radio whose memory lasts from run to run, starting as a radio programmed
  # with the band template.
  memory=$home/radiosim.img
  if [ ! -f "$memory" ]; then
    "$bin/r4mxt" new "$home/radiosim-start.dat"
    "$bin/r4mxt" pack "$home/radiosim-start.dat" "$memory"
  fi
  # The port is a link of a fixed name to the radio's pseudo-terminal: a /dev/pts/N stored as
  # the application's port could belong to another program by the next run.
  link=$build/radiosim-port
  if [ "$program" = ZEB_R4MXT_SetRadio ]; then
    # Five radios, each with a serial number of its own, saved to radiosim.img.1 .. .5; each
    # stays on the cable a second after it was written, then the next comes 3 s later.
    "$bin/r4mxt-radiosim" --image "$memory" --save "$memory" --link "$link" --group 5 \
      --linger 1000 --swap 3000 >"$home/radiosim.out" &
  else
    "$bin/r4mxt-radiosim" --image "$memory" --save "$memory" --link "$link" >"$home/radiosim.out" &
  fi
  sim_pid=$!
  for _ in $(seq 100); do
    [ -s "$home/radiosim.out" ] && break
    sleep 0.1
  done
  [ -s "$home/radiosim.out" ] && [ -e "$link" ] ||
    { echo "run.sh: the simulated radio did not start" >&2; exit 1; }
  port=$link
  echo "Simulated radio on $port ($(head -n 1 "$home/radiosim.out"))"
fi

# Devices the system does not list (the simulated radio's pseudo-terminal) join the port list
# this way; then the chosen port is stored as the application's port.
export R4MXT_EXTRA_PORTS=$port
number=$("$bin/r4mxt" ports | awk -v dev="$port" '$2 == dev { sub(/^COM/, "", $1); print $1; exit }')
if [ -z "$number" ]; then
  echo "run.sh: $port is not a serial port this computer has" >&2
  exit 1
fi
ini=$home/language/mysetup.ini
# The group tool keeps its port in the program folder itself.
[ "$program" = ZEB_R4MXT_SetRadio ] && ini=$home/mysetup.ini
mkdir -p "$(dirname "$ini")"
[ -f "$ini" ] || printf '[language]\n' >"$ini"
awk -v n="$number" '/^comPort=/ { next } { print } /^\[language\]/ { print "comPort=" n }' \
  "$ini" >"$ini.new" && mv "$ini.new" "$ini"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  if [ "$program" = ZEB_R4MXT_SetRadio ]; then
    echo "No display here, so the group tool cannot open. Its production log so far:"
    "$bin/r4mxt" log
    exit 0
  fi
  echo "No display here, so the windows cannot open. What the command-line tool does instead:"
  "$bin/r4mxt" read --port "$port" "$home/from-radio.dat"
  "$bin/r4mxt" show "$home/from-radio.dat"
  exit 0
fi
# The application starts in the user's documents folder, where Save As proposes new files.
documents=${XDG_DOCUMENTS_DIR:-}
if [ -z "$documents" ] && command -v xdg-user-dir >/dev/null 2>&1; then
  documents=$(xdg-user-dir DOCUMENTS 2>/dev/null || true)
fi
if [ -z "$documents" ] || [ ! -d "$documents" ]; then
  documents=$HOME
fi
cd "$documents"
"$bin/$program"
