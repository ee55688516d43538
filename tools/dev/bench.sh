# ./dev bench: the optimised client against the sandbox, beside a bare Qt Widgets window of the same size.
# Stdout gets one "name value" line per figure, each the median of several runs; progress goes to stderr.
# It runs on an X server of its own, so that a client on the developer's desktop neither meets nor skews it.
# That server does not reset when its last client leaves: the reset takes some 40 ms, which the next program
# to start would spend waiting for its display.
#
# Starts are the staged program, from launch to the home page's first frame (VESK_FIRST_PAINT_FILE), signed
# in; offline, every site of the sandbox hangs. The rest runs the same program with tools/bench's driver as
# its module, which is the real client driven step by step. Memory is the peak resident size of that one
# process, which holds the core too; idle work is its threads' time over 30 s, connected and hidden. A
# scroll frame is a jump of the node list to the frame that shows it; a stall is the longest the UI thread
# went without serving a timer due every millisecond.
if [[ -z ${VESK_BENCH_DISPLAY:-} ]]; then
  need bench
  VESK_BENCH_DISPLAY=1 exec xvfb-run -a -s '-nolisten tcp -noreset -screen 0 1920x1080x24' ./dev bench "$@"
fi
exec {figures}>&1 1>&2

source tools/dev/build.sh
source tools/sandbox.sh

runs=${VESK_BENCH_RUNS:-7}
bench=$PWD/build/bench
mkdir -p build
exec {lock}>build/bench.lock
flock -n "$lock" || die "another ./dev bench is using build/bench/"
rm -rf "$bench"
mkdir -p "$bench"

# The staged client as it ships, and beside it the same program with the bench's driver as its module.
cp -a build/dist/linux "$bench/client"
start_service "$bench/client/data/deployment.json" "$bench/control"
control=$(cat "$bench/control")
printf '%s\n' "$VESK_SANDBOX_CA" >"$bench/ca.pem"
cp -a "$bench/client" "$bench/driver"
cp build/release/tools/bench/driver/data/app.so "$bench/driver/data/app.so"
bare=build/release/tools/bench/vesk_bench_bare_window
export XDG_DATA_HOME=$bench/data

figure() { printf '%s %s\n' "$1" "$2" >&"$figures"; }
median() { printf '%s\n' "$@" | sort -g | awk '{ all[NR] = $1 } END { print all[int((NR + 1) / 2)] }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f\n", a / b }'; }
now_us() { echo "${EPOCHREALTIME/./}"; }

# wait_line FILE PATTERN SECONDS PID: prints the first line of FILE that matches, once there is one.
wait_line() {
  local deadline=$((SECONDS + $3)) line
  until line=$(grep -m1 -E "$2" "$1" 2>/dev/null); do
    kill -0 "$4" 2>/dev/null || die "process $4 ended before writing '$2' to $1"
    ((SECONDS < deadline)) || die "no '$2' in $1 after $3 s"
    sleep 0.02
  done
  printf '%s\n' "$line"
}

