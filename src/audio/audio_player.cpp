/*
 * Takes one media graph from file to playback. open starts the render, finishOpening is polled
 * until it ends and makes the player Stopped, and play and stop then switch between Stopped and
 * Running. These steps change the state only once the graph reports success.
 */
#include "audio/audio_player.h"

#include <algorithm>

Result AudioPlayer::open(const char* path) {
    close();
    const Result created = media_.createGraph(graph_);
    if (failed(created)) return created;
    const Result begun = graph_->beginRender(path);
    if (failed(begun)) return begun;
    opening_ = true;
    return result::ok;
}

bool AudioPlayer::finishOpening(Result& rendered) {
    // opening_ is tested first because graph_ may be null when nothing is opening.
    if (!opening_ || !graph_->renderEnded(rendered)) return false;
    opening_ = false;
    if (succeeded(rendered)) state_ = State::Stopped;
    return true;
}

Result AudioPlayer::play() {
    if (state_ != State::Stopped) return audioResult::playNeedsStopped;
    const Result ran = graph_->run();
    if (succeeded(ran)) state_ = State::Running;
    return ran;
}

Result AudioPlayer::stop() {
    if (state_ != State::Running) return audioResult::stopNeedsRunning;
    const Result stopped = graph_->stop();
    if (succeeded(stopped)) state_ = State::Stopped;
    return stopped;
}

Result AudioPlayer::rewind() {
    if (state_ == State::Closed) return audioResult::rewindNeedsFile;
    stop();  // a Stopped player answers with its wrong-state code: fine here
    return graph_->seekToStart();
}

Result AudioPlayer::setVolume(std::int32_t level) {
    if (state_ == State::Closed) return audioResult::volumeNeedsFile;
    return graph_->setVolume(std::clamp(level, silentVolume, fullVolume));
}

bool AudioPlayer::hasFinished() {
    if (state_ != State::Running) return false;
    std::int32_t eventCode = 0;
    // A successful poll is not enough: an event other than completion does not count as the end.
    return succeeded(graph_->pollCompletion(eventCode)) && eventCode == media::completeEvent;
}

void AudioPlayer::close() {
    graph_.reset();
    // With the graph gone, Closed makes later calls return before they reach the null pointer.
    state_ = State::Closed;
    opening_ = false;
}
