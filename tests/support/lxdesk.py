"""A private desktop for driving lanxi-music as a user would.

`Desktop` starts, on request, a private X server (Xvfb), a session bus, a tray host (trayer), a
sound server (PulseAudio with a null sink, recorded from its monitor), an HTTP proxy on loopback
that serves every host (and a test page for the service's start page) and records each request,
and a default-browser handler that records the addresses it is asked to open. It then starts
copies of the program in that desktop and gives the means to look at it and act on it: windows by
name or class, clicks and keys through XTest, window titles and geometry, screenshots with a pixel
reader, what the sound server played and when, what the browser was asked to open, what the
page asked of the network, and the program's exit code.

Everything started is stopped, and every temporary directory removed, when the `with` block ends,
also on an exception. Python standard library only; the X, sound and input tools are Debian's.

    with Desktop() as desk:
        client = desk.start_client(os.environ["LX_MUSIC_EXE"])
        desk.wait_for_callback()
        icon = desk.tray_icon()
        desk.click(icon, 8, 8, button=3)
"""

import array
import bisect
import ctypes
import ctypes.util
import http.server
import os
import re
import select
import shutil
import signal
import socketserver
import struct
import subprocess
import tempfile
import threading
import time
import zlib

__all__ = ["Desktop", "Client", "Image", "Burst", "HarnessError", "wait_until", "START_PAGE"]

START_PAGE = "http://www.lanxi.example/lanxi_beta1.1"
PAGE_COLOUR = (0x2E, 0x8B, 0x57)  # the test page's body colour (sea green)
SCREEN_SIZE = (1280, 1024)
SINK = "lxsink"
RATE = 22050

# Generous: the machine may be busy with a parallel build.
TIMEOUT = float(os.environ.get("LXDESK_TIMEOUT", "20"))


class HarnessError(AssertionError):
    """A service of the desktop could not be started or an awaited state never came."""


