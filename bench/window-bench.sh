#!/bin/bash
# The window benchmark: frame times of real windows under Xvfb against the floor, a bare SDL2
# program that only clears and copies one full-window texture a frame, measured in the same run.
#
#   bench/window-bench.sh [--build DIR] [--frames N] [--screens "home list ..."] [--windows "WxH ..."]
#                         [--startup-runs N]
#
# Screens: home (the home screen), list (the game list scrolled down), pinball, tank, foodie.
# Each runs for a fixed number of frames with vsync off, a fixed 1/60 s of game time a frame
# (`--frames`). Start-up is the wall time from launching a program to its first frame: the game
# to its first home frame with ads off, against the floor's first frame (medians of a few runs).
# Build in Release for numbers that mean something. The last lines, one per screen, read
#   <screen> <window> median_ms=<m> ratio=<r> vertices=<v>
# It starts its own Xvfb and exits 77 when there is none (scripts/deps.sh installs it).
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD="$ROOT/build"
FRAMES=300
SCREENS="home list pinball tank foodie"
WINDOWS="1080x1920 1920x1080"
STARTUP_RUNS=5

usage() { sed -n '4,5p' "$0" | sed 's/^# *//' >&2; exit 1; }
while [ $# -gt 0 ]; do
  [ $# -ge 2 ] || usage
  case "$1" in
    --build) BUILD=$2 ;;
    --frames) FRAMES=$2 ;;
    --screens) SCREENS=$2 ;;
    --windows) WINDOWS=$2 ;;
    --startup-runs) STARTUP_RUNS=$2 ;;
    *) usage ;;
  esac
  shift 2
done
[[ "$FRAMES" =~ ^[1-9][0-9]*$ && "$STARTUP_RUNS" =~ ^[0-9]+$ ]] || usage

GAME="$BUILD/duelparty"
FLOOR="$BUILD/dp_floor"
for exe in "$GAME" "$FLOOR"; do
  [ -x "$exe" ] || { echo "no $exe: build the duelparty and dp_floor targets first" >&2; exit 1; }
done
command -v Xvfb >/dev/null || { echo "no Xvfb: run scripts/deps.sh" >&2; exit 77; }

SCRATCH=$(mktemp -d "${TMPDIR:-/tmp}/window-bench.XXXXXX")
XVFB_PID=""
cleanup() {
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
  rm -rf "$SCRATCH"
}
trap cleanup EXIT

# Our own X server, large enough for either window, on the first free display it finds.
exec 3>"$SCRATCH/display"
Xvfb -displayfd 3 -screen 0 2048x2048x24 -nolisten tcp >"$SCRATCH/xvfb.log" 2>&1 &
XVFB_PID=$!
for _ in $(seq 100); do [ -s "$SCRATCH/display" ] && break; sleep 0.05; done
exec 3>&-
[ -s "$SCRATCH/display" ] || { echo "Xvfb did not start:" >&2; cat "$SCRATCH/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$SCRATCH/display")"
export SDL_AUDIODRIVER=dummy  # the same silent sound device on every machine

# The list scrolled: a few wheel notches over it, then it rests.
cat >"$SCRATCH/list.txt" <<'EOF'
0.3 wheel 562 1100 -6
+0.2 wheel 562 1100 -6
+0.2 wheel 562 1100 -6
EOF

# What a screen runs, how many frames it needs before it shows what is measured, and the trace
# text that marks that moment (measuring starts with the frame after it).
screen_args() {
  case "$1" in
    home) ;;
    list) echo "--input $SCRATCH/list.txt" ;;
    pinball) echo "--game PinballGame --vs human --monkey 1" ;;
    tank) echo "--game TankGame --vs human --monkey 1" ;;
    foodie) echo "--game FoodieGame --vs human --monkey 1" ;;
    *) echo "unknown screen $1" >&2; exit 1 ;;
  esac
}
warmup_frames() { case "$1" in home) echo 5 ;; list) echo 90 ;; *) echo 170 ;; esac; }
marker() {
  case "$1" in
    home) echo '"name":"GameScene"' ;;
    list) echo '"ev":"frame_stats","f":89,' ;;
    *) echo '"ev":"play_start"' ;;
  esac
}

# A fresh store for every run: first start, ads off.
fresh_prefs() {
  rm -rf "$SCRATCH/prefs"
  mkdir -p "$SCRATCH/prefs"
  echo '{"Game_AdsEnabled": 0}' >"$SCRATCH/prefs/prefs.json"
  echo "$SCRATCH/prefs/prefs.json"
}

field() { sed -n "s/.* $1=\([^ ]*\).*/\1/p" <<<"$2"; }

# Runs the floor and prints its frame-stats line (empty when it printed none).
run_floor() {
  "$FLOOR" "$@" 2>"$SCRATCH/err" >/dev/null || true
  grep '^frame-stats ' "$SCRATCH/err" | tail -n1 || true
}

