// first_paint: how long a program takes from being started until its window is on the screen
// and first drawn, seen from the X server rather than from inside the program, so that Qt's own
// start-up, the dynamic linker and the server's work all count.
//
//   first_paint [--timeout SECONDS] TITLE PROGRAM [ARGUMENT...]
//
// Starts PROGRAM, waits for the X server to map a top-level window whose name contains TITLE and
// then for the first drawing into it (a DAMAGE report on the root window that meets the window),
// prints "map_ms M paint_ms P peak_kib K" (the program's VmHWM at that moment) and ends the
// program. Exit status 1, with the reason on standard error, when the program dies or shows no
// such window in time.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

double NowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T> Reply<T> Own(T* reply) {
    return Reply<T>(reply, &std::free);
}

xcb_atom_t Atom(xcb_connection_t* x, const char* name) {
    auto reply = Own(xcb_intern_atom_reply(
        x, xcb_intern_atom(x, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : XCB_ATOM_NONE;
}

std::string Property(xcb_connection_t* x, xcb_window_t window, xcb_atom_t property) {
    auto reply = Own(xcb_get_property_reply(
        x, xcb_get_property(x, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr));
    if (!reply)
        return {};
    return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                       static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

long PeakKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

void Stop(pid_t pid) {
    kill(-pid, SIGTERM);
    for (int waited = 0; waited < 100; ++waited) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        usleep(10'000);
    }
    kill(-pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

int Fail(pid_t pid, const std::string& reason) {
    std::fprintf(stderr, "first_paint: %s\n", reason.c_str());
    if (pid > 0)
        Stop(pid);
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    double timeoutMs = 20'000;
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "--timeout") == 0) {
        timeoutMs = std::atof(argv[2]) * 1000;
        first = 3;
    }
    if (argc - first < 2) {
        std::fprintf(stderr,
                     "usage: first_paint [--timeout SECONDS] TITLE PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    const std::string title = argv[first];

    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x))
        return Fail(0, "no X display (is DISPLAY set?)");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x, &xcb_damage_id);
    if (!damage || !damage->present)
        return Fail(0, "the X server has no DAMAGE extension");
    Own(xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), nullptr));
    const xcb_atom_t netName = Atom(x, "_NET_WM_NAME");

    // Every window mapped on the root, and every drawing that reaches the screen.
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &events);
    const xcb_damage_damage_t watch = xcb_generate_id(x);
    xcb_damage_create(x, watch, root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    xcb_flush(x);

    const double start = NowMs();
    const pid_t pid = fork();
    if (pid < 0)
        return Fail(0, "cannot fork");
    if (pid == 0) {
        setpgid(0, 0);
        execvp(argv[first + 1], argv + first + 1);
        std::perror("first_paint: cannot start the program");
        _exit(127);
    }
    setpgid(pid, pid);

    std::optional<double> mapped;
    xcb_window_t window = XCB_WINDOW_NONE;
    int left = 0, top = 0, width = 0, height = 0;
    const int fd = xcb_get_file_descriptor(x);
    while (NowMs() - start < timeoutMs) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return Fail(0, "the program ended before its window was drawn");
        xcb_generic_event_t* raw = xcb_poll_for_event(x);
        if (!raw) {
            if (xcb_connection_has_error(x))
                return Fail(pid, "the X connection broke");
            fd_set ready;
            FD_ZERO(&ready);
            FD_SET(fd, &ready);
            timeval wait{0, 10'000};
            select(fd + 1, &ready, nullptr, nullptr, &wait);
            continue;
        }
        auto event = Own(raw);
        const int type = event->response_type & 0x7f;
        if (type == XCB_MAP_NOTIFY && !mapped) {
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event.get());
            const std::string name = Property(x, map->window, netName) + "\n" +
                                     Property(x, map->window, XCB_ATOM_WM_NAME);
            if (name.find(title) == std::string::npos)
                continue;
            mapped = NowMs() - start;
            window = map->window;
            auto geometry = Own(xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr));
            if (!geometry)
                return Fail(pid, "the window went away");
            left = geometry->x;
            top = geometry->y;
            width = geometry->width;
            height = geometry->height;
        } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
            const auto* drawn = reinterpret_cast<xcb_damage_notify_event_t*>(event.get());
            const auto& area = drawn->area;
            const bool meets = mapped && area.x < left + width && left < area.x + area.width &&
                               area.y < top + height && top < area.y + area.height;
            if (!meets)
                continue;
            const double painted = NowMs() - start;
            std::printf("map_ms %.2f paint_ms %.2f peak_kib %ld\n", *mapped, painted, PeakKiB(pid));
            Stop(pid);
            xcb_disconnect(x);
            return 0;
        }
    }
    return Fail(pid, mapped ? "the window was mapped but never drawn"
                            : "no window named \"" + title + "\" was mapped");
}
