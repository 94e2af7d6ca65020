#pragma once
#include "core/handles.h"
#include "display/adapter_enumeration.h"
#include "display/adapter_records.h"
#include "gfx/types.h"

// The presentation parameters a device is created with; a reset reuses them.

// Exclusive full screen in the mode, one back buffer discarded at each present,
// synchronised with the display's refresh.
gfx::PresentParameters fullScreenPresentation(const ModeRecord& mode, WindowHandle window);
// The window's client size (0 x 0 asks for it at creation and at every reset),
// copied at each present.
gfx::PresentParameters windowedPresentation(const WindowedChoice& choice, WindowHandle window);
