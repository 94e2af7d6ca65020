/*
 * Carries a signal from its handler to the event loop through a pipe whose write end is file-wide,
 * as a handler gets no object; so only one instance may be installed at a time.
 */
#include "platform/linux/termination_signals.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace {

int writeEnd = -1;

void onTermination(int) {
    const int saved = errno;
    const char byte = 1;
    // A full pipe already says so.
    if (write(writeEnd, &byte, 1) < 0) {}
    errno = saved;
}

}  // namespace

TerminationSignals::~TerminationSignals() {
    if (readEnd_ < 0) return;
    // The default actions come back first, so no handler writes to a closed descriptor.
    signal(SIGTERM, SIG_DFL);
    signal(SIGINT, SIG_DFL);
    close(readEnd_);
    close(writeEnd);
    writeEnd = -1;
}

bool TerminationSignals::install() {
    int ends[2];
    if (pipe2(ends, O_NONBLOCK | O_CLOEXEC) != 0) return false;
    readEnd_ = ends[0];
    writeEnd = ends[1];
    struct sigaction action{};
    action.sa_handler = onTermination;
    sigemptyset(&action.sa_mask);
    return sigaction(SIGTERM, &action, nullptr) == 0 && sigaction(SIGINT, &action, nullptr) == 0;
}

bool TerminationSignals::arrived() const {
    // A zero timeout only looks; the byte stays for the event loop.
    pollfd source{readEnd_, POLLIN, 0};
    return poll(&source, 1, 0) == 1;
}