def wait_until(predicate, timeout=TIMEOUT, interval=0.05, what="condition"):
    """Calls predicate until it returns something true; returns that value. Raises HarnessError
    with `what` in the message when `timeout` seconds pass first."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise HarnessError("timed out after %.1f s waiting for %s" % (timeout, what))
        time.sleep(interval)


def _stop_process(proc, grace=3.0):
    """Ends a process this harness started, and its process group (each is started as the leader
    of a new session, so the group holds only what it started itself)."""
    if proc is None or proc.poll() is not None:
        _reap_group(proc)
        return
    try:
        os.killpg(proc.pid, signal.SIGTERM)
    except ProcessLookupError:
        pass
    try:
        proc.wait(grace)
    except subprocess.TimeoutExpired:
        try:
            os.killpg(proc.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        proc.wait(grace)
    _reap_group(proc)


def _reap_group(proc):
    """Kills what is left of the process group of `proc` (helpers such as WebKit's child
    processes, which share its group)."""
    if proc is None:
        return
    try:
        os.killpg(proc.pid, signal.SIGKILL)
    except (ProcessLookupError, PermissionError):
        pass


# --------------------------------------------------------------------------------------------
# Images


class Image:
    """An RGB picture: width, height and rows of 3-byte pixels."""

    def __init__(self, width, height, data, origin=(0, 0)):
        if len(data) != width * height * 3:
            raise ValueError("%d bytes for %dx%d RGB" % (len(data), width, height))
        self.width, self.height, self.data = width, height, bytes(data)
        self.origin = origin  # where the top-left pixel stands on the screen

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])

    def crop(self, x, y, width, height):
        """The part at x, y (this picture's coordinates), clipped to the picture."""
        x0, y0 = max(0, x), max(0, y)
        x1, y1 = min(self.width, x + width), min(self.height, y + height)
        if x1 <= x0 or y1 <= y0:
            raise ValueError("crop %r lies outside %dx%d" % ((x, y, width, height), self.width, self.height))
        rows = [self.data[(r * self.width + x0) * 3:(r * self.width + x1) * 3] for r in range(y0, y1)]
        return Image(x1 - x0, y1 - y0, b"".join(rows), (self.origin[0] + x0, self.origin[1] + y0))

    def mask(self, colour, tolerance=8):
        """One byte a pixel: 1 where the pixel lies within `tolerance` of `colour` in each
        channel, 0 elsewhere."""
        n = self.width * self.height
        if n == 0:
            return b""
        bits = -1
        for channel, value in enumerate(colour):
            table = bytes(1 if abs(v - value) <= tolerance else 0 for v in range(256))
            bits &= int.from_bytes(self.data[channel::3].translate(table), "big")
        return bits.to_bytes(n, "big")

    def count(self, colour, tolerance=8):
        """How many pixels lie within `tolerance` of `colour` in each channel."""
        return self.mask(colour, tolerance).count(1)

    def bounding_box(self, colour, tolerance=8):
        """(x, y, width, height) around the pixels near `colour`, or None."""
        mask = self.mask(colour, tolerance)
        rows = [y for y in range(self.height) if 1 in mask[y * self.width:(y + 1) * self.width]]
        if not rows:
            return None
        left, right = self.width, -1
        for y in rows:
            row = mask[y * self.width:(y + 1) * self.width]
            left = min(left, row.find(1))
            right = max(right, row.rfind(1))
        return (left, rows[0], right - left + 1, rows[-1] - rows[0] + 1)

    def fraction_near(self, colour, tolerance=8):
        return self.count(colour, tolerance) / float(self.width * self.height)

    def difference(self, other, tolerance=16):
        """The fraction of pixels that differ by more than `tolerance` in some channel."""
        if (self.width, self.height) != (other.width, other.height):
            raise ValueError("sizes differ: %dx%d and %dx%d" % (self.width, self.height, other.width, other.height))
        if self.data == other.data:
            return 0.0
        a, b = self.data, other.data
        differing = 0
        for i in range(0, len(a), 3):
            if (abs(a[i] - b[i]) > tolerance or abs(a[i + 1] - b[i + 1]) > tolerance
                    or abs(a[i + 2] - b[i + 2]) > tolerance):
                differing += 1
        return differing / float(self.width * self.height)

    def find(self, template, start=None):
        """Where `template` stands in this picture pixel for pixel, as (x, y), or None."""
        tw, th = template.width, template.height
        first = template.data[:tw * 3]
        for y in range(self.height - th + 1):
            row = self.data[y * self.width * 3:(y + 1) * self.width * 3]
            pos = row.find(first)
            while pos != -1:
                if pos % 3 == 0:
                    x = pos // 3
                    if x + tw <= self.width and all(
                            self.data[((y + r) * self.width + x) * 3:((y + r) * self.width + x + tw) * 3]
                            == template.data[r * tw * 3:(r + 1) * tw * 3] for r in range(1, th)):
                        return (x, y)
                pos = row.find(first, pos + 1)
        return None

    def png(self):
        """The picture as PNG bytes (8-bit RGB, no filtering)."""
        def chunk(kind, payload):
            body = kind + payload
            return struct.pack(">I", len(payload)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
        stride = self.width * 3
        raw = b"".join(b"\x00" + self.data[r * stride:(r + 1) * stride] for r in range(self.height))
        return (b"\x89PNG\r\n\x1a\n"
                + chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))

    def save(self, path):
        os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
        with open(path, "wb") as f:
            f.write(self.png())
        return path

    @staticmethod
    def from_bmp(data):
        """Reads an uncompressed 24-bit BMP (bottom-up or top-down) into an Image."""
        if data[:2] != b"BM":
            raise ValueError("not a BMP")
        offset = struct.unpack_from("<I", data, 10)[0]
        width, height, _planes, bpp, compression = struct.unpack_from("<iiHHI", data, 18)
        if bpp != 24 or compression != 0:
            raise ValueError("only uncompressed 24-bit BMP files are read")
        top_down = height < 0
        height = abs(height)
        stride = (width * 3 + 3) & ~3
        rows = []
        for r in range(height):
            src = r if top_down else height - 1 - r
            bgr = data[offset + src * stride:offset + src * stride + width * 3]
            rgb = bytearray(width * 3)
            rgb[0::3], rgb[1::3], rgb[2::3] = bgr[2::3], bgr[1::3], bgr[0::3]
            rows.append(bytes(rgb))
        return Image(width, height, b"".join(rows))


# --------------------------------------------------------------------------------------------
# Sound


class Burst:
    """A stretch of sound on the monitor of the null sink; times are time.monotonic() values."""

    def __init__(self, start, end, peak, envelope=()):
        self.start, self.end, self.peak = start, end, peak
        self.envelope = envelope  # peaks of its 5 ms blocks, from its first loud block on

    @property
    def length(self):
        return self.end - self.start

    def __repr__(self):
        return "Burst(start=%.3f, length=%.3f s, peak=%d)" % (self.start, self.length, self.peak)


def block_peaks(samples, block=110):
    """The peak of each 5 ms block of 16-bit samples."""
    return [max(max(samples[i:i + block]), -min(samples[i:i + block]))
            for i in range(0, len(samples) - block + 1, block)]


def wav_envelope(path, threshold=300):
    """Block peaks of a mono 16-bit WAV clip at 22,050 Hz, from its first loud block on."""
    import wave
    with wave.open(path, "rb") as clip:
        if (clip.getnchannels(), clip.getsampwidth(), clip.getframerate()) != (1, 2, RATE):
            raise ValueError("%s is not mono 16-bit %d Hz" % (path, RATE))
        samples = array.array("h", clip.readframes(clip.getnframes()))
    peaks = block_peaks(samples)
    first = next((i for i, p in enumerate(peaks) if p > threshold), len(peaks))
    return peaks[first:]


def envelope_distance(heard, clip):
    """How far the shape of a heard burst lies from a clip's: the mean absolute difference of
    their loudness over 20 ms steps, each scaled to its own loudest step, over the shorter of the
    two (at most 0.4 s), at the best of a few alignments of their onsets. 0 is the same shape."""
    def steps(peaks):
        return [max(peaks[i:i + 4]) for i in range(0, len(peaks) - 3, 4)]
    best = 1.0
    for shift in range(-3, 4):
        a = steps(heard[shift:] if shift > 0 else heard)
        b = steps(clip[-shift:] if shift < 0 else clip)
        n = min(len(a), len(b), 20)
        if n == 0:
            continue
        top_a, top_b = max(a[:n]) or 1, max(b[:n]) or 1
        best = min(best, sum(abs(x / top_a - y / top_b) for x, y in zip(a[:n], b[:n])) / n)
    return best


def closest_clip(burst, clips):
    """Names the clip (from {name: envelope}) whose shape the burst matches best: (name, distance)
    for every clip, best first."""
    ranked = sorted(((envelope_distance(burst.envelope, env), name) for name, env in clips.items()))
    return [(name, distance) for distance, name in ranked]


class SoundRecorder:
    """Records the null sink's monitor with parec and says when sound arrived."""

    BLOCK = 110  # samples per analysed block: 5 ms at 22,050 Hz

    def __init__(self, env, path):
        self.path = path
        self.samples = array.array("h")
        self.marks = []   # sample count after each chunk
        self.times = []   # monotonic arrival time of each chunk
        self.lock = threading.Lock()
        with open(path + ".log", "wb") as log:
            self.proc = subprocess.Popen(
                ["parec", "-d", SINK + ".monitor", "--raw", "--format=s16le", "--rate=%d" % RATE,
                 "--channels=1", "--latency-msec=20"],
                env=env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=log, start_new_session=True)
        self.thread = threading.Thread(target=self._read, daemon=True)
        self.thread.start()

    def _read(self):
        pending = b""
        with open(self.path, "wb") as out:
            fd = self.proc.stdout.fileno()
            while True:
                try:
                    chunk = os.read(fd, 8192)
                except OSError:
                    break
                if not chunk:
                    break
                now = time.monotonic()
                out.write(chunk)
                pending += chunk
                usable = len(pending) - len(pending) % 2
                if usable:
                    with self.lock:
                        self.samples.frombytes(pending[:usable])
                        self.marks.append(len(self.samples))
                        self.times.append(now)
                    pending = pending[usable:]

    def started(self):
        with self.lock:
            return len(self.samples) > 0

    @staticmethod
    def _time_of(index, marks, times):
        """When sample `index` sounded: its chunk's arrival less what followed it in the chunk."""
        k = min(bisect.bisect_left(marks, index), len(marks) - 1)
        return times[k] - (marks[k] - index) / float(RATE)

    def now_recorded(self):
        """The time up to which sound has been recorded."""
        with self.lock:
            return self.times[-1] if self.times else 0.0

    def bursts(self, since=0.0, threshold=300, gap=0.08, min_length=0.01):
        """The stretches whose 5 ms peaks exceed `threshold`, joined across gaps shorter than
        `gap` seconds, that end after `since`."""
        with self.lock:
            samples = self.samples[:]
            marks, times = list(self.marks), list(self.times)
        found = []
        current = None
        block = self.BLOCK
        first = 0
        if since and marks:
            # skip what ended well before `since`
            k = bisect.bisect_left(times, since - 1.0)
            first = (marks[k - 1] if k > 0 else 0) // block * block
        for i in range(first, len(samples) - block + 1, block):
            part = samples[i:i + block]
            peak = max(max(part), -min(part))
            if peak <= threshold:
                continue
            if current and (i - current[1]) / float(RATE) <= gap:
                current[1] = i + block
                current[2] = max(current[2], peak)
            else:
                if current:
                    found.append(current)
                current = [i, i + block, peak]
        if current:
            found.append(current)
        result = [Burst(self._time_of(a, marks, times), self._time_of(b, marks, times), p,
                        block_peaks(samples[a:b])) for a, b, p in found]
        return [b for b in result if b.end > since and b.length >= min_length]

    def stop(self):
        _stop_process(self.proc)
        self.thread.join(5)
        self.proc.stdout.close()


# --------------------------------------------------------------------------------------------
# The HTTP proxy


def default_page(colour=PAGE_COLOUR):
    return ("<!DOCTYPE html><html><head><meta charset='utf-8'><title>lanxi test page</title>"
            "<style>html,body{margin:0;height:100%%;background:rgb(%d,%d,%d)}</style></head><body>"
            "<script>fetch('/callback?ran=1&w=' + innerWidth + '&h=' + innerHeight)</script>"
            "</body></html>" % colour)


class Proxy:
    """An HTTP proxy on 127.0.0.1 that answers for every host itself and records each request."""

    def __init__(self, start_page, page_html):
        self.requests = []
        self.lock = threading.Lock()
        self.start_page = start_page
        self.page_html = page_html.encode("utf-8")
        proxy = self

        class Handler(http.server.BaseHTTPRequestHandler):
            protocol_version = "HTTP/1.1"

            def log_message(self, *args):
                pass

            def _record(self):
                url = self.path
                if not re.match(r"^[a-z]+://", url):
                    url = "http://%s%s" % (self.headers.get("Host", ""), url)
                length = int(self.headers.get("Content-Length") or 0)
                body = self.rfile.read(length) if length else b""
                with proxy.lock:
                    proxy.requests.append({"method": self.command, "url": url, "time": time.monotonic(),
                                           "headers": dict(self.headers.items()), "body": body})
                return url

            def _answer(self, status, body=b"", kind="text/html; charset=utf-8"):
                self.send_response(status)
                self.send_header("Content-Type", kind)
                self.send_header("Content-Length", str(len(body)))
                self.send_header("Cache-Control", "no-store")
                self.end_headers()
                if self.command != "HEAD":
                    self.wfile.write(body)

            def do_GET(self):
                url = self._record()
                if url.rstrip("/") == proxy.start_page.rstrip("/") or url == proxy.start_page:
                    self._answer(200, proxy.page_html)
                elif url.split("?")[0].endswith("/callback"):
                    self._answer(204)
                else:
                    self._answer(404, b"<html><body>not here</body></html>")

            do_POST = do_GET
            do_HEAD = do_GET

            def do_CONNECT(self):
                self._record()
                self.send_response(502)
                self.send_header("Content-Length", "0")
                self.end_headers()
                self.close_connection = True

        class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
            daemon_threads = True
            allow_reuse_address = True

        self.server = Server(("127.0.0.1", 0), Handler)
        self.port = self.server.server_address[1]
        self.address = "http://127.0.0.1:%d/" % self.port
        self.thread = threading.Thread(target=self.server.serve_forever, kwargs={"poll_interval": 0.1},
                                       daemon=True)
        self.thread.start()

    def seen(self):
        with self.lock:
            return list(self.requests)

    def stop(self):
        self.server.shutdown()
        self.server.server_close()
        self.thread.join(5)


# --------------------------------------------------------------------------------------------
# X11 through libX11 (closing windows, properties, the tray selection, override-redirect popups)


class _XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", ctypes.c_ulong), ("class_", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
                ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
                ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


class _XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("l", ctypes.c_long * 5)]


