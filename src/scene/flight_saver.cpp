#include "scene/flight_saver.h"

#include "resource_ids.h"
#include "settings/settings_key.h"

FlightSaver::FlightSaver(const HostServices& services, Clock& clock, ResourceLibrary& resources,
                         MediaSystem& media, GlyphRasterizer& glyphs)
    : SaverHost(services), clock_(clock), resources_(resources), glyphs_(glyphs),
      soundtrack_(media) {
    services.system.initCommonControls();
    setRegistryKeyPath(settingsKey::path);
    loadTitle(IDS_TITLE);
    // Values a stored key lacks keep these.
    applyFirstRunDefaults(settingsFields());
}

SettingsPlace FlightSaver::settingsPlace() {
    return SettingsPlace{services().store, registryKeyPath(), *this};
}

bool FlightSaver::readStoredSettings() {
    return ::readStoredSettings(settingsPlace(), settingsFields());
}

void FlightSaver::storeSettings() { ::storeSettings(settingsPlace(), settingsFields()); }

void FlightSaver::loadUserSettings() {
    ::loadUserSettings(settingsPlace(), settingsFields(), runMode() == RunMode::Preview);
}

void FlightSaver::readFromKey(SettingsStore& store, StoreKey settingsKey) {
    readScreenSettings(store, settingsKey);
}

void FlightSaver::writeToKey(SettingsStore& store, StoreKey settingsKey) {
    writeScreenSettings(store, settingsKey);
}

Result FlightSaver::advanceScene() {
    scene_.advanceScene(appTime(), settings_, currentDevice(), clock_);
    if (audioActive()) updateSoundtrack();
    return result::ok;
}

// ---------------------------------------------------------------------------
// Dialogs
// ---------------------------------------------------------------------------

// Modal; the owner is the window the command line named, if any.
void FlightSaver::showSettingsDialog() {
    SettingsDialog dialog(*this, services().dialogs.commonDialogs());
    services().dialogs.runSettingsDialog(parentWindow(), dialog);
}

void FlightSaver::showDisplaySettings(WindowHandle owner) {
    SaverHost::showDisplaySettings(owner);
}

// ---------------------------------------------------------------------------
// Soundtrack
// ---------------------------------------------------------------------------

namespace {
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
        services().system.showErrorMessage(0, soundtrack_.mediaFailureText(),
                                           mediaFailureCaption);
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
