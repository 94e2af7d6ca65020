#pragma once
#include <gst/gst.h>

// The state changes of one playbin, made in order on a thread of its own.
// Opening a file takes as long as the file does (a FIFO without a writer: for
// ever), stopping takes as long as the sound device does (a hung one: for
// ever), and neither may hold up the frame loop or the shutdown. Once its graph
// lets go, the thread skips the steps still asked for, takes the playbin to
// NULL and frees it, as soon as the step under way returns; a step that never
// returns leaves the thread and the playbin behind.
class PlaybinWorker {
public:
    enum class Step { pause, play, ready, rewind, volume };

    // Takes over one reference to the playbin. Null, with that reference
    // dropped, when no thread can be started.
    static PlaybinWorker* start(GstElement* playbin);
    // Waits up to `microseconds` for every worker let go to have freed its
    // playbin; true when all have.
    static bool waitForAllEnded(gint64 microseconds);

    // False when the step cannot be queued: too many wait already.
    bool ask(Step step, double volume = 0);
    // True once the first pause has been made, with what it answered.
    bool pauseAnswered(GstStateChangeReturn& answer);
    // The caller's last call; the worker then frees itself.
    void letGo();

private:
    struct Request {
        Step step = Step::pause;
        double volume = 0;
    };
    static constexpr int queueCapacity = 8;

    explicit PlaybinWorker(GstElement* playbin);
    ~PlaybinWorker();
    PlaybinWorker(const PlaybinWorker&) = delete;
    PlaybinWorker& operator=(const PlaybinWorker&) = delete;

    static gpointer work(gpointer self);
    bool nextRequest(Request& request);
    void make(const Request& request);
    void dropHolder();

    GstElement* playbin_;
    GMutex lock_;
    GCond asked_;
    Request queue_[queueCapacity];
    int head_ = 0, count_ = 0;
    bool letGo_ = false;
    bool pauseMade_ = false;
    GstStateChangeReturn pauseAnswer_ = GST_STATE_CHANGE_FAILURE;
    gint holders_ = 2;  // the graph and the thread; the last to let go frees it
};
