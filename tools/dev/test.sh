need build test
compile test
step "Testing"
ctest --preset test --parallel "$cores" ${1:+--tests-regex "$1"}
