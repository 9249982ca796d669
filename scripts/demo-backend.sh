# Sourced by run-demo.sh: starts the demo backend in the background and waits until it
# listens, so that the app is never started against a backend that is not there.
#
# start_demo_backend PROGRAM HTTP_PORT STOMP_PORT LOG
#   Starts PROGRAM with its output shown and kept in LOG, and sets demo_backend_pid.
#   Answers 0 once both servers listen; otherwise prints why on stderr and answers 1
#   (the program ended, or nothing listened within DEMO_BACKEND_WAIT seconds, 30 by
#   default; a program that is still running then is stopped).
start_demo_backend() {
  local program="$1" http_port="$2" stomp_port="$3" log="$4"
  local wait_s="${DEMO_BACKEND_WAIT:-30}" status
  : > "$log"
  "$program" --port "$http_port" --stomp-port "$stomp_port" > >(tee -a "$log") 2>&1 &
  demo_backend_pid=$!
  local deadline=$((SECONDS + wait_s))
  # The STOMP line is printed last: once it is there, both servers listen.
  until grep -q "STOMP broker listening" "$log"; do
    if ! kill -0 "$demo_backend_pid" 2>/dev/null; then
      wait "$demo_backend_pid" 2>/dev/null && status=0 || status=$?
      echo "The demo backend ($program) stopped before it was listening (exit status $status; its output is above)." >&2
      return 1
    fi
    if [ "$SECONDS" -ge "$deadline" ]; then
      kill "$demo_backend_pid" 2>/dev/null || true
      wait "$demo_backend_pid" 2>/dev/null || true
      echo "The demo backend ($program) did not start listening within $wait_s seconds (its output is above)." >&2
      return 1
    fi
    sleep 0.2
  done
}