run_game() {  # window frames screen-args...; the trace lands in $SCRATCH/trace.jsonl
  local window=$1 frames=$2
  shift 2
  rm -f "$SCRATCH/trace.jsonl"
  # shellcheck disable=SC2068
  "$GAME" --window "$window" --frames "$frames" --frame-stats --no-ads --prefs "$(fresh_prefs)" --data "$ROOT/data" \
    --trace "$SCRATCH/trace.jsonl" $@ 2>"$SCRATCH/err" >/dev/null || true
}

# The frame_stats lines after the first line holding the marker: "total_ms vertices calls unix_ms" each.
frames_after() {
  awk -v mark="$1" '
    function num(key) {
      if (!match($0, "\"" key "\":[-0-9.e+]+")) return 0
      return substr($0, RSTART + length(key) + 3, RLENGTH - length(key) - 3) + 0
    }
    started && index($0, "\"ev\":\"frame_stats\"") {
      printf "%.4f %d %d %.3f\n", num("update_ms") + num("draw_list_ms") + num("render_ms") + num("present_ms"),
        num("vertices"), num("draw_calls"), num("unix_ms")
    }
    !started && index($0, mark) { started = 1 }' "$SCRATCH/trace.jsonl" 2>/dev/null
}

# The value of a column below which the share of the rows lie (nearest rank).
rank() {  # column share < rows
  cut -d' ' -f"$1" | sort -g | awk -v share="$2" '{ v[NR] = $1 } END { if (NR) print v[int(share * (NR - 1) + 0.5) + 1] }'
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }

# Milliseconds from launch to the first frame: the game's first frame of the home screen (the
# frame after it was loaded, once its pieces have started), the floor's first frame. Medians.
startup_ms() {  # game|floor window
  local times=() start done_ms
  for _ in $(seq "$STARTUP_RUNS"); do
    start=$EPOCHREALTIME
    if [ "$1" = game ]; then
      run_game "$2" 8
      done_ms=$(frames_after "$(marker home)" | head -n1 | cut -d' ' -f4)
    else
      done_ms=$(field first_frame_unix_ms "$(run_floor --window "$2" --frames 1)")
    fi
    [ -n "$done_ms" ] && times+=("$(awk -v s="$start" -v f="$done_ms" 'BEGIN { printf "%.1f", f - s * 1000 }')")
  done
  [ ${#times[@]} -gt 0 ] || { echo nan; return; }
  printf '%s\n' "${times[@]}" | rank 1 0.5
}

printf '%-8s %-10s %7s %10s %8s %7s %10s %6s\n' screen window frames median_ms p95_ms ratio vertices calls
results=()
for window in $WINDOWS; do
  floor=$(run_floor --window "$window" --frames "$FRAMES")
  [ -n "$floor" ] || { echo "the floor did not run at $window:" >&2; cat "$SCRATCH/err" >&2; exit 1; }
  floor_ms=$(field median_ms "$floor")
  printf '%-8s %-10s %7s %10s %8s %7s %10s %6s\n' floor "$window" "$(field frames "$floor")" "$floor_ms" \
    "$(field p95_ms "$floor")" 1.00 "$(field vertices "$floor")" "$(field draw_calls "$floor")"
  for screen in $SCREENS; do
    run_game "$window" $((FRAMES + $(warmup_frames "$screen"))) $(screen_args "$screen")
    frames_after "$(marker "$screen")" >"$SCRATCH/frames"
    if [ ! -s "$SCRATCH/frames" ]; then
      echo "$screen did not run at $window:" >&2
      cat "$SCRATCH/err" >&2
      exit 1
    fi
    ms=$(rank 1 0.5 <"$SCRATCH/frames")
    vertices=$(rank 2 0.5 <"$SCRATCH/frames")
    r=$(ratio "$ms" "$floor_ms")
    printf '%-8s %-10s %7s %10.2f %8.2f %7s %10s %6s\n' "$screen" "$window" "$(wc -l <"$SCRATCH/frames")" "$ms" \
      "$(rank 1 0.95 <"$SCRATCH/frames")" "$r" "$vertices" "$(rank 3 0.5 <"$SCRATCH/frames")"
    results+=("$screen $window median_ms=$(printf '%.2f' "$ms") ratio=$r vertices=$vertices")
  done
done

if [ "$STARTUP_RUNS" -gt 0 ]; then
  first=${WINDOWS%% *}
  game_start=$(startup_ms game "$first")
  floor_start=$(startup_ms floor "$first")
  echo "startup $first home_ms=$game_start floor_ms=$floor_start ratio=$(ratio "$game_start" "$floor_start")"
fi
printf '%s\n' "${results[@]}"
