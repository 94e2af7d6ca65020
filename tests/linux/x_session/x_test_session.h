#pragma once
#include <X11/Xlib.h>
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

// A private Xvfb for one test, found through -displayfd so tests can run side
// by side, and the hack started on it.
class VirtualDisplay {
public:
    VirtualDisplay(int width, int height);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool ready() const { return display_ != nullptr; }
    Display* display() const { return display_; }
    const std::string& name() const { return name_; }
    Window root() const { return DefaultRootWindow(display_); }
    // A mapped top-level window of the size, as a daemon would make; black
    // unless another background pixel is given.
    Window makeWindow(int width, int height, int x = 0, int y = 0, unsigned long background = 0);
    // Stops and restarts the server: a client connecting meanwhile waits.
    void pause();
    void resume();

private:
    pid_t server_ = -1;
    std::string name_;
    Display* display_ = nullptr;
};

class HackProcess {
public:
    // Runs the hack on the display with the arguments; its stderr is kept.
    // ORBIVANE_DEBUG_OUTPUT is set, and ORBIVANE_PINNED_TIME when a moment is given.
    HackProcess(const std::string& display, const std::vector<std::string>& arguments,
                const char* pinnedMoment);
    ~HackProcess();
    HackProcess(const HackProcess&) = delete;
    HackProcess& operator=(const HackProcess&) = delete;

    // True once stderr has shown the text (from that offset of the output on),
    // false when the time ran out or the hack ended.
    bool waitFor(const char* text, double seconds, std::size_t from = 0);
    bool running();
    // Stops the hack while its frame loop sleeps before its next frame, within
    // the time; false, with the hack running, when it did not get there.
    bool stopBetweenFrames(double seconds);
    void resume();
    // Sends the signal (0: none, only waits) and waits up to `limit` seconds: the exit status
    // (-1 when it did not end).
    int endWith(int signal, double limit);
    const std::string& output() const { return output_; }
    pid_t pid() const { return pid_; }

private:
    void readOutput();

    pid_t pid_ = -1;
    int stderr_ = -1;
    int status_ = -1;
    std::string output_;
};

// The hack run to its end on the display (none: $DISPLAY unset), at most
// `limit` seconds: its exit status (-1 when it did not end), stdout and stderr.
struct Finished {
    int status = -1;
    std::string out, err;
};
Finished runHack(const std::string& display, const std::vector<std::string>& arguments,
                 double limit);

// The window's pixels as 0xRRGGBB, rows top first.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
    // Written as PPM beside the test, for looking at.
    void save(const std::string& path) const;
};
Picture grab(Display* display, Window window);

// Settles a window's child list and size after the server has had a moment.
bool firstChildSize(Display* display, Window window, int& width, int& height);
