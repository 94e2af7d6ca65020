/*
 * Puts a FlightSaver on test doubles, with a resource library in which every lookup fails.
 */
#pragma once
#include <memory>
#include <string>

#include "testing/scripted_media.h"
#include "testing/recording_direct3d.h"
#include "testing/host_fakes.h"
#include "scene/flight_saver.h"
#include "testing/fake_glyph_rasterizer.h"

class NoResources : public ResourceLibrary {
public:
    bool find(const char*, int, const std::uint8_t*&, std::size_t&) override { return false; }
};

// A FlightSaver over the host fakes, started with a command line.
struct SaverRig : HostRig {
    NoResources resources;
    ScriptedMediaSystem media;
    FakeGlyphRasterizer glyphs;
    // Declared last: the members it is handed are constructed before it and destroyed after it.
    FlightSaver saver{services(), clock, resources, media, glyphs};

    explicit SaverRig(const std::string& line) : HostRig(line) {
        // Set once the saver is already constructed.
        windows.clientRects[4242] = Rect{0, 0, 152, 112};
    }
};
