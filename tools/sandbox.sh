# start_service DEPLOYMENT_FILE CONTROL_FILE: runs the sandbox service for as long as this process lives, and
# returns once it has pointed the deployment file at itself.
start_service() {
  compile release vesk-sandbox-service
  step "Starting the sandbox service"
  mkdir -p "$(dirname "$1")" "$(dirname "$2")"
  rm -f "$2"
  setpriv --pdeathsig TERM build/release/sandbox/service/vesk-sandbox-service "$1" "$2" &
  until [[ -f $2 ]]; do
    kill -0 $! 2>/dev/null || die "the sandbox service did not start"
    sleep 0.05
  done
  # For the sandbox core's own requests.
  VESK_SANDBOX_CA=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["extraCa"])' "$1")
  export VESK_SANDBOX_CA
}
