// Watches the X display for top-level windows being mapped and prints one line per map, as soon
// as the server reports it:
//
//   map <CLOCK_MONOTONIC seconds> <window id> <_NET_WM_PID or 0> <width> <height> <override-redirect 0/1>
//
// The first line, "ready", says the watch is in place; windows mapped after it are all reported.
// Stops by itself after the number of seconds given as its argument (default 120).
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

double Now() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

unsigned long WindowPid(Display* display, Window window, Atom pid_atom) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  unsigned long pid = 0;
  if (XGetWindowProperty(display, window, pid_atom, 0, 1, False, XA_CARDINAL, &type, &format,
                         &count, &after, &data) == Success &&
      data != nullptr) {
    if (format == 32 && count == 1) pid = *reinterpret_cast<unsigned long*>(data);
    XFree(data);
  }
  return pid;
}

int IgnoreErrors(Display*, XErrorEvent*) { return 0; }  // windows may go before we look

}  // namespace

int main(int argc, char** argv) {
  const double limit = argc > 1 ? std::atof(argv[1]) : 120.0;
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "map_watch: cannot open the display\n");
    return 1;
  }
  XSetErrorHandler(IgnoreErrors);
  const Atom pid_atom = XInternAtom(display, "_NET_WM_PID", False);
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);
  std::printf("ready\n");
  std::fflush(stdout);

  const double end = Now() + limit;
  pollfd fd{ConnectionNumber(display), POLLIN, 0};
  while (Now() < end) {
    if (XPending(display) == 0) {
      poll(&fd, 1, 200);
      continue;
    }
    XEvent event;
    XNextEvent(display, &event);
    if (event.type != MapNotify || event.xmap.event != root) continue;
    const double when = Now();
    const Window window = event.xmap.window;
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window, &attributes) == 0) continue;
    std::printf("map %.6f %lu %lu %d %d %d\n", when, window, WindowPid(display, window, pid_atom),
                attributes.width, attributes.height, event.xmap.override_redirect ? 1 : 0);
    std::fflush(stdout);
  }
  XCloseDisplay(display);
  return 0;
}