end() {
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

# start_ms COMMAND...: milliseconds from launch to the first frame the program marks.
start_ms() {
  local mark=$bench/mark started pid line
  rm -f "$mark"
  started=$(now_us)
  VESK_FIRST_PAINT_FILE=$mark "$@" >>"$bench/client.log" 2>&1 &
  pid=$!
  line=$(wait_line "$mark" . 60 "$pid")
  end "$pid"
  awk -v a="${line#* }" -v b="$started" 'BEGIN { printf "%.1f\n", (a - b) / 1000 }'
}

# drive MODE: starts the driver, whose journal is $bench/journal; sets $driver to its process.
drive() {
  rm -f "$bench/journal"
  VESK_BENCH_MODE=$1 VESK_BENCH_JOURNAL=$bench/journal "$bench/driver/Vesk" >>"$bench/driver.log" 2>&1 &
  driver=$!
}

# control_post PATH JSON: asks it of the sandbox service. The body goes by stdin, as it may be long.
control_post() {
  curl -fsS --cacert "$bench/ca.pem" -H 'content-type: application/json' --data-binary @- "$control/$1" \
    <<<"$2" >/dev/null
}

fault() {
  local site
  for site in origin1 origin2 origin3 spare mirror1 mirror2 resolver probe; do
    control_post fault "{\"site\":\"$site\",\"fault\":\"$1\"}"
  done
}

kib() { awk -v key="$2:" '$1 == key { print $2 }' "/proc/$1/status"; }
# thread_times PID: "NAME NANOSECONDS" for each thread, the time it has spent on a processor. The kernel
# counts that to the nanosecond, where user and system ticks would round each thread to 10 ms.
thread_times() {
  local task name spent
  for task in /proc/"$1"/task/*; do
    { read -r name <"$task/comm" && read -r spent _ <"$task/schedstat"; } 2>/dev/null || continue
    printf '%s %s\n' "${name// /_}" "$spent"
  done
}

step "Machine load: $(cut -d' ' -f1-3 /proc/loadavg) on $cores cores; $runs runs of each"

step "Signing in"
drive signin
wait_line "$bench/journal" '^signed in' 60 "$driver" >/dev/null
wait "$driver" || true

step "Timing starts"
bare_starts=() client_starts=() offline_starts=()
# The three take turns, so that a change in the machine's load meets each alike.
for ((run = 0; run < runs; run++)); do
  bare_starts+=("$(start_ms "$bare")")
  client_starts+=("$(start_ms "$bench/client/Vesk")")
  fault hang
  offline_starts+=("$(start_ms "$bench/client/Vesk")")
  fault none
done
bare_start=$(median "${bare_starts[@]}")
client_start=$(median "${client_starts[@]}")
offline_start=$(median "${offline_starts[@]}")
step "Bare window ${bare_starts[*]} ms; client ${client_starts[*]} ms; offline ${offline_starts[*]} ms"
figure start_ratio "$(ratio "$client_start" "$bare_start")"
figure offline_start_ratio "$(ratio "$offline_start" "$client_start")"

step "Weighing memory and idle work, connected"
bare_memories=() client_memories=() cpu_percents=()
for ((run = 0; run < (runs + 1) / 2; run++)); do
  rm -f "$bench/mark"
  VESK_FIRST_PAINT_FILE=$bench/mark "$bare" &
  window=$!
  wait_line "$bench/mark" . 60 "$window" >/dev/null
  sleep 1
  bare_memories+=("$(kib "$window" VmHWM)")
  end "$window"

  drive connected
  wait_line "$bench/journal" '^connected' 120 "$driver" >/dev/null
  client_memories+=("$(kib "$driver" VmHWM)")
  wait_line "$bench/journal" '^hidden' 60 "$driver" >/dev/null
  thread_times "$driver" >"$bench/times.before"
  sleep 30
  thread_times "$driver" >"$bench/times.after"
  end "$driver"
  # The sandbox core serves its streams from threads of its own, and polls them for cancellation every
  # 50 ms; its nodes and traffic live on a thread of their own too. That is the stand-in's work, not the
  # client's, so it is shown apart.
  awk '
    FNR == NR { before[$1] += $2; next }
    { spent[$1] += $2 }
    END {
      for (name in spent) {
        percent = (spent[name] - before[name]) / 1e9 / 30 * 100
        printf "  %-18s %.2f %%\n", name, percent > "/dev/stderr"
        if (name !~ /^(grpcpp_sync_ser|core_backstage)/) client += percent
      }
      printf "%.2f\n", client
    }' "$bench/times.before" "$bench/times.after" >"$bench/cpu"
  cpu_percents+=("$(cat "$bench/cpu")")
done
step "Peak memory: bare ${bare_memories[*]} KiB; client ${client_memories[*]} KiB; idle CPU ${cpu_percents[*]} %"
figure memory_ratio "$(ratio "$(median "${client_memories[@]}")" "$(median "${bare_memories[@]}")")"
figure idle_cpu_percent "$(median "${cpu_percents[@]}")"

step "Counting frames, disconnected on the home page"
frames=()
for ((run = 0; run < (runs + 1) / 2; run++)); do
  drive idle
  line=$(wait_line "$bench/journal" '^idle frames' 120 "$driver")
  frames+=("${line##* }")
  grep -q '^start frames [1-9]' "$bench/journal" || die "the count saw no frame of the start"
  wait "$driver" || true
done
step "Frames in 10 s: ${frames[*]}; what was painted is in $bench/journal"
figure idle_repaints "$(median "${frames[@]}")"

# What the core spent serving the calls of a connect is taken off: the figure is the client's part of it.
step "Timing connects from the press of the button"
drive connect
wait_line "$bench/journal" '^done' 120 "$driver" >/dev/null
wait "$driver" || true
mapfile -t connects < <(sed -n 's/^connect \([^ ]*\) .*/\1/p' "$bench/journal")
step "Press to connected on screen, less the core's time: ${connects[*]} ms"
step "Whole, with the core's part: $(sed -n 's/^connect [^ ]* whole \([^ ]*\) core \(.*\)/\1 (core \2)/p' "$bench/journal" | paste -sd' ') ms"
figure connect_overhead_ratio "$(ratio "$(median "${connects[@]}")" "$bare_start")"

rounds=${VESK_BENCH_ROUNDS:-1000}
step "Going $rounds rounds of connect, hide and show, every page, disconnect"
began=$SECONDS
VESK_BENCH_ROUNDS=$rounds drive rounds
last=$(wait_line "$bench/journal" "^round $rounds " $((rounds * 10)) "$driver")
wait "$driver" || true
first=$(grep -m1 '^round' "$bench/journal")
step "At ${first#round }; at ${last#round }; $((SECONDS - began)) s for the rounds"
read -r _ _ _ rss_first _ threads_first _ descriptors_first <<<"$first"
read -r _ _ _ rss_last _ threads_last _ descriptors_last <<<"$last"
((threads_last <= threads_first)) || step "THREADS GREW from $threads_first to $threads_last"
((descriptors_last <= descriptors_first)) || step "DESCRIPTORS GREW from $descriptors_first to $descriptors_last"
figure memory_growth_percent "$(awk -v a="$rss_first" -v b="$rss_last" 'BEGIN { printf "%.1f\n", (b - a) / a * 100 }')"

# The service lists that many nodes, of the free tier, in its catalogue; each list is timed in a driver of its
# own, and its rows are scrolled over the same ground.
step "Timing scroll frames of a node list of 20 and of 2,000"
declare -A scroll_ms
for count in 20 2000; do
  control_post script "$(awk -v count="$count" 'BEGIN {
    printf "{\"path\":\"/api/nodes/status\",\"body\":{\"nodes\":["
    for (id = 1; id <= count; ++id)
      printf "%s{\"id\":%d,\"name\":\"Line %d\",\"cc\":\"%s\",\"tier\":\"free\",\"online\":true}",
        (id > 1 ? "," : ""), id, id, (id % 2 ? "jp" : "de")
    printf "]}}"
  }')"
  drive nodes
  wait_line "$bench/journal" '^(done|failed)' 120 "$driver" >/dev/null
  wait "$driver" || true
  ! grep '^failed' "$bench/journal" || die "the node list could not be timed"
  listed=$(sed -n 's/^nodes //p' "$bench/journal")
  ((listed >= count)) || die "the client lists $listed nodes, not $count"
  mapfile -t scrolls < <(sed -n 's/^scroll //p' "$bench/journal")
  scroll_ms[$count]=$(median "${scrolls[@]}")
  step "$listed nodes: a scroll frame in ${scrolls[*]} ms"
  control_post script/clear '{}'
done
figure node_list_ratio "$(ratio "${scroll_ms[2000]}" "${scroll_ms[20]}")"

# The installer is downloaded first, and not timed; each run then imports the nodes, opens them in the
# editor and verifies what is already on disk.
step "Timing the UI thread's longest stall: 5,000 nodes imported and edited, a 200 MB installer verified"
control_post release '{"version":"9.0.0","announce":false,"size":209715200}'
drive stall
wait_line "$bench/journal" '^(done|failed)' 900 "$driver" >/dev/null
wait "$driver" || true
! grep '^failed' "$bench/journal" || die "the stalls could not be timed"
mapfile -t stalls < <(sed -n 's/^stall //p' "$bench/journal")
step "Longest stalls: ${stalls[*]} ms"
figure longest_stall_ms "$(median "${stalls[@]}")"
step "The whole bench took $SECONDS s"
