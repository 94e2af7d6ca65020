#pragma once
#include "display/adapter_records.h"
#include "display/monitors.h"
#include "gfx/types.h"
#include "settings/settings_store.h"

// The display choices of each monitor, kept in a "Screen N" subkey of the
// settings key (N = monitor index + 1), and "AllScreensSame" in the key
// itself. Store failures are ignored: a subkey that cannot be opened is
// skipped and a missing value leaves its field as it was.
namespace screenSettings {

// The stored mode and "Disable Hardware" count only for the adapter they were
// stored for ("Adapter ID"), or when no adapter was recorded; "Leave Black"
// always counts.
void read(SettingsStore& store, StoreKey settingsKey, const MonitorList& monitors,
          AdapterList& adapters, bool& allScreensSame);
void write(SettingsStore& store, StoreKey settingsKey, const MonitorList& monitors,
           const AdapterList& adapters, bool allScreensSame);
// Makes `mode` the adapter's chosen mode and stores it at once in its
// monitor's subkey under `settingsPath`.
void rememberFallbackMode(SettingsStore& store, const char* settingsPath, AdapterRecord& adapter,
                          const gfx::DisplayMode& mode);

}  // namespace screenSettings
