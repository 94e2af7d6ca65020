#include <gtest/gtest.h>

#include <set>
#include <string>

#include "dialog_script.h"
#include "display/display_templates.h"

namespace {

struct TemplateCase {
    const char* dialog;
    FakeControlSurface (*standIn)();
};

// The rules are tested over stand-ins of the two templates: they must hold the
// script's controls, and the texts the rules read from hidden labels.
TEST(DisplayTemplates, StandInsHoldTheScriptsControlsAndHiddenTexts) {
    const TemplateCase cases[] = {{"IDD_DISPLAY_ONE_MONITOR", oneAdapterTemplate},
                                  {"IDD_DISPLAY_MONITORS", monitorTabsTemplate}};
    for (const TemplateCase& c : cases) {
        const std::vector<ScriptedControl> scripted = scriptedControls(c.dialog);
        ASSERT_FALSE(scripted.empty()) << c.dialog;
        const FakeControlSurface standIn = c.standIn();
        const std::vector<int> standInIds = standIn.ids();
        EXPECT_EQ(std::set<int>(standInIds.begin(), standInIds.end()), idsOf(scripted))
            << c.dialog;
        for (const ScriptedControl& control : scripted) {
            if (!standIn.has(control.id)) continue;
            const std::string& text = standIn.control(control.id).text;
            if (!text.empty()) {
                EXPECT_EQ(text, control.text) << c.dialog << " control " << control.id;
            }
        }
    }
}

}  // namespace
