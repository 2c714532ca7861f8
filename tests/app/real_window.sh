#!/bin/sh
# real_window.sh KELVADO: plays the real program with real clicks, on the display it is given.
# OpenAL Soft writes the mix to a file in place of a sound card.
set -eu
kelvado=$(realpath "$1")
work=$(mktemp -d)
app=
trap '[ -z "$app" ] || kill "$app" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work"

fail() {
  echo "FAILED: $1"
  cat errors
  exit 1
}

# eventually WHAT COMMAND...: patient, so that a slow machine only makes it slower.
eventually() {
  what=$1
  shift
  for _ in $(seq 300); do
    if "$@"; then return; fi
    sleep 0.1
  done
  fail "$what"
}

# In the canvas's units.
click() {
  xdotool mousemove --window "$window" $(($1 * WIDTH / 900)) $(($2 * WIDTH / 900)) click 1
}
picture() { xwd -silent -id "$window" | cksum; }
shows() { [ "$(picture)" = "$1" ]; }
differs() { ! shows "$1"; }

# The peak, in thousandths, of the tenth of a second that began $1 tenths ago.
peak() {
  tail -c $(($1 * 38400)) mix.wav | head -c 38400 |
    sox -V1 -t f32 -r 48000 -c 2 - -n stat 2>&1 | awk '/^Maximum amp/ { print int($3 * 1000) }'
}
silent() { [ "$(peak 1)" -eq 0 ] && [ "$(peak 10)" -eq 0 ]; }
# Longer than a click lasts.
sounding() { [ "$(peak 1)" -gt 5 ] && [ "$(peak 8)" -gt 5 ]; }
# Longer than the fanfare lasts.
calling() { for ago in 1 8 16 24; do [ "$(peak $ago)" -gt 30 ] || return 1; done; }

if env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$work" "$kelvado" 2>errors; then
  fail "it ran without a display"
fi
grep -q "no display" errors || fail "it did not say that there is no display"

printf '[general]\nchannels = stereo\nsample-type = float32\n[wave]\nfile = %s\n' \
  "$work/mix.wav" >alsoft.conf
trap '' XFSZ # Too large a file is then a failed write, and not the program's end.
XDG_CONFIG_HOME=$work ALSOFT_DRIVERS=wave \
  "$kelvado" --debug-log --banner-ad-unit ' ' >log 2>errors &
app=$!
eventually "the menu never ran" test -s log
window=$(xdotool search --name '^Kelvado$')
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$X" -ge 0 ] && [ "$Y" -ge 0 ] || fail "the window does not fit the screen"
eventually "the menu is not silent" silent
menu=$(picture)

xrefresh -solid red
eventually "the picture was not repainted after being covered" shows "$menu"
xdotool windowunmap --sync "$window" windowmap --sync "$window" windowfocus "$window"
eventually "the picture was not repainted after being hidden" shows "$menu"

click 120 240
eventually "the belt's idle loop never started" sounding
differs "$menu" || fail "the picture did not change"
click 658 32 # Hum off.
eventually "the idle loop did not stop" silent

click 258 178 # The left slot,
click 70 105  # Magnum,
click 290 356 # the solo lever.
eventually "the call never came" calling
eventually "the call never ended" silent

click 258 178 # Set it.
eventually "the standby loop never started" sounding
sleep 4
eventually "the standby loop did not loop" sounding

# A write that fails loses the device. The one opened in its place begins a new file.
size=$(wc -c <mix.wav)
rm mix.wav
prlimit --pid "$app" --fsize="$size":
eventually "the lost sound device was not opened again" test -s mix.wav
prlimit --pid "$app" --fsize=unlimited:
sleep 2 # Past the file's header, which would pass for a sound.
eventually "the standby loop did not come back" sounding

click 108 208 # Eject it.
eventually "the standby loop did not stop" silent

xdotool key Escape
eventually "the back key did not bring the menu back" shows "$menu"
xdotool key Escape
wait "$app" || fail "it did not quit cleanly"
app=
grep -q "sound device is lost" errors || fail "it did not say that the sound device was lost"
[ "$(wc -l <errors)" -eq 1 ] || fail "it complained of more"
