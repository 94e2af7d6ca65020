#include "platform/linux/gstreamer_media.h"

#include <gst/gst.h>

#include <cmath>
#include <new>

#include "platform/linux/playbin_worker.h"

namespace {

// DirectShow's answers, which the player's state machine knows.
constexpr Result timedOut = makeResult(0x80004004);  // E_ABORT: still playing
constexpr std::int32_t errorAbortEvent = 3;          // EC_ERRORABORT
constexpr std::int32_t silentLevel = -10000;
// Freeing a playing graph takes milliseconds; a hung device never frees it.
constexpr gint64 endWaitMicroseconds = 300 * 1000;

// playbin's GstPlayFlags: audio only, with its own volume element.
constexpr guint audioFlag = 0x2, softVolumeFlag = 0x10;

// Hundredths of a decibel as playbin's linear factor; -100 dB is silence.
double linearVolume(std::int32_t level) {
    return level <= silentLevel ? 0.0 : std::pow(10.0, level / 2000.0);
}

Result fromStateChange(GstStateChangeReturn change) {
    return change == GST_STATE_CHANGE_FAILURE ? result::fail : result::ok;
}

// One playbin, whose state changes its worker makes; this thread only sets
// the file and reads the state and the bus, which never wait. Stopping takes
// it to READY, which closes the file and puts the position back at the start;
// playing opens it again.
class GStreamerGraph : public MediaGraph {
public:
    GStreamerGraph(GstElement* playbin, GstBus* bus, PlaybinWorker& worker)
        : playbin_(playbin), bus_(bus), worker_(worker) {}
    ~GStreamerGraph() override {
        worker_.letGo();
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
        return asked(PlaybinWorker::Step::pause);
    }
    // The render has ended once the pause has taken hold, or failed.
    bool renderEnded(Result& rendered) override {
        GstStateChangeReturn change = GST_STATE_CHANGE_ASYNC;
        if (!worker_.pauseAnswered(change)) return false;
        if (change == GST_STATE_CHANGE_ASYNC)
            change = gst_element_get_state(playbin_, nullptr, nullptr, 0);
        if (change == GST_STATE_CHANGE_ASYNC) return false;
        rendered = fromStateChange(change);
        return true;
    }
    Result run() override { return asked(PlaybinWorker::Step::play); }
    Result stop() override { return asked(PlaybinWorker::Step::ready); }
    Result seekToStart() override { return asked(PlaybinWorker::Step::rewind); }
    Result setVolume(std::int32_t level) override {
        return asked(PlaybinWorker::Step::volume, linearVolume(level));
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
    Result asked(PlaybinWorker::Step step, double volume = 0) {
        return worker_.ask(step, volume) ? result::ok : result::fail;
    }

    GstElement* playbin_;
    GstBus* bus_;
    PlaybinWorker& worker_;
};

}  // namespace

GStreamerMediaSystem::~GStreamerMediaSystem() {
    PlaybinWorker::waitForAllEnded(endWaitMicroseconds);
}

Result GStreamerMediaSystem::initialize() {
    return gst_init_check(nullptr, nullptr, nullptr) ? result::ok : result::fail;
}

void GStreamerMediaSystem::uninitialize() {}

Result GStreamerMediaSystem::createGraph(std::unique_ptr<MediaGraph>& graph) {
    GstElement* playbin = gst_element_factory_make("playbin", nullptr);
    if (!playbin) return result::fail;
    gst_object_ref_sink(playbin);
    PlaybinWorker* worker = PlaybinWorker::start(GST_ELEMENT(gst_object_ref(playbin)));
    if (!worker) {
        gst_object_unref(playbin);
        return result::fail;
    }
    GstBus* bus = gst_element_get_bus(playbin);
    graph.reset(new (std::nothrow) GStreamerGraph(playbin, bus, *worker));
    if (!graph) {
        worker->letGo();
        gst_object_unref(bus);
        gst_object_unref(playbin);
        return result::outOfMemory;
    }
    return result::ok;
}
