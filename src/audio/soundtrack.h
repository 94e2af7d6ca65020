#pragma once
#include <cstdint>
#include <memory>

#include "audio/audio_player.h"
#include "audio/media_graph.h"
#include "core/result.h"
#include "settings/saver_settings.h"

// The one soundtrack of the application: its player and the media runtime
// under it. The player lives as long as one set of device resources; however
// many screens there are, the first start makes it and the first release ends it.
class Soundtrack {
public:
    static constexpr std::int32_t volume = -400;  // -4 dB

    explicit Soundtrack(MediaSystem& media) : media_(media) {}
    ~Soundtrack() { release(); }
    Soundtrack(const Soundtrack&) = delete;
    Soundtrack& operator=(const Soundtrack&) = delete;

    bool hasPlayer() const { return player_ != nullptr; }
    // The media runtime's answer; a failure is the caller's to report, in the
    // runtime's words.
    Result initialiseMedia();
    const char* mediaFailureText() const { return media_.initializeFailureText(); }
    // Makes the player and starts opening the chosen file. A file that does
    // not open means silence, never an error.
    void startPlayer(const SaverSettings& settings);
    // Once a frame: plays the chosen file at `volume` as soon as it has rendered.
    void playWhenOpened();
    // Plays the track again from the start if it has ended.
    void restartIfFinished();
    // Stops and ends the player, then the media runtime that initialiseMedia started.
    void release();

    const AudioPlayer* player() const { return player_.get(); }

private:
    MediaSystem& media_;
    std::unique_ptr<AudioPlayer> player_;
    bool mediaInitialised_ = false;
};
