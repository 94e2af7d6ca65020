#include "audio/soundtrack.h"

#include <new>

Result Soundtrack::initialiseMedia() {
    const Result initialised = media_.initialize();
    // Only a runtime that started is shut down again, so the counts stay paired.
    mediaInitialised_ = succeeded(initialised);
    return initialised;
}

namespace {
// With both options on the default soundtrack wins, whether it opens or not;
// null when neither is on.
const char* chosenTrack(const SaverSettings& settings) {
    if (settings.defaultAudioOn != 0) return settings.defaultAudioPath;
    if (settings.customAudioOn != 0) return settings.customAudioPath;
    return nullptr;
}
}  // namespace

void Soundtrack::startPlayer(const SaverSettings& settings) {
    player_.reset(new (std::nothrow) AudioPlayer(media_));
    if (!player_) return;  // no memory for it: silence
    const char* track = chosenTrack(settings);
    if (track) player_->open(track);
}

void Soundtrack::playWhenOpened() {
    Result rendered = result::fail;
    if (!player_ || !player_->finishOpening(rendered) || failed(rendered)) return;
    player_->setVolume(volume);
    player_->play();
}

void Soundtrack::restartIfFinished() {
    if (!player_ || !player_->hasFinished()) return;
    player_->stop();
    player_->rewind();
    player_->play();
}

void Soundtrack::release() {
    if (player_) {
        player_->stop();
        player_.reset();
    }
    if (mediaInitialised_) media_.uninitialize();
    mediaInitialised_ = false;
}
