#pragma once

// Every device reset (each resize of the hack's window) frees the scene's
// textures and makes them again: some 40 MB in blocks of up to a few
// megabytes, with the OpenGL driver's copies. glibc raises its mmap threshold
// to the largest block freed, so from the first reset on those blocks come
// from the heap, which keeps a little more with each reset in the holes left
// between the small blocks made meanwhile. A fixed threshold keeps every large
// block in a mapping of its own, given back when it is freed.
void keepLargeBlocksOutOfTheHeap();
