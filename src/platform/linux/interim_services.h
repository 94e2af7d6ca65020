/*
 * Meets three service interfaces with fixed answers and holds no state, so calls may come in any
 * order. Apart from starting the media system, which succeeds, every request that returns
 * something is refused, and no output argument is written.
 */
#pragma once
#include "audio/media_graph.h"
#include "settings/settings_store.h"
#include "text/glyph_rasterizer.h"

// Until the option store, GStreamer and FreeType bindings join: no stored
// settings (the first-run defaults), silence, and no glyphs (no text).
class InterimStore : public SettingsStore {
public:
    bool openKey(StoreKey, const char*, StoreAccess, StoreKey&) override { return false; }
    bool createKey(StoreKey, const char*, StoreAccess, StoreKey&) override { return false; }
    void closeKey(StoreKey) override {}
    // A false answer leaves the caller's variable alone, so a default placed there beforehand
    // survives the read.
    bool readNumber(StoreKey, const char*, std::uint32_t&) override { return false; }
    bool readText(StoreKey, const char*, char*, std::uint32_t) override { return false; }
    bool readBinary(StoreKey, const char*, std::uint8_t (&)[store::binaryValueSize]) override {
        return false;
    }
    bool writeNumber(StoreKey, const char*, std::uint32_t) override { return false; }
    bool writeText(StoreKey, const char*, const char*) override { return false; }
    bool writeBinary(StoreKey, const char*, const std::uint8_t (&)[store::binaryValueSize]) override {
        return false;
    }
};

class InterimMedia : public MediaSystem {
public:
    // Starting up succeeds so that silence is not a start-up failure; the refusal comes later,
    // when a graph is asked for.
    Result initialize() override { return result::ok; }
    void uninitialize() override {}
    Result createGraph(std::unique_ptr<MediaGraph>&) override { return result::fail; }
};

class InterimGlyphs : public GlyphRasterizer {
public:
    // Callers must be ready for a null surface.
    std::unique_ptr<GlyphSurface> createSurface(std::uint32_t, std::uint32_t) override {
        return nullptr;
    }
};
