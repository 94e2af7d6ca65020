#include "platform/win32/directshow_media.h"

#include <windows.h>
#include <dshow.h>

#include <new>

#include "platform/win32/abortable_source.h"

static_assert(EC_COMPLETE == media::completeEvent, "the completion event code");

namespace {

constexpr int widePathCapacity = MAX_PATH;
// How far short of its duration a finished stream may report its position.
constexpr REFTIME endToleranceSeconds = 0.1;
// How long the process's end waits for builds that were told to stop.
constexpr DWORD buildEndMilliseconds = 3000;
constexpr DWORD buildEndStepMilliseconds = 10;

// The build threads, of every graph, still in DirectShow's code.
volatile LONG buildsUnderWay = 0;

// One graph build on a thread of its own: the splitters may scan a huge file
// for minutes, and the saver must fly and answer its input meanwhile. The file
// is read through an AbortableSource, so a graph destroyed while it builds
// ends the build within moments without waiting for it. The graph and the
// thread share the job; whichever lets go last frees it. The filter graph is
// free-threaded, so the thread may build in it what the saver's thread plays.
class RenderJob {
public:
    RenderJob() { InitializeCriticalSection(&lock_); }
    ~RenderJob() { DeleteCriticalSection(&lock_); }
    RenderJob(const RenderJob&) = delete;
    RenderJob& operator=(const RenderJob&) = delete;

    IGraphBuilder* builder = nullptr;  // the thread's own reference, released after the build
    WCHAR path[widePathCapacity] = {};
    HRESULT result = E_PENDING;
    volatile LONG ended = 0;
    volatile LONG holders = 2;

    // The thread's source while it builds through it, or null.
    void share(AbortableSource* source) {
        EnterCriticalSection(&lock_);
        source_ = source;
        if (source_ && abandoned_) source_->abortReads();
        LeaveCriticalSection(&lock_);
    }
    // The graph's end: the build's reads fail from now on.
    void abandon() {
        EnterCriticalSection(&lock_);
        abandoned_ = true;
        if (source_) source_->abortReads();
        LeaveCriticalSection(&lock_);
    }

private:
    CRITICAL_SECTION lock_;
    AbortableSource* source_ = nullptr;
    bool abandoned_ = false;
};

void letGo(RenderJob* job) {
    if (InterlockedDecrement(&job->holders) == 0) delete job;
}

HRESULT build(RenderJob& job) {
    AbortableSource* source = nullptr;
    const HRESULT added = addAbortableSource(job.builder, job.path, &source);
    if (FAILED(added)) return added;
    job.share(source);
    const HRESULT rendered = job.builder->Render(source->output());
    job.share(nullptr);
    source->Release();
    return rendered;
}

DWORD WINAPI renderOnItsOwnThread(void* parameter) {
    RenderJob* job = static_cast<RenderJob*>(parameter);
    const HRESULT initialised = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    job->result = build(*job);
    job->builder->Release();
    if (SUCCEEDED(initialised)) CoUninitialize();
    InterlockedDecrement(&buildsUnderWay);  // nothing of DirectShow's is used from here on
    InterlockedExchange(&job->ended, 1);    // publishes the result
    letGo(job);
    return 0;
}

// Starts the job's thread at the saver's own idle priority, so a long scan
// never takes the processor from the flight.
HRESULT startRenderThread(RenderJob* job) {
    HANDLE thread = CreateThread(nullptr, 0, renderOnItsOwnThread, job, CREATE_SUSPENDED, nullptr);
    if (!thread) return HRESULT_FROM_WIN32(GetLastError());
    SetThreadPriority(thread, THREAD_PRIORITY_IDLE);
    InterlockedIncrement(&buildsUnderWay);
    ResumeThread(thread);
    CloseHandle(thread);
    return S_OK;
}

// One filter graph. Each call queries its control interface afresh, uses it
// once and releases it, so nothing but the builder is held between calls.
class DirectShowGraph : public MediaGraph {
public:
    explicit DirectShowGraph(IGraphBuilder* builder) : builder_(builder) {}
    ~DirectShowGraph() override {
        if (job_) {
            job_->abandon();
            letGo(job_);
        }
        builder_->Release();
    }
    DirectShowGraph(const DirectShowGraph&) = delete;
    DirectShowGraph& operator=(const DirectShowGraph&) = delete;

