/*
 * Starts a private Xvfb and runs the hack on it as child processes, then collects what the hack
 * printed, how it ended and what a window shows. VirtualDisplay must be ready before its name is
 * handed to a HackProcess or to runHack. HackProcess keeps the hack alive beside the test and
 * gathers its stderr through a non-blocking pipe, while runHack blocks until the hack ends or its
 * limit passes. Both report an end as the exit code, or as 128 plus the signal number. The window
 * functions work over the test's own X connection.
 */
#include "x_test_session.h"

#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Seconds on the monotonic clock, so setting the wall clock cannot stretch or cut short a
// deadline.
double now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// In a forked child: becomes the hack with these arguments, or ends with 127.
[[noreturn]] void execHack(const std::vector<std::string>& arguments) {
    // The pointers lead into the caller's strings, which live until execv replaces the process.
    std::vector<char*> argv{const_cast<char*>(ORBIVANE_HACK)};
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(ORBIVANE_HACK, argv.data());
    // _exit skips the exit handlers and the stdio buffers that fork copied from the test.
    _exit(127);
}

// The display number Xvfb writes on its -displayfd, or empty after 20 s.
std::string readDisplayNumber(int fd) {
    std::string number;
    const double until = now() + 20;
    while (now() < until) {
        pollfd source{fd, POLLIN, 0};
        // Waiting in slices of 200 ms lets the loop look at its deadline even when nothing
        // arrives.
        if (poll(&source, 1, 200) <= 0) continue;
        char c;
        const ssize_t got = read(fd, &c, 1);
        // A read of 0 means the server ended and closed its side; whatever came before that is
        // returned, often nothing.
        if (got <= 0) break;
        if (c == '\n') break;
        number += c;
    }
    return number;
}

// The system call the process's main thread waits in; -1 when it waits in none.
long mainThreadCall(pid_t pid) {
    char path[32];
    std::snprintf(path, sizeof path, "/proc/%d/syscall", int(pid));
    std::FILE* file = std::fopen(path, "r");
    if (!file) return -1;
    long call = -1;
    // The file's first field is the call number in decimal, which differs between architectures,
    // so callers compare it with the SYS_ constants.
    if (std::fscanf(file, "%ld", &call) != 1) call = -1;  // "running"
    std::fclose(file);
    return call;
}

}  // namespace

VirtualDisplay::VirtualDisplay(int width, int height) {
    int ends[2];
    if (pipe(ends) != 0) return;
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    server_ = fork();
    if (server_ == 0) {
        // Descriptor 3 has to match the number passed after -displayfd below.
        dup2(ends[1], 3);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        // -noreset: a server that resets when its last client leaves drops a
        // client that connects meanwhile: a hack started just after a test tool.
        execlp("Xvfb", "Xvfb", "-screen", "0", screen.c_str(), "-nolisten", "tcp", "-noreset",
               "-displayfd", "3", static_cast<char*>(nullptr));
        _exit(127);
    }
    // With this copy left open, a server that fails to start would never give end of file, and the
    // read would last the full 20 s.
    close(ends[1]);
    const std::string number = readDisplayNumber(ends[0]);
    close(ends[0]);
    // display_ stays null, so ready() is false, but server_ is set and the destructor still ends
    // the child.
    if (number.empty()) return;
    name_ = ":" + number;
    display_ = XOpenDisplay(name_.c_str());
}

VirtualDisplay::~VirtualDisplay() {
    // The connection closes while the server still lives, since Xlib ends the whole process on a
    // lost connection. The server must not be paused here: XCloseDisplay waits for its answer.
    if (display_) XCloseDisplay(display_);
    if (server_ > 0) {
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
    }
}

