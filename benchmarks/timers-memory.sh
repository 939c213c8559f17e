#!/usr/bin/env bash
# Memory of the clock with a long list of running stopwatches, its timers window shown.
#
# Usage: benchmarks/timers-memory.sh [path/to/horvel]     (default: build/release/horvel)
#
# Starts one private Xvfb (1280x800x24) and, in a throw-away HOME/XDG folder and program folder,
# writes a timers.ini of HORVEL_BENCH_LINES (default 100000) running stopwatch lines started a
# minute ago and settings with the timers window shown (TimerVisible=1), then runs horvel and
# reports:
#   - how long the start took, until the "Timers" window is mapped, in wall and CPU time (on a
#     busy machine the CPU time is the steadier figure);
#   - VmRSS and VmHWM after HORVEL_BENCH_WAIT seconds (default 30), and the CPU time those
#     seconds took (each second's tick shows every line's new time);
#   - whether the face still changes every second: the clock window's picture is read every
#     0.1 s for HORVEL_BENCH_WATCH seconds (default 10), and the longest time without a change is
#     printed (a face that shows seconds changes about once a second);
#   - how long the program takes to end after SIGTERM (it is killed after 20 s).
# Prints the figures; exits non-zero only when the harness itself fails, never on the result.
# Needs: Xvfb, xdotool, ImageMagick's import. Use a release build.
#
# Figures: benchmarks/README.md ("Memory with 100,000 timers").
set -euo pipefail

horvel=${1:-build/release/horvel}
lines=${HORVEL_BENCH_LINES:-100000}
wait_s=${HORVEL_BENCH_WAIT:-30}
watch_s=${HORVEL_BENCH_WATCH:-10}

fail() { echo "timers-memory: $*" >&2; exit 2; }
[[ -x $horvel ]] || fail "no executable at '$horvel' (build the release configuration first)"
for tool in Xvfb xdotool import md5sum getconf; do
    command -v "$tool" >/dev/null || fail "'$tool' is not installed"
done

root=$(mktemp -d "${TMPDIR:-/tmp}/horvel-bench.XXXXXX")
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$root"
}
trap cleanup EXIT

mkdir -p "$root"/{home,config/VelmontDev,data,cache,runtime,program}
chmod 700 "$root/runtime"
printf '[Options]\nTimerVisible=1\n' >"$root/config/VelmontDev/Timer.conf"

# The start moment as the file keeps it: local days since 1899-12-30, a minute ago.
started=$(awk -v t="$(($(date +%s) - 60))" -v off="$(date +%z)" 'BEGIN {
    sign = substr(off, 1, 1) == "-" ? -1 : 1
    secs = sign * (substr(off, 2, 2) * 3600 + substr(off, 4, 2) * 60)
    printf "%.10f", (t + secs) / 86400 + 25569 }')
awk -v n="$lines" -v s="$started" 'BEGIN {
    for (i = 1; i <= n; i++) printf "1 1 0 0 %s Stopwatch %d\r\n", s, i }' >"$root/program/timers.ini"

exec {displayfd}>"$root/display"
Xvfb -displayfd "$displayfd" -screen 0 1280x800x24 -nolisten tcp -noreset 2>"$root/xvfb.log" &
pids+=($!)
exec {displayfd}>&-
for _ in $(seq 300); do
    [[ -s $root/display ]] && break
    kill -0 "${pids[0]}" 2>/dev/null || { cat "$root/xvfb.log" >&2; fail "Xvfb ended"; }
    sleep 0.1
done
[[ -s $root/display ]] || fail "Xvfb gave no display number"
display=":$(head -n1 "$root/display")"
export DISPLAY=$display

