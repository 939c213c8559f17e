#!/usr/bin/env bash
# Accuracy of the SNTP client next to ntpdate, both asking one chronyd on 127.0.0.1.
#
# Usage: benchmarks/sntp-accuracy.sh [path/to/bench_sntp]   (default: build-bench/benchmarks/bench_sntp)
#
# Runs in a network namespace of its own with nothing but loopback, so that no request leaves the
# machine and the server may take port 123. chronyd serves this machine's clock there (-x: it
# never touches the clock) from a temporary folder. Once it answers, one bench_sntp asks it 100
# times in a row, 20 fresh bench_sntp processes ask it once each (the first request of a process
# is what the clock sees: it asks now and then, with cold caches) and `ntpdate -q 127.0.0.1`
# (ntpsec's, a front to ntpdig; one request per process too) runs 20 times. The server's clock is
# the client's, so the true offset is 0 and every figure is an error. Prints the median and the
# largest absolute error of each in µs. Exits non-zero only when the harness itself fails.
# Needs: root (for the namespace and for chronyd), unshare, ip, chronyd (chrony), ntpdate
# (ntpsec-ntpdate). HORVEL_BENCH_REQUESTS, HORVEL_BENCH_FIRST and HORVEL_BENCH_NTPDATE change the
# three counts.
set -euo pipefail

bench=${1:-build-bench/benchmarks/bench_sntp}
requests=${HORVEL_BENCH_REQUESTS:-100}
first_runs=${HORVEL_BENCH_FIRST:-20}
ntpdate_runs=${HORVEL_BENCH_NTPDATE:-20}

fail() { echo "sntp-accuracy: $*" >&2; exit 2; }
[[ -x $bench ]] || fail "no executable at '$bench' (build the bench_sntp target first)"
for tool in unshare ip chronyd ntpdate; do
    command -v "$tool" >/dev/null || fail "'$tool' is not installed"
done

# Once inside the namespace the script runs itself again, marked by this variable.
if [[ -z ${HORVEL_SNTP_NAMESPACE:-} ]]; then
    unshare --net true 2>/dev/null ||
        fail "cannot make a network namespace (unshare --net needs root or CAP_SYS_ADMIN)"
    exec env HORVEL_SNTP_NAMESPACE=1 unshare --net -- "$0" "$(realpath "$bench")"
fi

ip link set lo up || fail "cannot bring up loopback in the namespace"

root=$(mktemp -d "${TMPDIR:-/tmp}/horvel-sntp.XXXXXX")
chronyd_pid=
cleanup() {
    if [[ -n $chronyd_pid ]]; then
        kill "$chronyd_pid" 2>/dev/null || true
        wait "$chronyd_pid" 2>/dev/null || true
    fi
    rm -rf "$root"
}
trap cleanup EXIT

cat >"$root/chrony.conf" <<EOF
port 123
bindaddress 127.0.0.1
allow 127.0.0.1
local stratum 8
cmdport 0
pidfile $root/chronyd.pid
driftfile $root/chrony.drift
EOF
chronyd -x -d -u root -f "$root/chrony.conf" >"$root/chronyd.log" 2>&1 &
chronyd_pid=$!

# The local reference may take a moment before it is served: ask until an answer comes. ntpdate
# asks from a port of its own; the client as root also binds port 123 (on every address), and
# doing that before chronyd has its socket keeps chronyd from starting.
answered=
for _ in $(seq 60); do
    kill -0 "$chronyd_pid" 2>/dev/null || { cat "$root/chronyd.log" >&2; fail "chronyd ended"; }
    if ntpdate -q 127.0.0.1 >/dev/null 2>&1; then
        answered=1
        break
    fi
    sleep 0.5
done
[[ -n $answered ]] || { cat "$root/chronyd.log" >&2; fail "chronyd never answered"; }

"$bench" --count "$requests" --each >"$root/bench.txt" || fail "bench_sntp failed"
: >"$root/first.txt"
for _ in $(seq "$first_runs"); do
    "$bench" --count 1 --each >>"$root/first.txt" || true
done

# ntpdig's line: DATE TIME (ZONE) OFFSET +/- ERROR HOST STRATUM LEAP; OFFSET is in seconds.
ntpdate_failed=0
: >"$root/ntpdate.txt"
for _ in $(seq "$ntpdate_runs"); do
    line=$(ntpdate -q 127.0.0.1 2>/dev/null) || true
    offset=$(awk '$5 == "+/-" && $4 ~ /^[-+]?[0-9]+\.[0-9]+$/ { printf "%.1f\n", $4 * 1e6 }' <<<"$line")
    if [[ -n $offset ]]; then
        echo "$offset" >>"$root/ntpdate.txt"
    else
        ntpdate_failed=$((ntpdate_failed + 1))
    fi
done

# The median of a sorted column.
median() { awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# Median of the absolute values, largest absolute value and signed median of a column of µs.
summary() {
    if [[ ! -s $1 ]]; then
        echo - - -
        return
    fi
    local magnitudes
    magnitudes=$(awk '{ print $1 < 0 ? -$1 : $1 }' "$1" | sort -g)
    printf '%.1f %.1f %.1f\n' "$(median <<<"$magnitudes")" "$(tail -n1 <<<"$magnitudes")" \
        "$(sort -g "$1" | median)"
}
errors() { awk '$2 ~ /^[-+]?[0-9.]+$/ && $3 == "us" { print $2 }' "$1"; }
errors "$root/bench.txt" >"$root/ours.txt"
errors "$root/first.txt" >"$root/ours-first.txt"
ours_failed=$(grep -c ' failed: ' "$root/bench.txt" || true)
first_failed=$(grep -c ' failed: ' "$root/first.txt" || true)
read -r ours_median ours_max ours_signed < <(summary "$root/ours.txt")
read -r first_median first_max first_signed < <(summary "$root/ours-first.txt")
read -r ntp_median ntp_max ntp_signed < <(summary "$root/ntpdate.txt")

echo "chronyd on 127.0.0.1:123 in a private network namespace; errors against the system clock"
printf '%-18s %8s %18s %18s %18s %8s\n' "" samples "median |error| us" "largest |error| us" \
    "median error us" failed
printf '%-18s %8d %18s %18s %18s %8d\n' bench_sntp "$(wc -l <"$root/ours.txt")" \
    "$ours_median" "$ours_max" "$ours_signed" "$ours_failed"
printf '%-18s %8d %18s %18s %18s %8d\n' "bench_sntp, first" "$(wc -l <"$root/ours-first.txt")" \
    "$first_median" "$first_max" "$first_signed" "$first_failed"
printf '%-18s %8d %18s %18s %18s %8d\n' "ntpdate -q" "$(wc -l <"$root/ntpdate.txt")" \
    "$ntp_median" "$ntp_max" "$ntp_signed" "$ntpdate_failed"
# Of bench_sntp's error, the time its handler ran after the client's receive moment.
echo "bench_sntp, 100 in a row: $(grep '^handler after' "$root/bench.txt")"
first_handler=$(awk '$8 == "handler" { print $9 }' "$root/first.txt" | sort -g | median)
echo "bench_sntp, first request: handler after the receive moment: median $first_handler us"