Window VirtualDisplay::makeWindow(int width, int height, int x, int y,
                                  unsigned long background) {
    XSetWindowAttributes attributes{};
    attributes.background_pixel = background;
    // A window manager leaves such a window's place and size alone.
    attributes.override_redirect = True;
    const Window window = XCreateWindow(display_, root(), x, y, unsigned(width), unsigned(height),
                                        0, CopyFromParent, InputOutput, CopyFromParent,
                                        CWBackPixel | CWOverrideRedirect, &attributes);
    XMapWindow(display_, window);
    // The hack is another client, so the server must have handled the creation before the window's
    // id is passed on.
    XSync(display_, False);
    return window;
}

// Until resume(), a call on display() that needs a reply blocks the test as well.
void VirtualDisplay::pause() { kill(server_, SIGSTOP); }

void VirtualDisplay::resume() { kill(server_, SIGCONT); }

HackProcess::HackProcess(const std::string& display, const std::vector<std::string>& arguments,
                         const char* pinnedMoment) {
    int ends[2];
    if (pipe(ends) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
        dup2(ends[1], 2);
        close(ends[0]);
        setenv("DISPLAY", display.c_str(), 1);
        setenv("ORBIVANE_DEBUG_OUTPUT", "1", 1);
        // A value inherited from the test's own environment must not reach the hack.
        unsetenv("XSCREENSAVER_WINDOW");
        if (pinnedMoment) setenv("ORBIVANE_PINNED_TIME", pinnedMoment, 1);
        execHack(arguments);
    }
    close(ends[1]);
    stderr_ = ends[0];
    // readOutput loops until read fails, so an empty pipe has to fail at once rather than block.
    fcntl(stderr_, F_SETFL, O_NONBLOCK);
}

HackProcess::~HackProcess() {
    // running() also reaps a hack that has ended, so the kill cannot hit a process that has since
    // been given the same id.
    if (running()) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (stderr_ >= 0) close(stderr_);
}

void HackProcess::readOutput() {
    char buffer[4096];
    ssize_t got;
    while ((got = read(stderr_, buffer, sizeof buffer)) > 0) output_.append(buffer, size_t(got));
}

// status_ doubles as the mark that the process was reaped: once it is 0 or more, waitpid is not
// called again. A stopped hack counts as running, because WUNTRACED is not passed. Exit code 1
// gives 1; SIGKILL, signal 9, gives 137.
bool HackProcess::running() {
    if (pid_ <= 0 || status_ >= 0) return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) != pid_) return true;
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return false;
}

bool HackProcess::waitFor(const char* text, double seconds, std::size_t from) {
    const double until = now() + seconds;
    while (now() < until) {
        readOutput();
        // The search covers the whole output, so a text split over two reads is still found.
        if (output_.find(text, from) != std::string::npos) return true;
        if (!running()) return false;
        pollfd source{stderr_, POLLIN, 0};
        poll(&source, 1, 50);
    }
    return false;
}

// Stops the hack at an arbitrary point, looks at the call it was stopped in, and lets it run
// another millisecond if that was not a sleep. On true the hack stays stopped until the caller
// uses resume().
bool HackProcess::stopBetweenFrames(double seconds) {
    const double until = now() + seconds;
    while (now() < until && running()) {
        kill(pid_, SIGSTOP);
        int status = 0;
        // The signal takes effect some time after kill returns; this waits for the stop, or for an
        // end that came first.
        if (waitpid(pid_, &status, WUNTRACED) != pid_) return false;
        if (!WIFSTOPPED(status)) {
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return false;
        }
        const long call = mainThreadCall(pid_);
        if (call == SYS_clock_nanosleep || call == SYS_nanosleep) return true;
        resume();
        usleep(1000);
    }
    return false;
}

void HackProcess::resume() { kill(pid_, SIGCONT); }

int HackProcess::endWith(int signal, double limit) {
    const double until = now() + limit;
    kill(pid_, signal);
    while (running() && now() < until) usleep(2000);
    // The pipe keeps what the hack wrote before it ended, so its last lines are still there to
    // fetch.
    readOutput();
    return running() ? -1 : status_;
}