run_isolated() {
    exec env -u XAUTHORITY -u WAYLAND_DISPLAY \
        HOME="$root/home" XDG_CONFIG_HOME="$root/config" \
        XDG_DATA_HOME="$root/data" XDG_CACHE_HOME="$root/cache" XDG_RUNTIME_DIR="$root/runtime" \
        XDG_CONFIG_DIRS="$root/config" DBUS_SESSION_BUS_ADDRESS="unix:path=$root/no-bus" \
        HORVEL_PROGRAM_DIR="$root/program" QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy \
        "$@"
}

begin=$(date +%s%N)
run_isolated "$horvel" >"$root/horvel.log" 2>&1 &
pid=$!
pids+=("$pid")

# A shown window of the program by its title (Qt adds the program's name to a dialog's title).
visible_window() {
    local id title
    for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true); do
        title=$(xdotool getwindowname "$id" 2>/dev/null || true)
        if [[ $title == "$1" || $title == "$1 — Horvel" ]]; then
            echo "$id"
            return
        fi
    done
}
timers_window=
for _ in $(seq 1200); do
    timers_window=$(visible_window Timers)
    [[ -n $timers_window ]] && break
    kill -0 "$pid" 2>/dev/null || fail "horvel ended: $(cat "$root/horvel.log")"
    sleep 0.05
done
[[ -n $timers_window ]] || fail "no Timers window within 60 s"
shown=$(date +%s%N)
# CPU time so far in milliseconds: utime + stime in clock ticks; the command name in field 2 may
# hold spaces, so cut after ')'.
cpu_ms() {
    local stat fields
    stat=$(cat "/proc/$pid/stat")
    read -r -a fields <<<"${stat##*) }"
    echo $(((fields[11] + fields[12]) * 1000 / $(getconf CLK_TCK)))
}
start_cpu_ms=$(cpu_ms)
clock_window=$(visible_window Horvel)
[[ -n $clock_window ]] || fail "no clock window"

sleep "$wait_s"
running_cpu_ms=$(($(cpu_ms) - start_cpu_ms))
status() { awk -v k="$1:" '$1 == k { print $2 }' "/proc/$pid/status"; }
rss=$(status VmRSS)
hwm=$(status VmHWM)

# The clock's picture, sampled; the times of its changes in milliseconds.
last= previous_change= longest=0 changes=0
end=$(($(date +%s%N) + watch_s * 1000000000))
while (($(date +%s%N) < end)); do
    sum=$(import -silent -window "$clock_window" rgb:- 2>/dev/null | md5sum)
    now=$(($(date +%s%N) / 1000000))
    if [[ $sum != "$last" ]]; then
        if [[ -n $last ]]; then
            changes=$((changes + 1))
            [[ -n $previous_change ]] && ((now - previous_change > longest)) &&
                longest=$((now - previous_change))
            previous_change=$now
        fi
        last=$sum
    fi
    sleep 0.1
done

term=$(date +%s%N)
kill -TERM "$pid"
exited=no
for _ in $(seq 200); do
    kill -0 "$pid" 2>/dev/null || { exited=yes; break; }
    sleep 0.1
done
ended=$(date +%s%N)
[[ $exited == yes ]] || kill -KILL "$pid" 2>/dev/null || true

ms() { echo $((($2 - $1) / 1000000)); }
echo "display $display, $lines running stopwatch lines ($(stat -c %s "$root/program/timers.ini") bytes)"
echo "start until the Timers window is shown: $(ms "$begin" "$shown") ms, $start_cpu_ms ms of CPU"
echo "the ${wait_s} s after: $running_cpu_ms ms of CPU ($((running_cpu_ms / wait_s)) ms a second)"
echo "after ${wait_s} s: VmRSS $((rss / 1024)) MiB ($rss KiB), VmHWM $((hwm / 1024)) MiB ($hwm KiB)"
echo "face: $changes changes in ${watch_s} s, longest time without one ${longest} ms"
if [[ $exited == yes ]]; then
    echo "SIGTERM: ended after $(ms "$term" "$ended") ms"
else
    echo "SIGTERM: still running after 20 s, killed"
fi