class _XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int),
                ("red_mask", ctypes.c_ulong), ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong),
                ("obdata", ctypes.c_void_p), ("create_image", ctypes.c_void_p),
                ("destroy_image", ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p)),
                ("get_pixel", ctypes.c_void_p), ("put_pixel", ctypes.c_void_p), ("sub_image", ctypes.c_void_p),
                ("add_pixel", ctypes.c_void_p)]


class _XEvent(ctypes.Union):
    _fields_ = [("xclient", _XClientMessageEvent), ("pad", ctypes.c_long * 24)]


_ERROR_HANDLER_TYPE = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)


@_ERROR_HANDLER_TYPE
def _ignore_x_errors(_display, _event):
    return 0  # windows may vanish between two requests; such errors are expected


class _X:
    """One connection to the private X server, opened per use."""

    _lib = None

    @classmethod
    def lib(cls):
        if cls._lib is None:
            lib = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
            lib.XOpenDisplay.restype = ctypes.c_void_p
            lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
            lib.XCloseDisplay.argtypes = [ctypes.c_void_p]
            lib.XDefaultRootWindow.restype = ctypes.c_ulong
            lib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
            lib.XInternAtom.restype = ctypes.c_ulong
            lib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
            lib.XGetSelectionOwner.restype = ctypes.c_ulong
            lib.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
            lib.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                       ctypes.POINTER(ctypes.c_ulong),
                                       ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                       ctypes.POINTER(ctypes.c_uint)]
            lib.XFree.argtypes = [ctypes.c_void_p]
            lib.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                                 ctypes.POINTER(_XWindowAttributes)]
            lib.XGetWindowProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long,
                                               ctypes.c_long, ctypes.c_int, ctypes.c_ulong,
                                               ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int),
                                               ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
                                               ctypes.POINTER(ctypes.c_void_p)]
            lib.XTranslateCoordinates.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
                                                  ctypes.c_int, ctypes.POINTER(ctypes.c_int),
                                                  ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong)]
            lib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                       ctypes.POINTER(_XEvent)]
            lib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
            lib.XGetImage.restype = ctypes.POINTER(_XImage)
            lib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                      ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
            lib.XSetErrorHandler(_ignore_x_errors)
            cls._lib = lib
        return cls._lib

    def __init__(self, display):
        self.x = self.lib()
        self.dpy = self.x.XOpenDisplay(display.encode())
        if not self.dpy:
            raise HarnessError("cannot open X display %s" % display)
        self.root = self.x.XDefaultRootWindow(self.dpy)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.x.XCloseDisplay(self.dpy)

    def atom(self, name):
        return self.x.XInternAtom(self.dpy, name.encode(), 0)

    def selection_owner(self, name):
        return self.x.XGetSelectionOwner(self.dpy, self.atom(name))

    def tree(self, window):
        """(parent, children) of a window, or (0, []) when it is gone."""
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        if not self.x.XQueryTree(self.dpy, window, ctypes.byref(root), ctypes.byref(parent),
                                 ctypes.byref(children), ctypes.byref(count)):
            return 0, []
        kids = [children[i] for i in range(count.value)]
        if children:
            self.x.XFree(children)
        return parent.value, kids

    def attributes(self, window):
        attrs = _XWindowAttributes()
        if not self.x.XGetWindowAttributes(self.dpy, window, ctypes.byref(attrs)):
            return None
        return attrs

    def property(self, window, name, kind="AnyPropertyType"):
        """The raw value of a window property as (type name, format, bytes), or None."""
        req = 0 if kind == "AnyPropertyType" else self.atom(kind)
        actual, fmt = ctypes.c_ulong(), ctypes.c_int()
        nitems, after, data = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
        status = self.x.XGetWindowProperty(self.dpy, window, self.atom(name), 0, 1 << 20, 0, req,
                                           ctypes.byref(actual), ctypes.byref(fmt), ctypes.byref(nitems),
                                           ctypes.byref(after), ctypes.byref(data))
        if status != 0 or not actual.value:
            if data.value:
                self.x.XFree(data)
            return None
        unit = {8: 1, 16: ctypes.sizeof(ctypes.c_short), 32: ctypes.sizeof(ctypes.c_long)}[fmt.value]
        raw = ctypes.string_at(data.value, nitems.value * unit) if data.value else b""
        if data.value:
            self.x.XFree(data)
        return fmt.value, raw

    def cardinals(self, window, name):
        value = self.property(window, name)
        if not value or value[0] != 32:
            return []
        fmt, raw = value
        n = len(raw) // ctypes.sizeof(ctypes.c_ulong)
        return list(struct.unpack("%dL" % n, raw))

    def atom_name(self, atom):
        self.x.XGetAtomName.restype = ctypes.c_void_p
        self.x.XGetAtomName.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        ptr = self.x.XGetAtomName(self.dpy, atom)
        if not ptr:
            return ""
        name = ctypes.string_at(ptr).decode()
        self.x.XFree(ptr)
        return name

    def title(self, window):
        value = self.property(window, "_NET_WM_NAME")
        if value is None:
            value = self.property(window, "WM_NAME")
        if value is None:
            return None
        return value[1].decode("utf-8", "replace")

    def wm_class(self, window):
        value = self.property(window, "WM_CLASS")
        if value is None:
            return ()
        return tuple(part.decode("utf-8", "replace") for part in value[1].split(b"\0") if part)

    def absolute(self, window):
        """(x, y, width, height) of a window on the screen."""
        attrs = self.attributes(window)
        if attrs is None:
            return None
        x, y, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
        self.x.XTranslateCoordinates(self.dpy, window, self.root, 0, 0, ctypes.byref(x), ctypes.byref(y),
                                     ctypes.byref(child))
        return (x.value, y.value, attrs.width, attrs.height)

    def capture(self, x, y, width, height):
        """The root window's pixels in a rectangle, as an RGB Image."""
        image = self.x.XGetImage(self.dpy, self.root, x, y, width, height, 0xFFFFFFFF, 2)  # ZPixmap
        if not image:
            raise HarnessError("cannot read the screen at %r" % ((x, y, width, height),))
        try:
            img = image.contents
            if img.bits_per_pixel != 32 or img.byte_order != 0 or img.blue_mask != 0xFF:
                raise HarnessError("unexpected screen format: %d bits, order %d" % (img.bits_per_pixel,
                                                                                    img.byte_order))
            raw = ctypes.string_at(img.data, img.bytes_per_line * height)
            rows = b"".join(raw[r * img.bytes_per_line:r * img.bytes_per_line + width * 4] for r in range(height))
            rgb = bytearray(width * height * 3)
            rgb[0::3], rgb[1::3], rgb[2::3] = rows[2::4], rows[1::4], rows[0::4]
        finally:
            img.destroy_image(ctypes.cast(image, ctypes.c_void_p))
        return Image(width, height, bytes(rgb), (x, y))

    def send_delete(self, window):
        """What a window manager sends when the user closes a window by its frame."""
        event = _XEvent()
        event.xclient.type = 33  # ClientMessage
        event.xclient.window = window
        event.xclient.message_type = self.atom("WM_PROTOCOLS")
        event.xclient.format = 32
        event.xclient.l[0] = self.atom("WM_DELETE_WINDOW")
        event.xclient.l[1] = 0  # CurrentTime
        self.x.XSendEvent(self.dpy, window, 0, 0, ctypes.byref(event))
        self.x.XSync(self.dpy, 0)


