#include "scene/flight_saver.h"

namespace {
constexpr const char* mediaFailureText = "CoInitialize Failed!\r\n";
constexpr const char* mediaFailureCaption = "Error";
}  // namespace

// Any sound setting counts, "Engine" too, though it has no sound of its own.
bool FlightSaver::audioActive() const {
    const bool anySound = settings_.engineSoundOn != 0 || settings_.defaultAudioOn != 0 ||
                          settings_.customAudioOn != 0;
    return anySound && runMode() != RunMode::Preview;
}

// Every screen's resources start it; only the first makes the one player.
Result FlightSaver::startSoundtrack() {
    if (soundtrack_.hasPlayer()) return result::ok;
    if (failed(soundtrack_.initialiseMedia())) {
        // The saver ends at the next message check; set-up carries on till then.
        services().system.showErrorMessage(0, mediaFailureText, mediaFailureCaption);
        services().windows.postQuitMessage();
    }
    soundtrack_.startPlayer(settings_);
    return result::ok;
}

void FlightSaver::updateSoundtrack() {
    soundtrack_.playWhenOpened();
    if (scene_.soundtrackPoll().advance(appTime())) soundtrack_.restartIfFinished();
}

void FlightSaver::releaseSoundtrack() { soundtrack_.release(); }
