#pragma once
#include <cstdint>
#include <deque>

#include "core/result.h"

// Results a recording object gives on cue, so tests can drive the failure paths.
namespace gfx {

// Hands out the queued results in order, then the default for ever.
class ResultScript {
public:
    Result defaultResult = result::ok;

    void push(Result r) { queued_.push_back(r); }
    void clear() { queued_.clear(); }
    Result next() {
        if (queued_.empty()) return defaultResult;
        const Result r = queued_.front();
        queued_.pop_front();
        return r;
    }

private:
    std::deque<Result> queued_;
};

// Makes the nth attempt from the time it is armed fail (1 = the next one),
// and with `onward` every attempt after it too.
class FailCue {
public:
    void arm(std::uint32_t nth, Result failure = result::outOfVideoMemory, bool onward = false) {
        remaining_ = nth;
        failure_ = failure;
        onward_ = onward;
    }
    void disarm() { remaining_ = 0; }
    Result next() {
        if (remaining_ == 0) return result::ok;
        if (remaining_ > 1) {
            --remaining_;
            return result::ok;
        }
        if (!onward_) remaining_ = 0;
        return failure_;
    }

private:
    std::uint32_t remaining_ = 0;
    Result failure_ = result::outOfVideoMemory;
    bool onward_ = false;
};

}  // namespace gfx
