#include "audio/soundtrack.h"

#include <new>

Result Soundtrack::initialiseMedia() {
    const Result initialised = media_.initialize();
    // Only a runtime that started is shut down again, so the counts stay paired.
    mediaInitialised_ = succeeded(initialised);
    return initialised;
}

void Soundtrack::startPlayer(const SaverSettings& settings) {
    player_.reset(new (std::nothrow) AudioPlayer(media_));
    if (!player_) return;  // no memory for it: silence
    // Each open closes the one before: with both options on the default wins.
    Result opened = result::fail;
    if (settings.customAudioOn != 0) opened = player_->open(settings.customAudioPath);
    if (settings.defaultAudioOn != 0) opened = player_->open(settings.defaultAudioPath);
    if (failed(opened)) return;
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
