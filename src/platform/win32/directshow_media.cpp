#include "platform/win32/directshow_media.h"

#include <windows.h>
#include <dshow.h>

#include <new>

static_assert(EC_COMPLETE == media::completeEvent, "the completion event code");

namespace {

constexpr int widePathCapacity = MAX_PATH;
// How far short of its duration a finished stream may report its position.
constexpr REFTIME endToleranceSeconds = 0.1;

// One filter graph. Each call queries its control interface afresh, uses it
// once and releases it, so nothing but the builder is held between calls.
class DirectShowGraph : public MediaGraph {
public:
    explicit DirectShowGraph(IGraphBuilder* builder) : builder_(builder) {}
    ~DirectShowGraph() override { builder_->Release(); }
    DirectShowGraph(const DirectShowGraph&) = delete;
    DirectShowGraph& operator=(const DirectShowGraph&) = delete;

    Result renderFile(const char* path) override {
        WCHAR widePath[widePathCapacity];
        if (MultiByteToWideChar(CP_ACP, 0, path, -1, widePath, widePathCapacity) == 0) {
            // Too long or not convertible: nothing to render.
            return HRESULT_FROM_WIN32(GetLastError());
        }
        return builder_->RenderFile(widePath, nullptr);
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
};

}  // namespace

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
