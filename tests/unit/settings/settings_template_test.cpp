#include <gtest/gtest.h>

#include <set>

#include "dialog_script.h"
#include "settings/settings_template.h"

namespace {

// The dialog's rules are tested over a stand-in of template 106: it must hold
// exactly the script's controls.
TEST(SettingsTemplate, StandInHoldsTheScriptsControls) {
    const std::vector<ScriptedControl> scripted = scriptedControls("IDD_SETTINGS");
    ASSERT_FALSE(scripted.empty());
    const std::vector<int> standInIds = settingsTemplate().ids();
    EXPECT_EQ(std::set<int>(standInIds.begin(), standInIds.end()), idsOf(scripted));
}

}  // namespace
