#pragma once

// SIGTERM and SIGINT, as the daemon and a terminal send them, turned into a
// byte on a pipe that the event loop watches (the handler does nothing else).
class TerminationSignals {
public:
    TerminationSignals() = default;
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // False when the pipe or the handlers cannot be set up.
    bool install();
    // Readable once a signal came; reading it does not block.
    int readEnd() const { return readEnd_; }
    // A signal came and no one has read it yet.
    bool arrived() const;

private:
    int readEnd_ = -1;
};
