#include "dialog_windows.h"
#include "saver_session.h"
#include "scenarios.h"
#include "settings_dialog_template.h"
#include "settings_registry.h"

#include <string>

namespace {

struct ExpectedValue {
    const char* name;
    DWORD type;
    DWORD number;      // REG_DWORD values
    const char* text;  // REG_SZ values
};

// Every user setting with its first-run default, in the order they are written.
const ExpectedValue firstRunValues[] = {
    {"Default Audio", REG_SZ, 0, " "},
    {"Camera Settings", REG_DWORD, 1, nullptr},
    {"Names", REG_DWORD, 1, nullptr},
    {"FPS", REG_DWORD, 0, nullptr},
    {"Engine", REG_DWORD, 0, nullptr},
    {"Ambient", REG_DWORD, 0, nullptr},
    {"Dust", REG_DWORD, 1, nullptr},
    {"PlanetInfo", REG_DWORD, 1, nullptr},
    {"Stars", REG_DWORD, 1, nullptr},
    {"Desktop", REG_DWORD, 0, nullptr},
    {"Audio", REG_DWORD, 1, nullptr},
    {"Custom Audio", REG_DWORD, 0, nullptr},
    {"Red val", REG_DWORD, 255, nullptr},
    {"Green val", REG_DWORD, 255, nullptr},
    {"Blue val", REG_DWORD, 0, nullptr},
    {"Audio Path", REG_SZ, 0, " "},
    {"Speed of Camera", REG_DWORD, 3, nullptr},
};

// Stored by a user before the second run; none of them is a first-run default.
const ExpectedValue chosenValues[] = {
    {"Default Audio", REG_SZ, 0, "C:\\music\\default.mp3"},
    {"Camera Settings", REG_DWORD, 4, nullptr},
    {"Names", REG_DWORD, 0, nullptr},
    {"FPS", REG_DWORD, 1, nullptr},
    {"Red val", REG_DWORD, 12, nullptr},
    {"Audio Path", REG_SZ, 0, "C:\\music\\own.mp3"},
    {"Speed of Camera", REG_DWORD, 0, nullptr},
};

void expectValue(Report& report, const ExpectedValue& expected) {
    const RegistryValue value = readSettingsValue(expected.name);
    if (!report.expect(value.exists, "\"%s\" is stored", expected.name)) {
        return;
    }
    if (expected.type == REG_SZ) {
        report.expect(value.type == REG_SZ && value.text() == expected.text &&
                          value.bytes.size() == value.text().size() + 1,
                      "\"%s\" is the REG_SZ \"%s\" with its terminator (type %lu, \"%s\", %u bytes)",
                      expected.name, expected.text, value.type, value.text().c_str(),
                      static_cast<unsigned>(value.bytes.size()));
    } else {
        report.expect(value.type == REG_DWORD && value.bytes.size() == 4 &&
                          value.number() == expected.number,
                      "\"%s\" is the REG_DWORD %lu (type %lu, %lu, %u bytes)", expected.name,
                      expected.number, value.type, value.number(), static_cast<unsigned>(value.bytes.size()));
    }
}

void plant(Report& report, const ExpectedValue& value) {
    const bool planted = value.type == REG_SZ ? plantSettingsText(value.name, value.text)
                                              : plantSettingsNumber(value.name, value.number);
    report.expect(planted, "planted \"%s\"", value.name);
}

bool isChosen(const char* name) {
    for (const ExpectedValue& chosen : chosenValues) {
        if (std::string(chosen.name) == name) {
            return true;
        }
    }
    return false;
}

}  // namespace

// A first run stores every setting with its default; a second run reads what the
// user stored and leaves it as it is.
void settingsFirstRun(Report& report, const ScenarioArguments&) {
    report.expect(!settingsKeyExists(), "the settings key does not exist before the first run");
    if (!runWindowedOnce(report)) {
        return;
    }
    for (const ExpectedValue& expected : firstRunValues) {
        expectValue(report, expected);
    }

    for (const ExpectedValue& chosen : chosenValues) {
        plant(report, chosen);
    }
    if (!runWindowedOnce(report)) {
        return;
    }
    for (const ExpectedValue& chosen : chosenValues) {
        expectValue(report, chosen);
    }
    for (const ExpectedValue& expected : firstRunValues) {
        if (!isChosen(expected.name)) {
            expectValue(report, expected);
        }
    }
}

// A key without "Camera Settings" whose values have the wrong type or size: the
// run counts as a first run and stores the defaults over them. "Default Audio",
// read before the test for "Camera Settings", is a 300-byte string that does not
// fit its field and so reads as one blank.
void settingsDamagedValues(Report& report, const ScenarioArguments&) {
    plant(report, {"Default Audio", REG_SZ, 0, std::string(299, 'x').c_str()});
    plant(report, {"Audio Path", REG_DWORD, 0x41414141, nullptr});
    plant(report, {"Names", REG_SZ, 0, "0"});
    report.expect(plantSettingsValue("Red val", REG_BINARY, {7, 0}), "planted \"Red val\"");
    if (!runWindowedOnce(report)) {
        return;
    }
    for (const ExpectedValue& expected : firstRunValues) {
        expectValue(report, expected);
    }
}

// Stored values that are out of range, of another type or size, or too long, in a
// key that is otherwise complete: the settings dialog stores what was read as soon
// as it opens, so the key then shows how each one read.
void settingsDamagedRead(Report& report, const ScenarioArguments&) {
    for (const ExpectedValue& value : firstRunValues) {
        plant(report, value);
    }
    plant(report, {"Camera Settings", REG_DWORD, 9, nullptr});
    plant(report, {"Speed of Camera", REG_DWORD, 0xFFFFFFFF, nullptr});
    plant(report, {"FPS", REG_DWORD, 0x00000101, nullptr});
    plant(report, {"Dust", REG_DWORD, 0x00010000, nullptr});
    plant(report, {"Default Audio", REG_SZ, 0, std::string(299, 'x').c_str()});
    plant(report, {"Audio Path", REG_DWORD, 0x41414141, nullptr});
    plant(report, {"Names", REG_SZ, 0, "0"});
    report.expect(plantSettingsValue("Red val", REG_BINARY, {7, 0}), "planted \"Red val\"");

    ChildProcess saver;
    if (!startSaver(report, saver, "/c")) {
        return;
    }
    const HWND dialog = waitForDialog(saver, settingsDialogCaption);
    if (report.expect(dialog != nullptr, "\"%s\" opens", settingsDialogCaption)) {
        const ExpectedValue readAs[] = {
            {"Camera Settings", REG_DWORD, 4, nullptr},  // clamped
            {"Speed of Camera", REG_DWORD, 5, nullptr},  // clamped, taken unsigned
            {"FPS", REG_DWORD, 1, nullptr},              // lowest byte
            {"Dust", REG_DWORD, 0, nullptr},             // lowest byte
            {"Default Audio", REG_SZ, 0, " "},           // longer than its field
            {"Audio Path", REG_SZ, 0, " "},              // not a string
            {"Names", REG_DWORD, 1, nullptr},            // not four bytes: kept
            {"Red val", REG_DWORD, 255, nullptr},        // not four bytes: kept
        };
        for (const ExpectedValue& expected : readAs) {
            expectValue(report, expected);
        }
        postClick(dialog, IDCANCEL);
    }
    expectExitsWithZero(report, saver, "Cancel");
}