# --------------------------------------------------------------------------------------------
# The program under test


class Client:
    """One started copy of the program."""

    def __init__(self, desk, proc, directory, exe, log_path, started):
        self.desk, self.proc, self.dir, self.exe = desk, proc, directory, exe
        self.log_path, self.started = log_path, started

    @property
    def pid(self):
        return self.proc.pid

    def alive(self):
        return self.proc.poll() is None

    @property
    def returncode(self):
        return self.proc.poll()

    def wait_exit(self, timeout=TIMEOUT):
        """Waits for the program to end; returns its exit code (negative: killed by a signal)."""
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            raise HarnessError("the program did not end within %.1f s" % timeout)

    def exit_time(self, timeout=TIMEOUT):
        """Waits for the end; returns (exit code, monotonic time it was noticed)."""
        deadline = time.monotonic() + timeout
        while self.proc.poll() is None:
            if time.monotonic() > deadline:
                raise HarnessError("the program did not end within %.1f s" % timeout)
            time.sleep(0.005)
        return self.proc.returncode, time.monotonic()

    def log(self):
        try:
            with open(self.log_path, "rb") as f:
                return f.read().decode("utf-8", "replace")
        except OSError:
            return ""

    def windows(self, visible_only=True):
        """Top-level windows of this program (by _NET_WM_PID), mapped ones only by default."""
        return self.desk.toplevels(pid=self.pid, visible_only=visible_only)

    def window_titled(self, title, timeout=TIMEOUT, visible=True):
        """Waits for a top-level window of this program with exactly this title."""
        def look():
            for w in self.windows(visible_only=visible):
                if self.desk.window_title(w) == title:
                    return w
            return None
        return wait_until(look, timeout, what="a window titled %r" % title)

    def describe(self):
        state = "running" if self.alive() else "ended with %s" % self.returncode
        return "program %s; log tail: %s" % (state, self.log()[-1500:])

    def stop(self):
        _stop_process(self.proc)


