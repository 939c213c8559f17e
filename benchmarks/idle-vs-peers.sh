#!/usr/bin/env bash
# Idle cost of the clock, next to two other X clocks showing the same fields once a second.
#
# Usage: benchmarks/idle-vs-peers.sh [path/to/horvel]     (default: build/release/horvel)
#
# Starts one private Xvfb (1280x800x24, display number of its own choosing), runs horvel with
# default settings in a throw-away HOME/XDG folder and, in the same home,
#   osd_clock -t -r -f '-adobe-helvetica-bold-i-normal--16-*-*-*-p-*-iso8859-1' \
#             -F '%H:%M:%S %m-%d-%Y %A' -i 1 -d 0 -s 1 -c white
#   xclock -digital -update 1 -strftime '%H:%M:%S %m-%d-%Y %A'
# side by side, lets them settle for 125 s, then measures for 60 s: CPU time (utime + stime from
# /proc/PID/stat, before and after) of each, and horvel's resident memory (VmRSS) after start.
# The settling time is the clock's start-up: in its first minute it lays out the pieces of text
# that the seconds need and keeps them, after which a new second needs no layout. The idle cost
# is what comes after; HORVEL_BENCH_SETTLE=5 measures the start-up minute instead.
# osd_clock's window is cut to its text as horvel's is, so it is the closer peer.
# Prints the figures; exits non-zero only when the harness itself fails, never on the result.
# Needs: Xvfb, osd_clock (osdclock), xclock (x11-apps). Use a release build: a debug build says
# little.
# HORVEL_BENCH_SETTLE and HORVEL_BENCH_WINDOW (seconds) shorten a trial run of the script.
# HORVEL_BENCH_FORMAT gives the clock another time format, for example "hh:mm" (a redraw once a
# minute) to see what the program costs when it only wakes up to format the time.
# HORVEL_BENCH_WM=openbox runs the clocks under openbox (in the throw-away home, so it reads no
# configuration of the user's), as a desktop would; HORVEL_BENCH_SCREEN gives Xvfb another screen
# (default 1280x800x24).
# CPU times in clock ticks (10 ms here) are coarse; the run time from the scheduler is exact.
#
# Figures: benchmarks/README.md ("Idle CPU compared with other clocks").
set -euo pipefail

horvel=${1:-build/release/horvel}
settle=${HORVEL_BENCH_SETTLE:-125}
window=${HORVEL_BENCH_WINDOW:-60}

fail() { echo "idle-vs-peers: $*" >&2; exit 2; }
[[ -x $horvel ]] || fail "no executable at '$horvel' (build the release configuration first)"
wm=${HORVEL_BENCH_WM:-}
screen=${HORVEL_BENCH_SCREEN:-1280x800x24}
[[ -z $wm || $wm == openbox ]] || fail "HORVEL_BENCH_WM: only openbox is known, not '$wm'"
for tool in Xvfb osd_clock xclock getconf $wm ${wm:+xprop}; do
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
Xvfb -displayfd "$displayfd" -screen 0 "$screen" -nolisten tcp -noreset 2>"$root/xvfb.log" &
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

if [[ -n $wm ]]; then
    run_isolated "$wm" >"$root/$wm.log" 2>&1 &
    pids+=($!)
    # The window manager has the screen once it names itself on the root window.
    for _ in $(seq 300); do
        DISPLAY="$display" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' &&
            break
        kill -0 "${pids[1]}" 2>/dev/null || { cat "$root/$wm.log" >&2; fail "$wm ended"; }
        sleep 0.1
    done
fi
first_clock=${#pids[@]}

run_isolated "$horvel" >"$root/horvel.log" 2>&1 &
pids+=($!)
names=(horvel)
run_isolated osd_clock -t -r -f '-adobe-helvetica-bold-i-normal--16-*-*-*-p-*-iso8859-1' \
    -F '%H:%M:%S %m-%d-%Y %A' -i 1 -d 0 -s 1 -c white >"$root/osd_clock.log" 2>&1 &
pids+=($!)
names+=(osd_clock)
run_isolated xclock -digital -update 1 -strftime '%H:%M:%S %m-%d-%Y %A' >"$root/xclock.log" 2>&1 &
pids+=($!)
names+=(xclock)
clocks=("${pids[@]:first_clock}") # after Xvfb and the window manager

sleep "$settle"

ticks_per_second=$(getconf CLK_TCK)
# utime + stime in clock ticks; the command name in field 2 may hold spaces, so cut after ')'.
cpu_ticks() {
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || fail "process $1 ($2) is gone (log: $(cat "$root/$2.log"))"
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

horvel_rss_start=$(rss_kib "${clocks[0]}")
ticks_before=() ns_before=()
for i in "${!clocks[@]}"; do
    ticks_before[i]=$(cpu_ticks "${clocks[i]}" "${names[i]}")
    ns_before[i]=$(cpu_ns "${clocks[i]}")
done
sleep "$window"
ticks_after=() ns_after=()
for i in "${!clocks[@]}"; do
    ticks_after[i]=$(cpu_ticks "${clocks[i]}" "${names[i]}")
    ns_after[i]=$(cpu_ns "${clocks[i]}")
done
horvel_rss_end=$(rss_kib "${clocks[0]}")

ms() { echo $(($1 * 1000 / ticks_per_second)); }
ns_ms() { printf '%d.%d' $(($1 / 1000000)) $(($1 / 100000 % 10)); }
echo "display $display ($screen${wm:+, $wm}), settle ${settle}s, measured over ${window}s (clock tick $((1000 / ticks_per_second)) ms)"
for i in "${!clocks[@]}"; do
    printf '%-10s CPU %6d ms in clock ticks, %s ms run time\n' "${names[i]}" \
        "$(ms $((ticks_after[i] - ticks_before[i])))" "$(ns_ms $((ns_after[i] - ns_before[i])))"
done
printf 'horvel VmRSS %d KiB after start, %d KiB at the end\n' "$horvel_rss_start" "$horvel_rss_end"
