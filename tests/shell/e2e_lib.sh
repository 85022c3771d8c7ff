# Shared by the end-to-end scripts: the real program on its own Xvfb, no window
# manager, a throwaway home, keys typed with xdotool. Source it from a script
# run at the repository's root; it sets app, scratch, tapes and DISPLAY.
#
#   e2e_begin [APP]     APP defaults to build/velmora-quintrel

wait_s=10 # for a window to show or a process to end
pids=()
xvfb_pid=""
scratch=""
cleanup_hooks=() # run first at exit, e.g. an unmount

e2e_cleanup() {
  local hook pid
  for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
  for hook in "${cleanup_hooks[@]}"; do eval "$hook" || true; done
  if [[ -n "$xvfb_pid" ]]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  [[ -z "$scratch" ]] || rm -rf "$scratch"
}

failures=0
pass() { echo "ok: $*"; }
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

e2e_begin() {
  app="${1:-build/velmora-quintrel}"
  scripts/setup test # Xvfb, xauth and xdotool come with the test tools
  if [[ "$app" == build/velmora-quintrel && ! -x "$app" ]]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build --target velmora-quintrel >/dev/null
  fi
  [[ -x "$app" ]] || { echo "e2e: $app is not an executable" >&2; exit 1; }
  [[ "$app" == /* ]] || app="$PWD/$app"

  scratch="$(mktemp -d)"
  trap e2e_cleanup EXIT

  # A display nobody uses. Another script may pick the same one at the same
  # moment: then one Xvfb ends at once, and its script tries the next.
  local display="" n i
  for n in $(seq 120 160); do
    [[ ! -e /tmp/.X11-unix/X$n && ! -e /tmp/.X$n-lock ]] || continue
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for ((i = 0; i < 100; i++)); do
      kill -0 "$xvfb_pid" 2>/dev/null || break
      [[ -S /tmp/.X11-unix/X$n ]] && { sleep 0.1; break; }
      sleep 0.05
    done
    if kill -0 "$xvfb_pid" 2>/dev/null && [[ -S /tmp/.X11-unix/X$n ]]; then display=":$n"; break; fi
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
  done
  [[ -n "$display" ]] || { echo "e2e: no display could be started" >&2; cat "$scratch/xvfb.log" >&2; exit 1; }
  export DISPLAY="$display"

  # An empty home of its own.
  mkdir -p "$scratch/home" "$scratch/config" "$scratch/data"
  mkdir -m 700 "$scratch/runtime"
  export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data"
  export XDG_RUNTIME_DIR="$scratch/runtime" QT_QPA_PLATFORM=xcb LANG=en_US.UTF-8 LC_ALL=
  unset VQ_QUIT_WHEN_SHOWN
  export VQ_BOX_LOG="$scratch/boxes.log"
  tapes="$XDG_DATA_HOME/VQ"
}

# The program's first window, or nothing once PID has ended or WAIT seconds passed.
window_of() { # PID [WAIT]
  local i w
  for ((i = 0; i < ${2:-$wait_s} * 50; i++)); do
    w="$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n 1 || true)"
    [[ -n "$w" ]] && { echo "$w"; return 0; }
    kill -0 "$1" 2>/dev/null || return 1
    sleep 0.02
  done
  return 1
}

started_pid=""
started_window=""
launch() { # starts the program in the background; sets started_pid
  "$app" >>"$scratch/app.log" 2>&1 &
  started_pid=$!
  pids+=("$started_pid")
}
start() { # starts the program and waits for its window; sets started_pid and started_window
  launch
  started_window="$(window_of "$started_pid" || true)"
  [[ -n "$started_window" ]] || { echo "e2e: no window from $app" >&2; cat "$scratch/app.log" >&2; exit 1; }
  xdotool windowfocus --sync "$started_window"
  sleep "${settle_s:-0.3}" # the first activation clears the clipboard and takes the keyboard
}
keys() { # WINDOW KEYS...: xdotool key names, typed into the window
  local window="$1"
  shift
  xdotool windowfocus --sync "$window"
  xdotool key --delay "${key_delay_ms:-40}" "$@"
}
ends_within() { # PID SECONDS: true when the process ends in time
  local i
  for ((i = 0; i < $2 * 20; i++)); do
    kill -0 "$1" 2>/dev/null || { wait "$1" 2>/dev/null || true; return 0; }
    sleep 0.05
  done
  return 1
}
close() { # PID WINDOW [strict]: Escape; a box shown at close (the about box) is answered No unless strict
  keys "$2" Escape
  if ends_within "$1" 3; then return 0; fi
  if [[ "${3:-}" == strict ]]; then return 1; fi
  # Without a window manager nobody gives the box the keyboard: each window
  # the program shows gets it in turn.
  local w
  for w in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null || true); do
    xdotool windowfocus --sync "$w" key Escape 2>/dev/null || true
  done
  ends_within "$1" "$wait_s"
}
box_of() { # PID MAIN_WINDOW [WAIT]: a window of PID other than MAIN_WINDOW on screen, or nothing
  local i w
  for ((i = 0; i < ${3:-$wait_s} * 50; i++)); do
    for w in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null || true); do
      [[ "$w" == "$2" ]] || { echo "$w"; return 0; }
    done
    kill -0 "$1" 2>/dev/null || return 1
    sleep 0.02
  done
  return 1
}
on_screen() { # PID WINDOW: true while the window of PID is mapped
  xdotool search --onlyvisible --pid "$1" 2>/dev/null | grep -qx "$2"
}
gone() { # PID WINDOW: true once the window has left the screen, within WAIT seconds
  local i
  for ((i = 0; i < wait_s * 50; i++)); do
    on_screen "$1" "$2" || return 0
    sleep 0.02
  done
  return 1
}
box_text() { # the last box's title and text, "|" between its lines, as the program logs them (VQ_BOX_LOG)
  tail -n 1 "$scratch/boxes.log" 2>/dev/null || true
}
answer() { # PID WINDOW KEY: a key in a box, and its window gone
  xdotool windowfocus --sync "$2" key "$3"
  gone "$1" "$2"
}
field() { # FILE N: field N of the record, its CR LF pairs as "|"
  python3 - "$1" "$2" <<'PY'
import sys
data = open(sys.argv[1], 'rb').read().decode('cp1252', 'replace')
fields, i = [], 0
while len(fields) < 7:
    open_ = data.find('"', i)
    if open_ < 0: break
    close = data.find('"', open_ + 1)
    fields.append(data[open_ + 1:close if close >= 0 else len(data)])
    i = close + 1 if close >= 0 else len(data)
n = int(sys.argv[2])
print(fields[n - 1].replace('\r\n', '|') if n <= len(fields) else '')
PY
}
e2e_end() { # the exit status of the script
  if ((failures)); then
    echo "e2e: $failures check(s) failed" >&2
    sed 's/^/  app: /' "$scratch/app.log" >&2 || true
    exit 1
  fi
  echo "e2e: all checks passed"
}