# --------------------------------------------------------------------------------------------
# The desktop


class Desktop:
    """A private desktop. Switches choose what runs: display, bus, tray, sound, proxy, browser.
    browser=False leaves the desktop with no handler for web addresses at all."""

    def __init__(self, display=True, bus=True, tray=True, sound=True, proxy=True, browser=True,
                 start_page=START_PAGE, page_html=None, screen=SCREEN_SIZE):
        self.want = dict(display=display, bus=bus, tray=tray, sound=sound, proxy=proxy, browser=browser)
        self.start_page = start_page
        self.page_html = page_html if page_html is not None else default_page()
        self.screen = screen
        self.procs = []
        self.clients = []
        self.recorder = None
        self.proxy = None
        self.tmp = None
        self.display = None
        self.env = {}
        self.browser_log = None
        self.pulse_socket = None
        self.trayer = None

    # -- life cycle --------------------------------------------------------------------------

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self._stop()
            raise
        return self

    def __exit__(self, *exc):
        self._stop()
        return False

    def _start(self):
        self.tmp = tempfile.mkdtemp(prefix="lxdesk-")
        os.chmod(self.tmp, 0o700)
        self.home = self._dir("home")
        self.runtime = self._dir("runtime")
        self.data_home = self._dir("home/.local/share")
        self.config_home = self._dir("home/.config")
        self.cache_home = self._dir("home/.cache")
        self.logs = self._dir("logs")
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/local/bin:/usr/bin:/bin"),
            "HOME": self.home,
            "USER": os.environ.get("USER", "root"),
            "LANG": "C.UTF-8",
            "LC_ALL": "C.UTF-8",
            "XDG_RUNTIME_DIR": self.runtime,
            "XDG_DATA_HOME": self.data_home,
            "XDG_CONFIG_HOME": self.config_home,
            "XDG_CACHE_HOME": self.cache_home,
            "XDG_DATA_DIRS": "/usr/local/share:/usr/share",
            "XDG_CONFIG_DIRS": "/etc/xdg",
            "GDK_BACKEND": "x11",
            "NO_AT_BRIDGE": "1",
            # With no sound server wanted, point at one that does not exist rather than let the
            # sound library look for, or spawn, another.
            "PULSE_SERVER": "unix:" + os.path.join(self.tmp, "no-sound-server"),
            "PULSE_CLIENTCONFIG": self._write("pulse-client.conf", "autospawn = no\n"),
        }
        for key in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
            if key in os.environ:
                self.env[key] = os.environ[key]
        # The sound server first: its monitor delivers the first samples only after the null
        # sink's first idle period (about 2 s), so the rest starts meanwhile. The recording
        # helpers wait for the samples themselves.
        if self.want["sound"]:
            self._start_sound()
        if self.want["display"]:
            self._start_x()
        if self.want["bus"]:
            self._start_bus()
        if self.want["tray"]:
            self._start_tray()
        if self.want["proxy"]:
            self.proxy = Proxy(self.start_page, self.page_html)
        self._set_up_browser()

    def _stop(self):
        for client in self.clients:
            client.stop()
        if self.recorder:
            self.recorder.stop()
        for proc in reversed(self.procs):
            _stop_process(proc)
        if self.proxy:
            self.proxy.stop()
        if self.tmp and not os.environ.get("LXDESK_KEEP"):
            shutil.rmtree(self.tmp, ignore_errors=True)

    def _dir(self, name):
        path = os.path.join(self.tmp, name)
        os.makedirs(path, mode=0o700, exist_ok=True)
        return path

    def _write(self, name, text, mode=0o644):
        path = os.path.join(self.tmp, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        os.chmod(path, mode)
        return path

    def _spawn(self, argv, name, env=None, **kw):
        log = open(os.path.join(self.logs, name + ".log"), "wb")
        proc = subprocess.Popen(argv, env=env or self.env, stdin=subprocess.DEVNULL, stdout=kw.pop("stdout", log),
                                stderr=log, start_new_session=True, **kw)
        log.close()
        self.procs.append(proc)
        return proc

    def service_log(self, name):
        try:
            with open(os.path.join(self.logs, name + ".log"), "rb") as f:
                return f.read().decode("utf-8", "replace")
        except OSError:
            return ""

    def _spawn_and_read_line(self, argv_for_fd, name, what):
        """Starts a service that reports itself ready by writing one line to a descriptor it is
        handed (Xvfb's display number, the bus's address) and returns that line."""
        read_end, write_end = os.pipe()
        try:
            proc = self._spawn(argv_for_fd(write_end), name, pass_fds=(write_end,))
            os.close(write_end)
            write_end = None
            got = b""
            deadline = time.monotonic() + TIMEOUT
            while not got.endswith(b"\n"):
                left = deadline - time.monotonic()
                if left <= 0 or proc.poll() is not None:
                    raise HarnessError("%s did not start: %s" % (what, self.service_log(name)[-1000:]))
                ready, _, _ = select.select([read_end], [], [], left)
                if ready:
                    part = os.read(read_end, 512)
                    if not part:
                        raise HarnessError("%s did not start: %s" % (what, self.service_log(name)[-1000:]))
                    got += part
        finally:
            os.close(read_end)
            if write_end is not None:
                os.close(write_end)
        return got

    def _start_x(self):
        got = self._spawn_and_read_line(
            lambda fd: ["Xvfb", "-displayfd", str(fd), "-screen", "0", "%dx%dx24" % self.screen,
                        "-nolisten", "tcp", "-noreset"],
            "xvfb", "Xvfb")
        self.display = ":" + got.decode().strip()
        self.env["DISPLAY"] = self.display

    def _start_bus(self):
        config = self._write("bus.conf", """<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <keep_umask/>
  <listen>unix:dir=%s</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
""" % self._dir("bus"))
        got = self._spawn_and_read_line(
            lambda fd: ["dbus-daemon", "--nofork", "--config-file=" + config, "--print-address=%d" % fd],
            "dbus", "the session bus")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = got.decode().strip()

    def _start_tray(self):
        if not self.display:
            raise HarnessError("a tray host needs the display")
        self.trayer = self._spawn(["trayer", "--edge", "top", "--align", "right", "--widthtype", "request",
                                   "--height", "32", "--SetDockType", "true"], "trayer")
        with _X(self.display) as x:
            wait_until(lambda: self.trayer.poll() is not None or x.selection_owner("_NET_SYSTEM_TRAY_S0"),
                       what="the tray host to own the tray selection")
        if self.trayer.poll() is not None:
            raise HarnessError("trayer ended: %s" % self.service_log("trayer"))

    def _start_sound(self):
        self.pulse_socket = os.path.join(self._dir("pulse"), "native")
        script = self._write("pulse.pa", "\n".join([
            "load-module module-native-protocol-unix auth-anonymous=1 socket=%s" % self.pulse_socket,
            "load-module module-null-sink sink_name=%s" % SINK,
            "set-default-sink %s" % SINK, ""]))
        env = dict(self.env)
        env.pop("PULSE_SERVER")
        env["PULSE_STATE_PATH"] = self._dir("pulse/state")
        proc = self._spawn(["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                            "--system=no", "--disallow-exit", "--log-target=stderr", "-F", script],
                           "pulseaudio", env=env)
        self.env["PULSE_SERVER"] = "unix:" + self.pulse_socket

        def ready():
            if proc.poll() is not None:
                raise HarnessError("pulseaudio ended: %s" % self.service_log("pulseaudio")[-2000:])
            if not os.path.exists(self.pulse_socket):
                return False
            return subprocess.run(["pactl", "list", "short", "sinks"], env=self.env, stdin=subprocess.DEVNULL,
                                  capture_output=True, timeout=10).stdout.find(SINK.encode()) >= 0
        wait_until(ready, what="the sound server", interval=0.1)
        self.recorder = SoundRecorder(self.env, os.path.join(self.logs, "monitor.raw"))

    def _set_up_browser(self):
        apps = self._dir("home/.local/share/applications")
        self.browser_log = os.path.join(self.tmp, "browser.log")
        if self.want["browser"]:
            recorder = self._write("bin/lx-recorder", "#!/bin/sh\n"
                                   "for url in \"$@\"; do printf '%%s\\n' \"$url\" >> '%s'; done\n"
                                   % self.browser_log, mode=0o755)
            with open(os.path.join(apps, "lx-recorder.desktop"), "w") as f:
                f.write("[Desktop Entry]\nType=Application\nName=LX Recorder\nExec=%s %%u\n"
                        "MimeType=x-scheme-handler/http;x-scheme-handler/https;\nNoDisplay=true\n"
                        "Terminal=false\n" % recorder)
            with open(os.path.join(self.config_home, "mimeapps.list"), "w") as f:
                f.write("[Default Applications]\nx-scheme-handler/http=lx-recorder.desktop\n"
                        "x-scheme-handler/https=lx-recorder.desktop\n\n[Added Associations]\n"
                        "x-scheme-handler/http=lx-recorder.desktop;\nx-scheme-handler/https=lx-recorder.desktop;\n")
        else:
            # No handler at all: every system entry that would take a web address is masked by a
            # user entry of the same name that is marked hidden.
            for base in self.env["XDG_DATA_DIRS"].split(":"):
                directory = os.path.join(base, "applications")
                if not os.path.isdir(directory):
                    continue
                for root, _dirs, files in os.walk(directory):
                    for name in files:
                        if not name.endswith(".desktop"):
                            continue
                        path = os.path.join(root, name)
                        try:
                            with open(path, encoding="utf-8", errors="replace") as f:
                                text = f.read()
                        except OSError:
                            continue
                        if "x-scheme-handler/http" in text:
                            desktop_id = os.path.relpath(path, directory).replace(os.sep, "-")
                            with open(os.path.join(apps, desktop_id), "w") as f:
                                f.write("[Desktop Entry]\nType=Application\nName=masked\nHidden=true\n")

    # -- running things ----------------------------------------------------------------------

    def run(self, argv, timeout=60, check=True, **kw):
        """Runs a command in the desktop's environment and returns its CompletedProcess."""
        result = subprocess.run(argv, env=kw.pop("env", self.env), stdin=subprocess.DEVNULL, capture_output=True,
                                timeout=timeout, **kw)
        if check and result.returncode != 0:
            raise HarnessError("%s failed (%d): %s" % (" ".join(argv), result.returncode,
                                                       result.stderr.decode("utf-8", "replace")))
        return result

    def start_client(self, exe, args=(), name="lanxi-music"):
        """Copies the executable into a fresh private directory and starts it there."""
        if not os.path.isfile(exe):
            raise HarnessError("no executable at %s" % exe)
        directory = tempfile.mkdtemp(prefix="client-", dir=self.tmp)
        copy = os.path.join(directory, name)
        shutil.copyfile(exe, copy)
        os.chmod(copy, 0o755)
        env = dict(self.env)
        if self.proxy:
            proxy = "http://127.0.0.1:%d" % self.proxy.port
            env.update(http_proxy=proxy, HTTP_PROXY=proxy, https_proxy=proxy, HTTPS_PROXY=proxy,
                       no_proxy="", NO_PROXY="")
        log_path = os.path.join(self.logs, "client-%d.log" % (len(self.clients) + 1))
        log = open(log_path, "wb")
        proc = subprocess.Popen([copy] + list(args), cwd=directory, env=env, stdin=subprocess.DEVNULL,
                                stdout=log, stderr=subprocess.STDOUT, start_new_session=True)
        log.close()
        client = Client(self, proc, directory, copy, log_path, time.monotonic())
        self.clients.append(client)
        return client

    def xdo(self, *args, check=True):
        """Runs xdotool on the private display; returns its output."""
        return self.run(["xdotool"] + [str(a) for a in args], check=check, timeout=30).stdout.decode()

    # -- windows -----------------------------------------------------------------------------

    def x(self):
        return _X(self.display)

    def search_classname(self, classname):
        out = self.xdo("search", "--classname", "^%s$" % re.escape(classname), check=False)
        return [int(w) for w in out.split()]

    def toplevels(self, pid=None, visible_only=True, override_redirect=None):
        """Children of the root window, filtered by owner, visibility and override-redirect."""
        found = []
        with self.x() as x:
            _parent, kids = x.tree(x.root)
            for w in kids:
                attrs = x.attributes(w)
                if attrs is None:
                    continue
                if visible_only and attrs.map_state != 2:  # IsViewable
                    continue
                if override_redirect is not None and bool(attrs.override_redirect) != override_redirect:
                    continue
                if pid is not None and pid not in x.cardinals(w, "_NET_WM_PID"):
                    continue
                found.append(w)
        return found

    def window_title(self, window):
        with self.x() as x:
            return x.title(window)

    def window_class(self, window):
        with self.x() as x:
            return x.wm_class(window)

    def geometry(self, window):
        """(x, y, width, height) of the window on the screen, or None when it is gone."""
        with self.x() as x:
            return x.absolute(window)

    def is_viewable(self, window):
        with self.x() as x:
            attrs = x.attributes(window)
            return attrs is not None and attrs.map_state == 2

    def ancestors(self, window):
        chain = []
        with self.x() as x:
            while window and window != x.root:
                parent, _ = x.tree(window)
                if not parent:
                    break
                chain.append(parent)
                window = parent
        return chain

    def window_type(self, window):
        with self.x() as x:
            return [x.atom_name(a) for a in x.cardinals(window, "_NET_WM_WINDOW_TYPE")]

    def popup_menus(self):
        """Mapped override-redirect windows that are popup menus."""
        menus = []
        for w in self.toplevels(override_redirect=True):
            kinds = self.window_type(w)
            if "_NET_WM_WINDOW_TYPE_POPUP_MENU" in kinds or "_NET_WM_WINDOW_TYPE_DROPDOWN_MENU" in kinds:
                menus.append(w)
        return menus

    def close_window(self, window):
        """Closes a window as its frame's close button would: WM_DELETE_WINDOW."""
        with self.x() as x:
            x.send_delete(window)

    def tray_icon(self, classname="lanxi-music", timeout=TIMEOUT):
        """The program's tray icon window, once the tray host has embedded it."""
        def look():
            for w in self.search_classname(classname):
                geometry = self.geometry(w)
                if geometry and geometry[2] >= 16 and geometry[3] >= 16 and self.is_embedded(w):
                    return w
            return None
        return wait_until(look, timeout, what="the tray icon of %s embedded in the tray host" % classname)

    def is_embedded(self, window):
        """True when the window stands inside the tray host's window."""
        if not self.trayer:
            return False
        chain = self.ancestors(window)
        if len(chain) < 2:
            return False  # a child of the root is not embedded
        top = chain[-2]  # the top-level window that holds it
        with self.x() as x:
            return any("trayer" in part.lower() for part in x.wm_class(top)) or \
                self.trayer.pid in x.cardinals(top, "_NET_WM_PID")

    # -- input -------------------------------------------------------------------------------

    def click(self, window, x, y, button=1, repeat=1, delay_ms=60):
        """Moves the pointer to x, y inside the window and clicks with XTest."""
        args = ["mousemove", "--window", window, x, y, "click"]
        if repeat > 1:
            args += ["--repeat", repeat, "--delay", delay_ms]
        self.xdo(*(args + [button]))

    def click_at(self, x, y, button=1):
        """Clicks at a place on the screen."""
        self.xdo("mousemove", x, y, "click", button)

    def move_pointer(self, x, y):
        self.xdo("mousemove", x, y)

    def park_pointer(self):
        """Moves the pointer where no window of the program stands."""
        self.move_pointer(2, self.screen[1] - 2)

    def key(self, *keys, delay_ms=40):
        """Types keys through XTest to whatever has the keyboard."""
        self.xdo("key", "--delay", delay_ms, *keys)

    # -- screen ------------------------------------------------------------------------------

    def screenshot(self, region=None):
        """The screen, or the region (x, y, width, height) of it clipped to the screen, as an Image."""
        x, y, width, height = region or (0, 0) + tuple(self.screen)
        x0, y0 = max(0, x), max(0, y)
        x1, y1 = min(self.screen[0], x + width), min(self.screen[1], y + height)
        if x1 <= x0 or y1 <= y0:
            raise HarnessError("region %r lies off the screen" % ((x, y, width, height),))
        with self.x() as conn:
            return conn.capture(x0, y0, x1 - x0, y1 - y0)

    def window_shot(self, window):
        geometry = self.geometry(window)
        if geometry is None:
            raise HarnessError("window %#x is gone" % window)
        return self.screenshot(geometry)

    # -- what the program did ----------------------------------------------------------------

    def browser_urls(self):
        """The addresses the default browser was asked to open, in order."""
        try:
            with open(self.browser_log, encoding="utf-8") as f:
                return [line.rstrip("\n") for line in f if line.strip()]
        except FileNotFoundError:
            return []

    def wait_for_browser(self, count, timeout=TIMEOUT):
        """Waits until the browser has been asked for at least `count` addresses; returns them."""
        return wait_until(lambda: len(self.browser_urls()) >= count and self.browser_urls(), timeout,
                          what="%d address(es) for the browser (have %r)" % (count, self.browser_urls()))

    def requests(self):
        return self.proxy.seen() if self.proxy else []

    def wait_for_request(self, predicate, timeout=TIMEOUT, what="a request"):
        def look():
            for request in self.requests():
                if predicate(request):
                    return request
            return None
        return wait_until(look, timeout, what=what)

    def wait_for_callback(self, since=0.0, timeout=TIMEOUT):
        """Waits until the test page's script has called back; returns that request."""
        return self.wait_for_request(lambda r: r["time"] >= since and "/callback" in r["url"], timeout,
                                     what="the test page's callback (requests: %r)"
                                     % [r["url"] for r in self.requests()])

    def wait_sound_ready(self, timeout=TIMEOUT):
        """Waits until the sink's monitor delivers samples (its first idle period is long)."""
        if not self.recorder:
            raise HarnessError("no sound server in this desktop")
        wait_until(self.recorder.started, timeout, what="the first samples from the sink's monitor")

    def bursts(self, since=0.0, **kw):
        if not self.recorder:
            raise HarnessError("no sound server in this desktop")
        return self.recorder.bursts(since=since, **kw)

    def wait_for_sound(self, since, timeout=TIMEOUT, settle=0.25):
        """Waits for sound that starts after `since` and has ended (or `timeout`); returns the first
        such burst."""
        def look():
            found = [b for b in self.bursts(since) if b.start >= since - 0.02]
            if found and self.recorder.now_recorded() > found[0].end + settle:
                return found[0]
            return None
        return wait_until(look, timeout, what="sound after the action")

    def silent_after(self, since, duration):
        """Records for `duration` seconds after `since` and returns the bursts that began in it."""
        wait_until(lambda: self.recorder.now_recorded() >= since + duration, duration + TIMEOUT,
                   what="the recording to reach the end of the quiet stretch")
        return [b for b in self.bursts(since) if since - 0.02 <= b.start <= since + duration]
