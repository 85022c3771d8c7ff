# Shared by the clipboard's end-to-end scripts, sourced from the project's
# root: installs what they need (scripts/setup e2e), builds the program,
# starts an Xvfb of its own and ends, by its id, every process started here.
# Gives start_app/stop_app (a fresh calculator; APP_ENV, an array of NAME=VALUE,
# adds to its environment), copy/clip/wait_clip/expect_clip (another program
# on the clipboard, xclip) and pass/fail, counted in $failures.
scripts/setup e2e
# E2E_BIN runs another build of the program as it is, e.g. a sanitizer build.
bin="${E2E_BIN:-build/velmora-quintrel}"
if [[ -z "${E2E_BIN:-}" ]]; then
  if [[ ! -x "$bin" ]]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  fi
  cmake --build build --target velmora-quintrel >/dev/null
fi

scratch="$(mktemp -d)"
pids=() # every process started here, each ended by its own id
cleanup() {
  local pid
  for pid in "${pids[@]}"; do
    kill -CONT "$pid" 2>/dev/null || true
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$scratch"
}
trap cleanup EXIT

failures=0
pass() { echo "ok: $*"; }
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
now_ms() { date +%s%3N; }

exec {display_fd}>"$scratch/display"
Xvfb -displayfd "$display_fd" -screen 0 1280x1024x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
pids+=($!)
exec {display_fd}>&-
for _ in $(seq 100); do [[ -s "$scratch/display" ]] && break; sleep 0.05; done
[[ -s "$scratch/display" ]] || { cat "$scratch/xvfb.log" >&2; echo "FAIL: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$scratch/display")"

APP_ENV=()
app_pid=
start_app() { # NAME LANG: a fresh calculator, its window shown
  local d="$scratch/$1"
  copy '(not taken)'
  mkdir -p "$d/home" "$d/config" "$d/data"
  mkdir -m 700 "$d/runtime"
  # A sanitizer build run through E2E_BIN reports as its options say.
  local sanitizers=() name
  for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS TSAN_OPTIONS; do
    [[ -z "${!name:-}" ]] || sanitizers+=("$name=${!name}")
  done
  env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" LANG="$2" QT_QPA_PLATFORM=xcb HOME="$d/home" "${sanitizers[@]}" "${APP_ENV[@]}" \
    XDG_CONFIG_HOME="$d/config" XDG_DATA_HOME="$d/data" XDG_RUNTIME_DIR="$d/runtime" \
    "$bin" >"$d/out" 2>&1 &
  app_pid=$!
  pids+=("$app_pid")
  timeout 20 xdotool search --sync --pid "$app_pid" >/dev/null 2>&1 || { fail "$1: no window"; return 1; }
  # Its first activation empties the clipboard: copies from here on count.
  wait_clip '' 10 || { fail "$1: the clipboard was not emptied at activation"; return 1; }
}
stop_app() {
  kill "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
}

owner_pid=
copy() { # TEXT: another program takes the clipboard and keeps it until it loses it
  printf '%b' "$1" >"$scratch/copied"
  xclip -selection clipboard -quiet <"$scratch/copied" >/dev/null 2>&1 &
  owner_pid=$!
  pids+=("$owner_pid")
}
clip() { timeout 2 xclip -selection clipboard -o 2>/dev/null | tr -d '\0' || true; }
wait_clip() { # EXPECTED SECONDS: true once the clipboard holds it (trailing line ends aside)
  local expected end
  expected="$(printf '%b' "$1")"
  end=$(($(now_ms) + $2 * 1000))
  while (($(now_ms) < end)); do
    [[ "$(clip)" == "$expected" ]] && return 0
    sleep 0.02
  done
  return 1
}
expect_clip() { # WHAT EXPECTED
  if wait_clip "$2" 3; then pass "$1"; else fail "$1: the clipboard holds '$(clip)', not '$2'"; fi
}
