#pragma once

#include "registry_values.h"
#include "report.h"

#include <vector>

// Wine's per-program settings of the saver; the installer adds its Direct3D switch.
inline constexpr char wineAppKey[] = "Software\\Wine\\AppDefaults\\orbivane.scr";
inline constexpr char wineDirect3DKey[] = "Software\\Wine\\AppDefaults\\orbivane.scr\\Direct3D";

// Every registry value and key of the user's that an installation touches or
// could leave behind, as they stand at one moment. An uninstallation must give
// back the snapshot taken before the installation.
class RegistryTraces {
public:
    static RegistryTraces take();
    // One check per place; a failure names the place and both states.
    void expectSameAs(Report& report, const RegistryTraces& before, const char* when) const;

private:
    std::vector<RegistryValue> places_;
};
