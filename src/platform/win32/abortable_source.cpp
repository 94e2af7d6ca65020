/*
 * Puts a source filter of its own before the system's file source in a DirectShow graph and passes
 * reads through until told to abort. Downstream filters connect to this filter's single pin, which
 * borrows its media types from the system pin and forwards each IAsyncReader call to the system
 * reader. An abort sets a one-way flag that refuses new reads, then starts a flush that is never
 * ended, to release reads already waiting. Filter and pin share one reference count, so holding
 * either keeps both alive, along with the system objects they own.
 */
#include "platform/win32/abortable_source.h"

#include <cstring>
#include <cwchar>
#include <initializer_list>
#include <new>

namespace {

// Serves both as the pin's display name and as its id: QueryId hands it out and FindPin accepts
// only an exact match.
constexpr WCHAR pinName[] = L"Output";
constexpr WCHAR systemSourceName[] = L"File Source";
constexpr WCHAR filterName[] = L"Abortable Source";

// Leaves the type blank, so a second call on it finds nothing to free.
void freeMediaType(AM_MEDIA_TYPE& type) {
    if (type.pbFormat) CoTaskMemFree(type.pbFormat);
    if (type.pUnk) type.pUnk->Release();
    type = AM_MEDIA_TYPE{};
}

// For types handed out by an enumerator, where the structure itself is a COM allocation as well as
// its format block.
void deleteMediaType(AM_MEDIA_TYPE* type) {
    freeMediaType(*type);
    CoTaskMemFree(type);
}

HRESULT copyMediaType(const AM_MEDIA_TYPE& from, AM_MEDIA_TYPE& to) {
    to = from;
    // The plain assignment copied the source's pointer. It is cleared at once so that the two
    // types never own the same format block.
    to.pbFormat = nullptr;
    if (from.cbFormat > 0) {
        to.pbFormat = static_cast<BYTE*>(CoTaskMemAlloc(from.cbFormat));
        if (!to.pbFormat) {
            // pUnk has not been counted for the copy yet, so blanking it here drops nothing that
            // would need a Release.
            to = AM_MEDIA_TYPE{};
            return E_OUTOFMEMORY;
        }
        std::memcpy(to.pbFormat, from.pbFormat, from.cbFormat);
    }
    if (to.pUnk) to.pUnk->AddRef();
    return S_OK;
}

// QueryInterface's answer for an object that is `self` under each of the ids.
template <class Interface>
HRESULT answerAs(Interface* self, REFIID iid, std::initializer_list<IID> ids, void** object) {
    for (const IID& id : ids) {
        if (iid == id) {
            *object = self;
            // The reference counted here belongs to the caller of QueryInterface.
            self->AddRef();
            return S_OK;
        }
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

// The reference count of an object of ours that deletes itself at its last Release.
class References {
public:
    ULONG add() { return InterlockedIncrement(&count_); }
    template <class Object>
    ULONG release(Object* self) {
        // The result is kept in a local because the count lives inside the object: after the
        // delete, count_ must not be touched.
        const LONG left = InterlockedDecrement(&count_);
        if (left == 0) delete self;
        return left;
    }

private:
    // Starts at 1, the reference of whoever called new, so a fresh object needs no AddRef.
    volatile LONG count_ = 1;
};

// A type asked for with blank fields accepts any value there.
bool fits(const AM_MEDIA_TYPE& offered, const AM_MEDIA_TYPE* asked) {
    if (!asked) return true;
    // GUID_NULL is the blank value. Asking for a major type with a blank subtype, for example,
    // takes the first offered type of that major type, whatever its subtype.
    const bool major = asked->majortype == GUID_NULL || asked->majortype == offered.majortype;
    const bool sub = asked->subtype == GUID_NULL || asked->subtype == offered.subtype;
    return major && sub;
}

class SourceFilter;

// The one output pin. Its references are its filter's.
class SourcePin final : public IPin, public IAsyncReader {
public:
    // Takes over the caller's references to the system pin and reader without counting them again;
    // the destructor gives them back.
    SourcePin(SourceFilter& filter, IPin* systemPin, IAsyncReader* systemReader)
        : filter_(filter), systemPin_(systemPin), systemReader_(systemReader) {}
    ~SourcePin() {
        Disconnect();
        systemReader_->Release();
        systemPin_->Release();
    }
    SourcePin(const SourcePin&) = delete;
    SourcePin& operator=(const SourcePin&) = delete;

    // The exchange returns the previous value, so just the first call sees 0 and starts the flush.
    // The flag is set before the flush: reads that arrive later are refused by the flag, while
    // those already inside the system reader are ended by the flush.
    void abortReads() {
        if (InterlockedExchange(&aborted_, 1) == 0) systemReader_->BeginFlush();
    }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        // IAsyncReader is a separate base with its own pointer, so it needs its own cast. IUnknown
        // is answered through IPin alone, since COM identifies an object by getting the same
        // IUnknown pointer each time.
        if (iid == IID_IAsyncReader) {
            return answerAs(static_cast<IAsyncReader*>(this), iid, {IID_IAsyncReader}, object);
        }
        return answerAs(static_cast<IPin*>(this), iid, {IID_IUnknown, IID_IPin}, object);
    }
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    // IPin: an output pin that offers the system source's types.
    HRESULT STDMETHODCALLTYPE Connect(IPin* receiver, const AM_MEDIA_TYPE* asked) override {
        if (!receiver) return E_POINTER;
        if (connected_) return VFW_E_ALREADY_CONNECTED;
        IEnumMediaTypes* types = nullptr;
        const HRESULT listed = systemPin_->EnumMediaTypes(&types);
        if (FAILED(listed)) return listed;
        AM_MEDIA_TYPE* offered = nullptr;
        HRESULT answer = VFW_E_NO_ACCEPTABLE_TYPES;
        // Tries the system pin's types in order until the receiver takes one. If keeping an
        // accepted type fails, the loop goes on, and a later success replaces the error in answer.
        while (!connected_ && types->Next(1, &offered, nullptr) == S_OK) {
            if (fits(*offered, asked) && receiver->ReceiveConnection(this, offered) == S_OK)
                answer = keepConnection(receiver, *offered);
            // Freed on success too, because keepConnection stores its own copy.
            deleteMediaType(offered);
        }
        types->Release();
        return answer;
    }
    HRESULT STDMETHODCALLTYPE ReceiveConnection(IPin*, const AM_MEDIA_TYPE*) override {
        return E_UNEXPECTED;
    }
    // Undoes just this pin's side and does not call the receiver. The destructor uses it as well,
    // and S_FALSE tells that there was nothing to undo.
    HRESULT STDMETHODCALLTYPE Disconnect() override {
        if (!connected_) return S_FALSE;
        connected_->Release();
        connected_ = nullptr;
        freeMediaType(type_);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE ConnectedTo(IPin** pin) override {
        *pin = connected_;
        if (!connected_) return VFW_E_NOT_CONNECTED;
        connected_->AddRef();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE ConnectionMediaType(AM_MEDIA_TYPE* type) override {
        if (!connected_) {
            *type = AM_MEDIA_TYPE{};
            return VFW_E_NOT_CONNECTED;
        }
        return copyMediaType(type_, *type);
    }
    HRESULT STDMETHODCALLTYPE QueryPinInfo(PIN_INFO* info) override;
    HRESULT STDMETHODCALLTYPE QueryDirection(PIN_DIRECTION* direction) override {
        *direction = PINDIR_OUTPUT;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE QueryId(LPWSTR* id) override {
        *id = static_cast<LPWSTR>(CoTaskMemAlloc(sizeof pinName));
        // The caller frees the string with CoTaskMemFree. sizeof counts the terminating zero, so
        // the copy is complete: seven characters for the six letters.
        if (!*id) return E_OUTOFMEMORY;
        std::memcpy(*id, pinName, sizeof pinName);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE QueryAccept(const AM_MEDIA_TYPE* type) override {
        return systemPin_->QueryAccept(type);
    }
    HRESULT STDMETHODCALLTYPE EnumMediaTypes(IEnumMediaTypes** types) override {
        return systemPin_->EnumMediaTypes(types);
    }
    HRESULT STDMETHODCALLTYPE QueryInternalConnections(IPin**, ULONG*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE EndOfStream() override { return E_UNEXPECTED; }
    HRESULT STDMETHODCALLTYPE NewSegment(REFERENCE_TIME, REFERENCE_TIME, double) override {
        return S_OK;
    }

    // IAsyncReader: the system source's, until aborted.
    HRESULT STDMETHODCALLTYPE RequestAllocator(IMemAllocator* preferred,
                                               ALLOCATOR_PROPERTIES* properties,
                                               IMemAllocator** actual) override {
        return aborted() ? E_ABORT
                         : systemReader_->RequestAllocator(preferred, properties, actual);
    }
    HRESULT STDMETHODCALLTYPE Request(IMediaSample* sample, DWORD_PTR user) override {
        return aborted() ? VFW_E_WRONG_STATE : systemReader_->Request(sample, user);
    }
    HRESULT STDMETHODCALLTYPE WaitForNext(DWORD timeout, IMediaSample** sample,
                                          DWORD_PTR* user) override {
        // Passed on even after an abort, so that requests queued earlier can still be collected.
        return systemReader_->WaitForNext(timeout, sample, user);
    }
    HRESULT STDMETHODCALLTYPE SyncReadAligned(IMediaSample* sample) override {
        return aborted() ? E_ABORT : systemReader_->SyncReadAligned(sample);
    }
    HRESULT STDMETHODCALLTYPE SyncRead(LONGLONG position, LONG length, BYTE* buffer) override {
        return aborted() ? E_ABORT : systemReader_->SyncRead(position, length, buffer);
    }
    HRESULT STDMETHODCALLTYPE Length(LONGLONG* total, LONGLONG* available) override {
        return systemReader_->Length(total, available);
    }
    // One pair for both interfaces, whose flushes share their names: the
    // reader's. Once aborted, the flush stays.
    HRESULT STDMETHODCALLTYPE BeginFlush() override { return systemReader_->BeginFlush(); }
    HRESULT STDMETHODCALLTYPE EndFlush() override {
        // After an abort the caller is told the flush ended, but the system reader stays in it;
        // passing the call on would let its reads resume.
        return aborted() ? S_OK : systemReader_->EndFlush();
    }

private:
    // Swapping 0 for 0 changes nothing and serves as an atomic read. Nothing sets the flag back to
    // 0, so an abort is final.
    bool aborted() { return InterlockedCompareExchange(&aborted_, 0, 0) != 0; }
    HRESULT keepConnection(IPin* receiver, const AM_MEDIA_TYPE& type) {
        // type_ is blank at this point, since Disconnect frees it, so overwriting it leaks
        // nothing.
        const HRESULT copied = copyMediaType(type, type_);
        if (FAILED(copied)) {
            // The receiver has already accepted the connection, so it has to be told to drop it
            // again.
            receiver->Disconnect();
            return copied;
        }
        receiver->AddRef();
        connected_ = receiver;
        return S_OK;
    }

    // Not counted: the pin is a member of the filter, and a counted reference would keep the
    // filter alive forever.
    SourceFilter& filter_;
    IPin* systemPin_;
    IAsyncReader* systemReader_;
    // Counted, and non-null exactly while connected; type_ holds a format block only during that
    // time.
    IPin* connected_ = nullptr;
    AM_MEDIA_TYPE type_{};
    volatile LONG aborted_ = 0;
};

// The filter: one pin, no work of its own in any state.
class SourceFilter final : public AbortableSource {
public:
    // Takes over all three references. The pin merely stores the reference to the filter, which is
    // still under construction here.
    SourceFilter(IBaseFilter* system, IPin* systemPin, IAsyncReader* systemReader)
        : system_(system), pin_(*this, systemPin, systemReader) {}
    ~SourceFilter() {
        if (clock_) clock_->Release();
        // pin_ is destroyed after this body, and releases its receiver, the system reader and the
        // system pin then.
        system_->Release();
    }
    SourceFilter(const SourceFilter&) = delete;
    SourceFilter& operator=(const SourceFilter&) = delete;

    IPin* output() override { return &pin_; }
    void abortReads() override { pin_.abortReads(); }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        // AbortableSource has no id of its own here, so a caller gets that interface from
        // addAbortableSource and not by query.
        return answerAs(static_cast<IBaseFilter*>(this), iid,
                        {IID_IUnknown, IID_IPersist, IID_IMediaFilter, IID_IBaseFilter}, object);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return references_.add(); }
    ULONG STDMETHODCALLTYPE Release() override { return references_.release(this); }

    // IPersist, IMediaFilter
    HRESULT STDMETHODCALLTYPE GetClassID(CLSID* id) override {
        *id = GUID_NULL;
        return S_OK;
    }
    // State changes are just recorded and complete at once: downstream pulls the data through the
    // pin's reader, so there is nothing to start or stop.
    HRESULT STDMETHODCALLTYPE Stop() override { return keep(State_Stopped); }
    HRESULT STDMETHODCALLTYPE Pause() override { return keep(State_Paused); }
    HRESULT STDMETHODCALLTYPE Run(REFERENCE_TIME) override { return keep(State_Running); }
    HRESULT STDMETHODCALLTYPE GetState(DWORD, FILTER_STATE* state) override {
        *state = state_;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE SetSyncSource(IReferenceClock* clock) override {
        // Counted before the old clock is released, so setting the same clock again cannot drop
        // its last reference.
        if (clock) clock->AddRef();
        if (clock_) clock_->Release();
        clock_ = clock;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetSyncSource(IReferenceClock** clock) override {
        *clock = clock_;
        if (clock_) clock_->AddRef();
        return S_OK;
    }

    // IBaseFilter
    HRESULT STDMETHODCALLTYPE EnumPins(IEnumPins** pins) override;
    HRESULT STDMETHODCALLTYPE FindPin(LPCWSTR id, IPin** pin) override {
        *pin = nullptr;
        if (!id || std::wcscmp(id, pinName) != 0) return VFW_E_NOT_FOUND;
        *pin = &pin_;
        pin_.AddRef();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE QueryFilterInfo(FILTER_INFO* info) override {
        std::memcpy(info->achName, name_, sizeof name_);
        info->pGraph = graph_;
        // The caller receives a counted graph pointer and releases it, although the filter's own
        // pointer is uncounted.
        if (graph_) graph_->AddRef();
        return S_OK;
    }
    // The graph holds the filter, so the filter does not hold the graph.
    HRESULT STDMETHODCALLTYPE JoinFilterGraph(IFilterGraph* graph, LPCWSTR name) override {
        graph_ = graph;
        name_[0] = 0;
        // Appends to the name just emptied. The limit leaves room for the zero that wcsncat adds,
        // so a long name is cut to MAX_FILTER_NAME - 1 characters.
        if (name) std::wcsncat(name_, name, MAX_FILTER_NAME - 1);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE QueryVendorInfo(LPWSTR*) override { return E_NOTIMPL; }

private:
    HRESULT keep(FILTER_STATE state) {
        state_ = state;
        return S_OK;
    }

    References references_;
    IBaseFilter* system_;
    SourcePin pin_;
    IFilterGraph* graph_ = nullptr;
    WCHAR name_[MAX_FILTER_NAME] = {};
    FILTER_STATE state_ = State_Stopped;
    IReferenceClock* clock_ = nullptr;
};

// Defined down here because they need the complete SourceFilter. A pin held by anyone keeps the
// whole filter alive.
ULONG SourcePin::AddRef() { return filter_.AddRef(); }
ULONG SourcePin::Release() { return filter_.Release(); }

HRESULT SourcePin::QueryPinInfo(PIN_INFO* info) {
    info->pFilter = &filter_;
    filter_.AddRef();
    info->dir = PINDIR_OUTPUT;
    std::memcpy(info->achName, pinName, sizeof pinName);
    return S_OK;
}

// The filter's one pin, once.
class PinList final : public IEnumPins {
public:
    PinList(SourceFilter& filter, ULONG position) : filter_(filter), position_(position) {
        // Holds the filter, and with it the pin, for as long as the list exists.
        filter_.AddRef();
    }
    ~PinList() { filter_.Release(); }
    PinList(const PinList&) = delete;
    PinList& operator=(const PinList&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        return answerAs(static_cast<IEnumPins*>(this), iid, {IID_IUnknown, IID_IEnumPins}, object);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return references_.add(); }
    ULONG STDMETHODCALLTYPE Release() override { return references_.release(this); }

    HRESULT STDMETHODCALLTYPE Next(ULONG count, IPin** pins, ULONG* fetched) override {
        ULONG given = 0;
        // position_ is 0 before the pin and 1 after it. On a fresh list Next(3) gives one pin and
        // S_FALSE, as fewer came than asked; a further Next(1) gives none and S_FALSE.
        if (count > 0 && position_ == 0) {
            pins[0] = filter_.output();
            pins[0]->AddRef();
            position_ = given = 1;
        }
        if (fetched) *fetched = given;
        return given == count ? S_OK : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE Skip(ULONG count) override {
        const ULONG wanted = position_ + count;
        // Stops at the end of the list: from 0, Skip(1) moves to 1 and answers S_OK; another
        // Skip(1) wants 2, stays at 1 and answers S_FALSE.
        position_ = wanted > 1 ? 1 : wanted;
        return wanted > 1 ? S_FALSE : S_OK;
    }
    HRESULT STDMETHODCALLTYPE Reset() override {
        position_ = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Clone(IEnumPins** copy) override {
        *copy = new (std::nothrow) PinList(filter_, position_);
        return *copy ? S_OK : E_OUTOFMEMORY;
    }

private:
    References references_;
    SourceFilter& filter_;
    ULONG position_;
};

HRESULT SourceFilter::EnumPins(IEnumPins** pins) {
    *pins = new (std::nothrow) PinList(*this, 0);
    return *pins ? S_OK : E_OUTOFMEMORY;
}

// The system source's first pin and its reader; both empty on failure.
HRESULT readerOf(IBaseFilter* system, IPin*& pin, IAsyncReader*& reader) {
    IEnumPins* pins = nullptr;
    HRESULT found = system->EnumPins(&pins);
    if (FAILED(found)) return found;
    // An empty list answers S_FALSE, which FAILED does not count as a failure, so anything but
    // S_OK is turned into an error.
    found = pins->Next(1, &pin, nullptr) == S_OK ? S_OK : VFW_E_NOT_FOUND;
    pins->Release();
    if (FAILED(found)) return found;
    found = pin->QueryInterface(IID_IAsyncReader, reinterpret_cast<void**>(&reader));
    if (FAILED(found)) {
        pin->Release();
        pin = nullptr;
    }
    return found;
}

}  // namespace

HRESULT addAbortableSource(IGraphBuilder* graph, const WCHAR* path, AbortableSource** added) {
    *added = nullptr;
    IBaseFilter* system = nullptr;
    HRESULT result = graph->AddSourceFilter(path, systemSourceName, &system);
    if (FAILED(result)) return result;
    IPin* pin = nullptr;
    IAsyncReader* reader = nullptr;
    result = readerOf(system, pin, reader);
    if (FAILED(result)) {
        system->Release();
        return result;
    }
    // From here the filter owns system, pin and reader. Before this succeeds, each must be
    // released by hand.
    SourceFilter* filter = new (std::nothrow) SourceFilter(system, pin, reader);
    if (!filter) {
        reader->Release();
        pin->Release();
        system->Release();
        return E_OUTOFMEMORY;
    }
    // The graph counts its own reference, so the one from new is left for the caller. If adding
    // fails, releasing that one deletes the filter and lets go of all it took over.
    result = graph->AddFilter(filter, filterName);
    if (FAILED(result)) {
        filter->Release();
        return result;
    }
    *added = filter;
    return S_OK;
}
