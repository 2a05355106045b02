#include "platform/app/QuitSignals.h"

#include <signal.h>

namespace vekt {

namespace {

volatile sig_atomic_t g_received = 0;

void OnQuitSignal(int) { g_received = 1; }

}  // namespace

void QuitSignals::Install() {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    // A blocking call the signal interrupts starts again; the loop looks at the flag once a frame.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool QuitSignals::Received() { return g_received != 0; }

}  // namespace vekt
