/* Preloaded into an OpenGL program that presents through EGL (as Debian's
   xscreensaver hacks do): counts its buffer swaps and writes "fps N" to
   stderr once a second, the line the saver writes to its debugger output, so
   one parser reads both. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <time.h>

typedef unsigned (*SwapBuffers)(void *display, void *surface);

static double now(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

unsigned eglSwapBuffers(void *display, void *surface) {
    static SwapBuffers next;
    static double last;
    static unsigned frames;
    if (!next) {
        next = (SwapBuffers)dlsym(RTLD_NEXT, "eglSwapBuffers");
        last = now();
    }
    const unsigned swapped = next ? next(display, surface) : 0;
    ++frames;
    const double t = now();
    if (t - last > 1.0) {
        fprintf(stderr, "fps %.2f\n", frames / (t - last));
        frames = 0;
        last = t;
    }
    return swapped;
}
