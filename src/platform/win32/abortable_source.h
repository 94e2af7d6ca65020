#pragma once
#include <windows.h>
#include <dshow.h>

// A source filter in front of the system's file source, whose reads it
// passes on until it is aborted: from then on every read fails at once, so a
// graph build that scans a huge file for minutes ends within moments, and its
// thread with it, before the process ends.
class AbortableSource : public IBaseFilter {
public:
    // The output pin the graph renders; it lives as long as the filter.
    virtual IPin* output() = 0;
    // Safe from any thread, at any time, more than once.
    virtual void abortReads() = 0;
};

// Adds the system's file source for the path and an AbortableSource reading
// through it to the graph; `added` then holds a reference of the caller's.
HRESULT addAbortableSource(IGraphBuilder* graph, const WCHAR* path, AbortableSource** added);
