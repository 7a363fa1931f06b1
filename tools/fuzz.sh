#!/usr/bin/env bash
# Runs the key fuzzer for a while: tools/fuzz.sh FUZZER WORKDIR SECONDS [JOBS]
#
# Seeds are the tests' key scripts (tools/fuzz_seeds.py), written afresh to WORKDIR/seeds; what the
# fuzzer finds new goes to WORKDIR/corpus and is kept for the next run; crashes, hangs and
# out-of-memory inputs go to WORKDIR/findings (kept). JOBS > 1 runs that many fuzzing processes
# (libFuzzer's -fork), which go on after a finding. At the end the inputs and keys run are
# summed up; the exit status is the fuzzer's (0: nothing found).
set -euo pipefail

fuzzer=$1 work=$2 seconds=$3 jobs=${4:-1}
root=$(cd "$(dirname "$0")/.." && pwd)

mkdir -p "$work/corpus" "$work/findings"
rm -rf "$work/seeds" "$work/stats"
python3 "$root/tools/fuzz_seeds.py" "$work/seeds"

args=(-max_total_time="$seconds" -max_len=1024 -timeout=30 -rss_limit_mb=2048 -print_final_stats=1
      -dict="$root/fuzz/keys.dict" -artifact_prefix="$work/findings/")
[[ $jobs -gt 1 ]] && args+=(-fork="$jobs" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1)

touch "$work/started"
start=$(date +%s)
status=0
LSAN_OPTIONS="suppressions=$root/tools/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}" \
    OK_FUZZ_STATS="$work/stats" "$fuzzer" "${args[@]}" "$work/corpus" "$work/seeds" || status=$?
end=$(date +%s)

awk -v s=$((end - start)) '{ n += $2; k += $4; b += $6 }
    END { printf "fuzz: %d inputs, %d keys pressed, %d runs stopped at the bound, %d s\n", n, k, b, s }' \
    "$work/stats" 2>/dev/null || true
found=$(find "$work/findings" -type f -newer "$work/started" | wc -l)
[[ $found -gt 0 ]] && { echo "fuzz: $found findings in $work/findings"; [[ $status == 0 ]] && status=1; }
exit $status
