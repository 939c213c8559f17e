#!/usr/bin/env bash
# Idle cost of the clock, next to xclock showing the same fields once a second.
#
# Usage: benchmarks/idle-vs-xclock.sh [path/to/horvel]     (default: build/release/horvel)
#
# Starts one private Xvfb (1280x800x24, display number of its own choosing), runs horvel with
# default settings in a throw-away HOME/XDG folder and
#   xclock -digital -update 1 -strftime '%H:%M:%S %m-%d-%Y %A'
# side by side, lets both settle for 5 s, then measures for 60 s: CPU time (utime + stime from
# /proc/PID/stat, before and after) of each, and horvel's resident memory (VmRSS) after start.
# Prints the figures; exits non-zero only when the harness itself fails, never on the result.
# Needs: Xvfb, xclock (x11-apps). Use a release build: a debug build says little.
# HORVEL_BENCH_SETTLE and HORVEL_BENCH_WINDOW (seconds) shorten a trial run of the script.
# HORVEL_BENCH_FORMAT gives the clock another time format, for example "hh:mm" (a redraw once a
# minute) to see what the program costs when it only wakes up to format the time.
# CPU times in clock ticks (10 ms here) are coarse; the run time from the scheduler is exact.
#
# Figures (Debian 12 VM, Qt 6.4.2, release build, default settings; they vary by machine and load):
#   horvel  run time 34-42 ms over 60 s    VmRSS 35 312-35 376 KiB after start
#   xclock  run time 11.5-12.2 ms over 60 s
set -euo pipefail

horvel=${1:-build/release/horvel}
settle=${HORVEL_BENCH_SETTLE:-5}
window=${HORVEL_BENCH_WINDOW:-60}

fail() { echo "idle-vs-xclock: $*" >&2; exit 2; }
[[ -x $horvel ]] || fail "no executable at '$horvel' (build the release configuration first)"
for tool in Xvfb xclock getconf; do
    command -v "$tool" >/dev/null || fail "'$tool' is not installed"
done

root=$(mktemp -d "${TMPDIR:-/tmp}/horvel-bench.XXXXXX")
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$root"
}
trap cleanup EXIT

mkdir -p "$root"/{home,config,data,cache,runtime,program}
chmod 700 "$root/runtime"
if [[ -n ${HORVEL_BENCH_FORMAT:-} ]]; then
    mkdir -p "$root/config/VelmontDev"
    printf '[Options]\nTimeandDateFormat=%s\n' "$HORVEL_BENCH_FORMAT" >"$root/config/VelmontDev/Timer.conf"
fi

# Xvfb writes the display number it picked to this descriptor once it accepts connections.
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

# Nothing here touches the real session: own display, own home, no session bus. Run in the
# background, the subshell becomes the program itself, so $! is the program's PID.
run_isolated() {
    exec env -u XAUTHORITY -u WAYLAND_DISPLAY \
        DISPLAY="$display" HOME="$root/home" XDG_CONFIG_HOME="$root/config" \
        XDG_DATA_HOME="$root/data" XDG_CACHE_HOME="$root/cache" XDG_RUNTIME_DIR="$root/runtime" \
        XDG_CONFIG_DIRS="$root/config" DBUS_SESSION_BUS_ADDRESS="unix:path=$root/no-bus" \
        HORVEL_PROGRAM_DIR="$root/program" QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy \
        "$@"
}

run_isolated "$horvel" >"$root/horvel.log" 2>&1 &
horvel_pid=$!
pids+=("$horvel_pid")
run_isolated xclock -digital -update 1 -strftime '%H:%M:%S %m-%d-%Y %A' >"$root/xclock.log" 2>&1 &
xclock_pid=$!
pids+=("$xclock_pid")

sleep "$settle"

ticks_per_second=$(getconf CLK_TCK)
# utime + stime in clock ticks; the command name in field 2 may hold spaces, so cut after ')'.
cpu_ticks() {
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || fail "process $1 ($2) is gone"
    stat=${stat##*) }
    read -r -a fields <<<"$stat"
    # fields[0] is field 3 (state): utime and stime are fields 14 and 15.
    echo $((fields[11] + fields[12]))
}
# Run time in nanoseconds, summed over the process's threads: the scheduler's own account, much
# finer than the clock ticks above.
cpu_ns() {
    local total=0 task run _
    for task in /proc/"$1"/task/*/schedstat; do
        read -r run _ <"$task" 2>/dev/null || continue
        total=$((total + run))
    done
    echo "$total"
}
rss_kib() {
    awk '/^VmRSS:/ { print $2 }' "/proc/$1/status" 2>/dev/null || fail "process $1 is gone"
}

horvel_rss_start=$(rss_kib "$horvel_pid")
horvel_before=$(cpu_ticks "$horvel_pid" horvel)
xclock_before=$(cpu_ticks "$xclock_pid" xclock)
horvel_ns_before=$(cpu_ns "$horvel_pid")
xclock_ns_before=$(cpu_ns "$xclock_pid")
sleep "$window"
horvel_after=$(cpu_ticks "$horvel_pid" horvel)
xclock_after=$(cpu_ticks "$xclock_pid" xclock)
horvel_ns_after=$(cpu_ns "$horvel_pid")
xclock_ns_after=$(cpu_ns "$xclock_pid")
horvel_rss_end=$(rss_kib "$horvel_pid")

ms() { echo $(($1 * 1000 / ticks_per_second)); }
echo "display $display, settle ${settle}s, measured over ${window}s (clock tick $((1000 / ticks_per_second)) ms)"
ns_ms() { printf '%d.%d' $(($1 / 1000000)) $(($1 / 100000 % 10)); }
printf '%-8s CPU %6d ms in clock ticks, %s ms run time\n' horvel \
    "$(ms $((horvel_after - horvel_before)))" "$(ns_ms $((horvel_ns_after - horvel_ns_before)))"
printf '%-8s CPU %6d ms in clock ticks, %s ms run time\n' xclock \
    "$(ms $((xclock_after - xclock_before)))" "$(ns_ms $((xclock_ns_after - xclock_ns_before)))"
printf 'horvel VmRSS %d KiB after start, %d KiB at the end\n' "$horvel_rss_start" "$horvel_rss_end"
