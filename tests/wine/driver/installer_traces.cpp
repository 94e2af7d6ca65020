/*
 * Records the state of a fixed list of registry places and compares two such records place by
 * place. Taking a snapshot walks the list in order and stores one result per row, without the name
 * of the place. The comparison therefore relies on the index alone to match a result with its row
 * and with the earlier snapshot.
 */
#include "installer_traces.h"

#include "installer_session.h"
#include "settings_registry.h"

#include <cstdio>
#include <string>

namespace {

// A value, or with no name the key itself.
struct Place {
    HKEY root;
    const char* key;
    const char* name;
};

// A row added here is both recorded and compared, with no other change needed.
const Place places[] = {
    {HKEY_CURRENT_USER, desktopKeyPath, "SCRNSAVE.EXE"},
    {HKEY_CURRENT_USER, desktopKeyPath, "ScreenSaveActive"},
    {HKEY_CURRENT_USER, "Software\\Vantorel", nullptr},
    {HKEY_CURRENT_USER, "Software\\Vantorel\\Screensavers", nullptr},
    {HKEY_CURRENT_USER, "Software\\Vantorel\\Orbivane Setup", nullptr},
    {HKEY_CURRENT_USER, settingsKeyPath, nullptr},
    {HKEY_CURRENT_USER, settingsKeyPath, "Default Audio"},
    {HKEY_CURRENT_USER, settingsKeyPath, "Camera Settings"},
    {HKEY_CURRENT_USER, wineAppKey, nullptr},
    {HKEY_CURRENT_USER, wineAppKey, "Version"},
    {HKEY_CURRENT_USER, wineDirect3DKey, nullptr},
    {HKEY_CURRENT_USER, wineDirect3DKey, "csmt"},
    {HKEY_CURRENT_USER, activeSetupKey, nullptr},
    {HKEY_LOCAL_MACHINE, activeSetupKey, nullptr},
};

RegistryValue observe(const Place& place) {
    if (place.name) {
        return readRegistryValue(place.root, place.key, place.name);
    }
    // For a bare key only its existence is noted; a value added to it shows up only if that value
    // has a row of its own.
    RegistryValue key;
    key.exists = registryKeyExists(place.root, place.key);
    return key;
}

std::string describe(const RegistryValue& value) {
    if (!value.exists) {
        return "missing";
    }
    if (value.type == REG_SZ || value.type == REG_EXPAND_SZ) {
        return "\"" + value.text() + "\"";
    }
    if (value.type == REG_DWORD) {
        return std::to_string(value.number());
    }
    return value.type == REG_NONE ? "present" : "of type " + std::to_string(value.type);
}

// Two missing places are equal whatever else they hold. Otherwise type and bytes must both match,
// so the number 1 and the text "1" differ.
bool same(const RegistryValue& a, const RegistryValue& b) {
    return a.exists == b.exists && (!a.exists || (a.type == b.type && a.bytes == b.bytes));
}

}  // namespace

RegistryTraces RegistryTraces::take() {
    RegistryTraces traces;
    for (const Place& place : places) {
        traces.places_.push_back(observe(place));
    }
    return traces;
}

void RegistryTraces::expectSameAs(Report& report, const RegistryTraces& before,
                                  const char* when) const {
    // Both snapshots must come from take(), which gives them the same length as the list; the
    // index isn't checked against the earlier one.
    for (std::size_t index = 0; index < places_.size(); ++index) {
        const Place& place = places[index];
        const RegistryValue& was = before.places_[index];
        const RegistryValue& is = places_[index];
        // The quotes appear only around a value's name, so a bare key reads
        // HKCU\Software\Vantorel.
        report.expect(same(was, is), "%s: %s\\%s%s%s%s as before (before %s, now %s)", when,
                      place.root == HKEY_LOCAL_MACHINE ? "HKLM" : "HKCU", place.key,
                      place.name ? " \"" : "", place.name ? place.name : "",
                      place.name ? "\"" : "", describe(was).c_str(), describe(is).c_str());
    }
}
