// What a test program does first and last so that two faults of Wine cannot take a passing run down; the
// probe module does the first too. Each struck about one run in a hundred. On Linux both do nothing.
#pragma once

namespace vesk {

// The first read of the system's root certificates in a process closes the host's certificate bundle
// twice. A descriptor that another thread opens in between goes with the second close, and Wine then ends
// that thread, which hangs or crashes the test. Read while the program has no other thread, it hits
// nothing.
void readSystemCertificatesAlone();

// A thread that has ended goes on leaving for a while, and the process's end can strike it there: the
// program dies of a segmentation fault after its last test has passed. Wine lets an ended thread finish
// leaving only as the next one ends, so ending one more and waiting for it lets all the others go.
void letEndedThreadsLeave();

}  // namespace vesk
