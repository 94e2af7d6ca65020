#include "platform/linux/playbin_worker.h"

#include <new>

namespace {

// The workers whose playbin is not freed yet, for the process's end. Static
// GLib locks need no initialisation and are never torn down, so a worker left
// behind may still reach them while the process ends.
GMutex liveLock;
GCond liveChanged;
int liveWorkers = 0;

void countWorker(int change) {
    g_mutex_lock(&liveLock);
    liveWorkers += change;
    g_cond_broadcast(&liveChanged);
    g_mutex_unlock(&liveLock);
}

}  // namespace

PlaybinWorker::PlaybinWorker(GstElement* playbin) : playbin_(playbin) {
    g_mutex_init(&lock_);
    g_cond_init(&asked_);
}

PlaybinWorker::~PlaybinWorker() {
    g_cond_clear(&asked_);
    g_mutex_clear(&lock_);
}

PlaybinWorker* PlaybinWorker::start(GstElement* playbin) {
    PlaybinWorker* worker = new (std::nothrow) PlaybinWorker(playbin);
    if (!worker) {
        gst_object_unref(playbin);
        return nullptr;
    }
    countWorker(+1);
    GThread* thread = g_thread_try_new("orbivane-playbin", work, worker, nullptr);
    if (!thread) {
        worker->letGo_ = true;
        work(worker);  // frees the playbin at once, on this thread: it never left NULL
        worker->dropHolder();
        return nullptr;
    }
    g_thread_unref(thread);  // detached: it ends by itself
    return worker;
}

bool PlaybinWorker::waitForAllEnded(gint64 microseconds) {
    const gint64 deadline = g_get_monotonic_time() + microseconds;
    g_mutex_lock(&liveLock);
    while (liveWorkers > 0 && g_cond_wait_until(&liveChanged, &liveLock, deadline)) {
    }
    const bool allEnded = liveWorkers == 0;
    g_mutex_unlock(&liveLock);
    return allEnded;
}

bool PlaybinWorker::ask(Step step, double volume) {
    g_mutex_lock(&lock_);
    const bool queued = count_ < queueCapacity;
    if (queued) {
        queue_[(head_ + count_++) % queueCapacity] = Request{step, volume};
        g_cond_signal(&asked_);
    }
    g_mutex_unlock(&lock_);
    return queued;
}

bool PlaybinWorker::pauseAnswered(GstStateChangeReturn& answer) {
    g_mutex_lock(&lock_);
    const bool made = pauseMade_;
    answer = pauseAnswer_;
    g_mutex_unlock(&lock_);
    return made;
}

void PlaybinWorker::letGo() {
    g_mutex_lock(&lock_);
    letGo_ = true;
    g_cond_signal(&asked_);
    g_mutex_unlock(&lock_);
    dropHolder();
}

gpointer PlaybinWorker::work(gpointer self) {
    PlaybinWorker* worker = static_cast<PlaybinWorker*>(self);
    Request request;
    while (worker->nextRequest(request)) worker->make(request);
    gst_element_set_state(worker->playbin_, GST_STATE_NULL);
    gst_object_unref(worker->playbin_);
    countWorker(-1);
    worker->dropHolder();
    return nullptr;
}

// Waits for a step; false once the graph has let go.
bool PlaybinWorker::nextRequest(Request& request) {
    g_mutex_lock(&lock_);
    while (!letGo_ && count_ == 0) g_cond_wait(&asked_, &lock_);
    const bool taken = !letGo_;
    if (taken) {
        request = queue_[head_];
        head_ = (head_ + 1) % queueCapacity;
        --count_;
    }
    g_mutex_unlock(&lock_);
    return taken;
}

// The answers of all but the first pause are not kept: a failure shows as an
// error on the bus, where the end of the track is looked for.
void PlaybinWorker::make(const Request& request) {
    switch (request.step) {
        case Step::pause: {
            const GstStateChangeReturn answer = gst_element_set_state(playbin_, GST_STATE_PAUSED);
            g_mutex_lock(&lock_);
            if (!pauseMade_) pauseAnswer_ = answer;
            pauseMade_ = true;
            g_mutex_unlock(&lock_);
            break;
        }
        case Step::play:
            gst_element_set_state(playbin_, GST_STATE_PLAYING);
            break;
        case Step::ready:
            gst_element_set_state(playbin_, GST_STATE_READY);
            break;
        case Step::rewind: {
            GstState state = GST_STATE_NULL;
            gst_element_get_state(playbin_, &state, nullptr, 0);
            if (state <= GST_STATE_READY) break;  // nothing is open: at the start already
            gst_element_seek_simple(
                playbin_, GST_FORMAT_TIME,
                static_cast<GstSeekFlags>(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_KEY_UNIT), 0);
            break;
        }
        case Step::volume:
            g_object_set(playbin_, "volume", request.volume, nullptr);
            break;
    }
}

void PlaybinWorker::dropHolder() {
    if (g_atomic_int_dec_and_test(&holders_)) delete this;
}
