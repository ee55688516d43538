need build test
compile test
step "Testing"
run_ctest --preset test ${1:+--tests-regex "$1"}