namespace {

// Reads both pipes until they close or the time runs out.
void readToEnd(int out, int err, double until, Finished& finished) {
    // Both pipes are polled together, because a hack blocked on a full stderr would never close
    // its stdout, and the reverse.
    pollfd sources[2] = {{out, POLLIN, 0}, {err, POLLIN, 0}};
    std::string* texts[2] = {&finished.out, &finished.err};
    int open = 2;
    while (open > 0 && now() < until) {
        if (poll(sources, 2, 100) <= 0) continue;
        for (int i = 0; i < 2; ++i) {
            // A closed pipe with no data left may report POLLHUP alone; the read then returns 0
            // and retires it.
            if (sources[i].fd < 0 || !(sources[i].revents & (POLLIN | POLLHUP))) continue;
            char buffer[4096];
            const ssize_t got = read(sources[i].fd, buffer, sizeof buffer);
            if (got > 0) {
                texts[i]->append(buffer, size_t(got));
            } else {
                // poll ignores negative descriptors, so a finished pipe no longer wakes the loop.
                sources[i].fd = -1;
                --open;
            }
        }
    }
}

}  // namespace

Finished runHack(const std::string& display, const std::vector<std::string>& arguments,
                 double limit) {
    Finished finished;
    int out[2], err[2];
    if (pipe(out) != 0) return finished;
    if (pipe(err) != 0) return finished;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], 1);
        dup2(err[1], 2);
        close(out[0]);
        close(err[0]);
        if (display.empty())
            unsetenv("DISPLAY");
        else
            setenv("DISPLAY", display.c_str(), 1);
        unsetenv("XSCREENSAVER_WINDOW");
        execHack(arguments);
    }
    close(out[1]);
    close(err[1]);
    const double until = now() + limit;
    readToEnd(out[0], err[0], until, finished);
    close(out[0]);
    close(err[0]);
    int status = 0;
    // Closed pipes do not prove that the process ended, so the wait goes on under the same
    // deadline.
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (now() >= until) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            // The status stays -1, and the text read so far is still returned.
            return finished;
        }
        usleep(10000);
    }
    finished.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return finished;
}

// Returns an empty 0 x 0 picture when the attributes or the image cannot be had. The window must
// be mapped and lie within the screen, or XGetImage raises a BadMatch error.
Picture grab(Display* display, Window window) {
    Picture picture;
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes)) return picture;
    XImage* image = XGetImage(display, window, 0, 0, unsigned(attributes.width),
                              unsigned(attributes.height), AllPlanes, ZPixmap);
    if (!image) return picture;
    picture.width = attributes.width;
    picture.height = attributes.height;
    picture.pixels.resize(std::size_t(picture.width) * picture.height);
    // XGetPixel takes care of byte order and row padding; the mask drops bits above the 24 of
    // colour.
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            picture.pixels[std::size_t(y) * picture.width + x] =
                std::uint32_t(XGetPixel(image, x, y) & 0xFFFFFF);
    XDestroyImage(image);
    return picture;
}

void Picture::save(const std::string& path) const {
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return;
    std::fprintf(out, "P6\n%d %d\n255\n", width, height);
    for (std::uint32_t p : pixels) {
        // 0xFF8000 is written as the bytes 255, 128, 0.
        const unsigned char rgb[3] = {static_cast<unsigned char>(p >> 16),
                                      static_cast<unsigned char>(p >> 8),
                                      static_cast<unsigned char>(p)};
        std::fwrite(rgb, 1, 3, out);
    }
    std::fclose(out);
}

// XQueryTree lists children from the bottom of the stack up, so the first is the lowest one.
// Without children the result is false and width and height keep their values.
bool firstChildSize(Display* display, Window window, int& width, int& height) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count)) return false;
    bool found = false;
    if (count > 0) {
        XWindowAttributes attributes{};
        found = XGetWindowAttributes(display, children[0], &attributes) != 0;
        width = attributes.width;
        height = attributes.height;
    }
    if (children) XFree(children);
    return found;
}
