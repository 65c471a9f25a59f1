#pragma once
// The programs a test starts end with the test program, also when it ends without its destructors
// (a crash, a kill): a left-over program would keep its display and timers running.
#include <csignal>
#include <sys/prctl.h>

// In the child process, before it runs its program.
inline void met_de_test_beeindigd() { prctl(PR_SET_PDEATHSIG, SIGTERM); }
