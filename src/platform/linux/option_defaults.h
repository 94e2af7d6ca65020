#pragma once

// What the settings options fall back to that only the installation knows:
// the default soundtrack, "Default Audio" unless --default-audio names another
// file. The packaging sets the path it installs the file at.
namespace optionDefaults {
constexpr const char* soundtrack = ORBIVANE_INSTALLED_SOUNDTRACK;
}  // namespace optionDefaults
