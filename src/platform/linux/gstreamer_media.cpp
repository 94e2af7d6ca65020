#include "platform/linux/gstreamer_media.h"

#include <gst/gst.h>

#include <cmath>
#include <new>

namespace {

// DirectShow's answers, which the player's state machine knows.
constexpr Result timedOut = makeResult(0x80004004);  // E_ABORT: still playing
constexpr std::int32_t errorAbortEvent = 3;          // EC_ERRORABORT
constexpr std::int32_t silentLevel = -10000;

// playbin's GstPlayFlags: audio only, with its own volume element.
constexpr guint audioFlag = 0x2, softVolumeFlag = 0x10;

// Hundredths of a decibel as playbin's linear factor; -100 dB is silence.
double linearVolume(std::int32_t level) {
    return level <= silentLevel ? 0.0 : std::pow(10.0, level / 2000.0);
}

Result fromStateChange(GstStateChangeReturn change) {
    return change == GST_STATE_CHANGE_FAILURE ? result::fail : result::ok;
}

// One playbin. Stopping takes it to READY, which closes the file and puts the
// position back at the start; playing opens it again.
class GStreamerGraph : public MediaGraph {
public:
    GStreamerGraph(GstElement* playbin, GstBus* bus) : playbin_(playbin), bus_(bus) {}
    ~GStreamerGraph() override {
        gst_element_set_state(playbin_, GST_STATE_NULL);
        gst_object_unref(bus_);
        gst_object_unref(playbin_);
    }
    GStreamerGraph(const GStreamerGraph&) = delete;
    GStreamerGraph& operator=(const GStreamerGraph&) = delete;

    // The URI is made by GStreamer from the path, never parsed from text of
    // ours, so no path can become a pipeline description.
    Result beginRender(const char* path) override {
        gchar* uri = gst_filename_to_uri(path, nullptr);
        if (!uri) return result::fail;
        g_object_set(playbin_, "uri", uri, "flags", audioFlag | softVolumeFlag, nullptr);
        g_free(uri);
        // Opening the file is immediate; finding its decoder goes on in the
        // background, so a huge file costs no more here than a small one.
        return fromStateChange(gst_element_set_state(playbin_, GST_STATE_PAUSED));
    }
    // The render has ended once the pause has taken hold, or failed.
    bool renderEnded(Result& rendered) override {
        const GstStateChangeReturn change = gst_element_get_state(playbin_, nullptr, nullptr, 0);
        if (change == GST_STATE_CHANGE_ASYNC) return false;
        rendered = fromStateChange(change);
        return true;
    }
    Result run() override {
        return fromStateChange(gst_element_set_state(playbin_, GST_STATE_PLAYING));
    }
    Result stop() override {
        return fromStateChange(gst_element_set_state(playbin_, GST_STATE_READY));
    }
    Result seekToStart() override {
        GstState state = GST_STATE_NULL;
        gst_element_get_state(playbin_, &state, nullptr, 0);
        if (state <= GST_STATE_READY) return result::ok;  // nothing is open: at the start
        const bool sought = gst_element_seek_simple(
            playbin_, GST_FORMAT_TIME,
            static_cast<GstSeekFlags>(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_KEY_UNIT), 0);
        return sought ? result::ok : result::fail;
    }
    Result setVolume(std::int32_t level) override {
        g_object_set(playbin_, "volume", linearVolume(level), nullptr);
        return result::ok;
    }
    // Takes the end or an error off the bus, and drops what came before it.
    Result pollCompletion(std::int32_t& eventCode) override {
        GstMessage* message = gst_bus_pop_filtered(
            bus_, static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
        if (!message) return timedOut;
        eventCode = GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS ? media::completeEvent
                                                                 : errorAbortEvent;
        gst_message_unref(message);
        return result::ok;
    }

private:
    GstElement* playbin_;
    GstBus* bus_;
};

}  // namespace

Result GStreamerMediaSystem::initialize() {
    return gst_init_check(nullptr, nullptr, nullptr) ? result::ok : result::fail;
}

void GStreamerMediaSystem::uninitialize() {}

Result GStreamerMediaSystem::createGraph(std::unique_ptr<MediaGraph>& graph) {
    GstElement* playbin = gst_element_factory_make("playbin", nullptr);
    if (!playbin) return result::fail;
    gst_object_ref_sink(playbin);
    GstBus* bus = gst_element_get_bus(playbin);
    graph.reset(new (std::nothrow) GStreamerGraph(playbin, bus));
    if (!graph) {
        gst_object_unref(bus);
        gst_object_unref(playbin);
        return result::outOfMemory;
    }
    return result::ok;
}
