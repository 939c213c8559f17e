#!/usr/bin/env bash
# The longest wait between two seconds on the clock's face while something heavy happens: runs
# face_gaps (see face_gaps.cpp) in a network namespace of its own, with only the loopback
# interface, where the name server named in resolv.conf reads every query and never answers.
#
# Usage: benchmarks/face-gaps.sh [build folder] [case ...]     (default: build/bench)
# The build folder is a release build with -DHORVEL_BUILD_BENCHMARKS=ON (horvel and face_gaps).
# Needs: unshare and mount (util-linux), ip (iproute2), python3, Xvfb, xdotool.
# Figures: benchmarks/README.md ("The face never misses a second").
set -euo pipefail

if [[ ${1:-} == --inside ]]; then
    shift
    build=$1
    shift
    ip link set lo up
    # The program does not look up servers on a machine without a network: an address of its
    # own, on the loopback interface, so that nothing sent to it leaves the namespace either.
    ip addr add 10.254.0.1/32 dev lo
    here=$(mktemp -d "${TMPDIR:-/tmp}/horvel-gaps.XXXXXX")
    trap 'kill $(jobs -p) 2>/dev/null || true; umount /etc/resolv.conf 2>/dev/null || true; rm -rf "$here"' EXIT
    echo "nameserver 127.0.0.1" >"$here/resolv.conf"
    mount --bind "$here/resolv.conf" /etc/resolv.conf
    # A name server that takes every query, over UDP and TCP, and never answers.
    python3 - "$here/ready" <<'PY' &
import select, socket, sys
udp = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
udp.bind(("127.0.0.1", 53))
tcp = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
tcp.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
tcp.bind(("127.0.0.1", 53))
tcp.listen(16)
open(sys.argv[1], "w").close()
held = []
while True:
    ready, _, _ = select.select([udp, tcp] + held, [], [])
    for s in ready:
        if s is udp:
            udp.recvfrom(4096)
        elif s is tcp:
            held.append(tcp.accept()[0])
        elif not s.recv(4096):
            held.remove(s)
PY
    for _ in $(seq 300); do [[ -e $here/ready ]] && break; sleep 0.1; done
    [[ -e $here/ready ]] || { echo "face-gaps: the silent name server did not start" >&2; exit 2; }
    HORVEL_BENCH_SILENT_DNS=1 "$build/benchmarks/face_gaps" "$build/horvel" "$@"
    exit
fi

build=${1:-build/bench}
[[ $# -gt 0 ]] && shift
for file in "$build/horvel" "$build/benchmarks/face_gaps"; do
    [[ -x $file ]] || { echo "face-gaps: no $file (build the benchmarks first)" >&2; exit 2; }
done
user=""
[[ $(id -u) == 0 ]] || user="--user --map-root-user"
# shellcheck disable=SC2086 # $user is two words or none
exec unshare $user --net --mount -- \
    setpriv --inh-caps=-sys_time --bounding-set=-sys_time -- "$0" --inside "$build" "$@"
