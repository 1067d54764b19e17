// Times a program from its start to the first frame it draws into its main
// window, as the X server sees it: the program is started by this process, and
// the first drawing (a damage report) into a top-level window of the normal
// kind ends the clock; a message box or a menu does not. The program is then
// stopped.
//
//   first_frame TIMEOUT_MS PROGRAM [ARGS...]
//
// Prints "START_TO_MAP_MS START_TO_FRAME_MS CPU_MS TITLE" on success, CPU_MS
// being the processor time all the program's threads had taken by the frame
// (steadier than the wall time on a busy machine). Exits with 2
// when the program ends, or the time limit passes, before such a frame; with 1
// on bad use. One program at a time on the display.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

pid_t Start(char** argv) {
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[0], argv);
        std::perror(argv[0]);
        _exit(127);
    }
    return pid;
}

/// Ends the program: politely first, then for certain.
void Stop(pid_t pid) {
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        usleep(10'000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

/// Processor milliseconds of all the threads of `pid`, from the scheduler.
double CpuMilliseconds(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    double total = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream stat(task.path() / "schedstat");
        double nanoseconds = 0;
        if (stat >> nanoseconds)
            total += nanoseconds / 1e6;
    }
    return total;
}

bool Ended(pid_t pid) {
    return waitpid(pid, nullptr, WNOHANG) == pid;
}

struct Watch {
    Display* display;
    int damageEvent;
    Clock::time_point start;
    std::optional<double> mapped;
    std::string title;
};

/// The window's property `name` as bytes, empty when it has none.
std::string Property(Display* display, Window window, const char* name, Atom type) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::string value;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1024, False, type,
                           &actualType, &format, &count, &after, &data) == Success &&
        data) {
        // Xlib hands 32-bit items over as longs.
        const std::size_t item = format == 32 ? sizeof(long) : static_cast<std::size_t>(format) / 8;
        value.assign(reinterpret_cast<const char*>(data), count * item);
        XFree(data);
    }
    return value;
}

/// A main window: the window manager's "normal" kind, not a dialog or a menu.
bool IsNormalWindow(Display* display, Window window) {
    const std::string types = Property(display, window, "_NET_WM_WINDOW_TYPE", XA_ATOM);
    const Atom normal = XInternAtom(display, "_NET_WM_WINDOW_TYPE_NORMAL", False);
    for (std::size_t at = 0; at + sizeof(Atom) <= types.size(); at += sizeof(Atom))
        if (*reinterpret_cast<const Atom*>(types.data() + at) == normal)
            return true;
    return false;
}

/// Handles one event; the milliseconds to the first frame once it is seen.
std::optional<double> Handle(Watch& watch, const XEvent& event) {
    if (event.type == CreateNotify && !event.xcreatewindow.override_redirect) {
        // Watched from its creation on, so that no drawing comes before the watch.
        XDamageCreate(watch.display, event.xcreatewindow.window, XDamageReportNonEmpty);
    } else if (event.type == MapNotify && !event.xmap.override_redirect && !watch.mapped) {
        watch.mapped = MillisecondsSince(watch.start);
    } else if (event.type == watch.damageEvent + XDamageNotify && watch.mapped) {
        const double at = MillisecondsSince(watch.start);
        const Window window = reinterpret_cast<const XDamageNotifyEvent&>(event).drawable;
        if (!IsNormalWindow(watch.display, window))
            return std::nullopt;
        watch.title = Property(watch.display, window, "_NET_WM_NAME",
                               XInternAtom(watch.display, "UTF8_STRING", False));
        return at;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "Usage: first_frame TIMEOUT_MS PROGRAM [ARGS...]\n");
        return 1;
    }
    const double timeout = std::atof(argv[1]);
    Display* display = XOpenDisplay(nullptr);
    int damageEvent = 0;
    int damageError = 0;
    if (!display || !XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "first_frame: no display with the damage extension\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    Watch watch{display, damageEvent, Clock::now(), std::nullopt, {}};
    const pid_t pid = Start(argv + 2);
    std::optional<double> frame;
    double cpu = 0;
    bool ended = false;
    while (!frame && MillisecondsSince(watch.start) < timeout && !(ended = Ended(pid))) {
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        if (XPending(display) == 0)
            poll(&fd, 1, 5);
        while (!frame && XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            frame = Handle(watch, event);
        }
        if (frame)
            cpu = CpuMilliseconds(pid);
    }
    if (!ended)
        Stop(pid);
    XCloseDisplay(display);
    if (!frame) {
        std::fprintf(stderr, "first_frame: %s drew no frame within %.0f ms\n", argv[2], timeout);
        return 2;
    }
    std::printf("%.1f %.1f %.1f %s\n", *watch.mapped, *frame, cpu, watch.title.c_str());
    return 0;
}
