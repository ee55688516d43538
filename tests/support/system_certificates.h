// Reads the system's root certificates once, at the start of a test program.
//
// Under Wine, the first read in a process closes the host's certificate bundle twice. A descriptor that
// another thread opens in between goes with the second close, and Wine then ends that thread, which hangs
// or crashes the test one run in a hundred. Read while the program has no other thread, it hits nothing.
#pragma once

namespace vesk {

void readSystemCertificatesAlone();

}  // namespace vesk
