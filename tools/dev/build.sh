need build
compile release
stage release linux