    Result beginRender(const char* path) override {
        RenderJob* job = new (std::nothrow) RenderJob;
        if (!job) return E_OUTOFMEMORY;
        if (MultiByteToWideChar(CP_ACP, 0, path, -1, job->path, widePathCapacity) == 0) {
            // Too long or not convertible: nothing to render.
            const HRESULT unconverted = HRESULT_FROM_WIN32(GetLastError());
            delete job;
            return unconverted;
        }
        builder_->AddRef();
        job->builder = builder_;
        const HRESULT started = startRenderThread(job);
        if (FAILED(started)) {
            builder_->Release();
            delete job;
            return started;
        }
        job_ = job;
        return S_OK;
    }
    bool renderEnded(Result& rendered) override {
        if (!job_ || InterlockedCompareExchange(&job_->ended, 0, 0) == 0) return false;
        rendered = job_->result;
        letGo(job_);
        job_ = nullptr;
        return true;
    }
    Result run() override {
        return use<IMediaControl>(IID_IMediaControl, [](IMediaControl* c) { return c->Run(); });
    }
    Result stop() override {
        return use<IMediaControl>(IID_IMediaControl, [](IMediaControl* c) { return c->Stop(); });
    }
    Result seekToStart() override {
        return use<IMediaPosition>(IID_IMediaPosition,
                                   [](IMediaPosition* p) { return p->put_CurrentPosition(0.0); });
    }
    Result setVolume(std::int32_t level) override {
        return use<IBasicAudio>(IID_IBasicAudio,
                                [level](IBasicAudio* a) { return a->put_Volume(level); });
    }
    Result pollCompletion(std::int32_t& eventCode) override {
        LONG code = 0;
        const Result waited = use<IMediaEvent>(
            IID_IMediaEvent, [&code](IMediaEvent* e) { return e->WaitForCompletion(0, &code); });
        if (succeeded(waited) && code == EC_COMPLETE && !atEnd()) {
            // Wine keeps the completion signalled once the graph runs again; a
            // stream short of its end is still playing, whatever that says.
            eventCode = 0;
            return E_ABORT;
        }
        eventCode = code;
        return waited;
    }

private:
    // True unless the position is known to lie short of the known duration.
    bool atEnd() {
        REFTIME position = 0;
        REFTIME duration = 0;
        const Result read = use<IMediaPosition>(IID_IMediaPosition, [&](IMediaPosition* p) {
            const HRESULT got = p->get_CurrentPosition(&position);
            return FAILED(got) ? got : p->get_Duration(&duration);
        });
        return failed(read) || position >= duration - endToleranceSeconds;
    }

    template <class Interface, class Call>
    Result use(REFIID iid, Call call) {
        Interface* control = nullptr;
        const HRESULT queried = builder_->QueryInterface(iid, reinterpret_cast<void**>(&control));
        if (FAILED(queried)) return queried;
        const HRESULT answered = call(control);
        control->Release();
        return answered;
    }

    IGraphBuilder* builder_;
    RenderJob* job_ = nullptr;  // the build under way, or one not yet seen to end
};

}  // namespace

// The process's ordinary end unloads every library, quartz and its decoders
// too: under Wine that tears GStreamer down under a build still scanning its
// file, and the process crashes. Every abandoned build has been told to stop;
// the end waits for them a moment, and should one still run, ends the process
// there and then, with the saver's exit code 0.
DirectShowMediaSystem::~DirectShowMediaSystem() {
    for (DWORD waited = 0; waited < buildEndMilliseconds; waited += buildEndStepMilliseconds) {
        if (InterlockedCompareExchange(&buildsUnderWay, 0, 0) == 0) return;
        Sleep(buildEndStepMilliseconds);
    }
    TerminateProcess(GetCurrentProcess(), 0);
}

Result DirectShowMediaSystem::initialize() { return CoInitialize(nullptr); }

void DirectShowMediaSystem::uninitialize() { CoUninitialize(); }

Result DirectShowMediaSystem::createGraph(std::unique_ptr<MediaGraph>& graph) {
    IGraphBuilder* builder = nullptr;
    const HRESULT created = CoCreateInstance(CLSID_FilterGraph, nullptr, CLSCTX_INPROC_SERVER,
                                             IID_IGraphBuilder,
                                             reinterpret_cast<void**>(&builder));
    if (FAILED(created)) return created;
    graph.reset(new (std::nothrow) DirectShowGraph(builder));
    if (!graph) {
        builder->Release();
        return E_OUTOFMEMORY;
    }
    return S_OK;
}
