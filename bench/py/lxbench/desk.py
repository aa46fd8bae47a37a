"""The private desktop the figures are taken on, and the two programs compared on it.

The desktop is the end-to-end tests' (tests/support/lxdesk.py): Xvfb, a session bus, a tray host,
PulseAudio with a null sink and an HTTP proxy on loopback that answers for every host, here with a
page whose load event calls back to it. Both programs are sent to the same proxy: the client
through http_proxy (WebKitGTK honours it), Chromium through --proxy-server, so both show the same
address, the client's start page.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
sys.path.insert(0, os.path.join(TOP, "tests", "support"))

import lxdesk  # noqa: E402  (the end-to-end tests' desktop)

START_PAGE = lxdesk.START_PAGE
CHROMIUM = "/usr/bin/chromium"
# The client's main window, frame included: Chromium's window is given the same size.
WINDOW_SIZE = (863, 583)

# A small page of the kind the service shows: a heading, some text, a style sheet. Its load event
# calls back; the proxy records the time the call arrives.
PAGE = """<!DOCTYPE html>
<html lang="zh-CN"><head><meta charset="utf-8"><title>岚汐音乐</title>
<style>
html, body { margin: 0; height: 100%; background: #2e8b57; color: #fff; font: 14px sans-serif; }
h1 { margin: 0; padding: 16px; font-size: 20px; }
ul { margin: 0 16px; padding: 0; list-style: none; }
li { padding: 4px 0; border-bottom: 1px solid rgba(255,255,255,.3); }
</style></head>
<body><h1>岚汐音乐 在线播放</h1>
<ul><li>01 晴天</li><li>02 夜曲</li><li>03 稻香</li><li>04 七里香</li><li>05 青花瓷</li></ul>
<script>
addEventListener('load', function () {
  fetch('/callback?event=load&w=' + innerWidth + '&h=' + innerHeight);
});
</script>
</body></html>
"""


class MapWatch:
    """Runs lx_map_watch on the desktop's display and keeps every map it reports."""

    def __init__(self, desk, tool):
        self.maps = []
        self.lock = threading.Lock()
        self.proc = subprocess.Popen([tool, "86400"], env=desk.env, stdin=subprocess.DEVNULL,
                                     stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                     start_new_session=True, text=True)
        if self.proc.stdout.readline().strip() != "ready":
            raise lxdesk.HarnessError("lx_map_watch did not start")
        self.thread = threading.Thread(target=self._read, daemon=True)
        self.thread.start()

    def _read(self):
        for line in self.proc.stdout:
            parts = line.split()
            if len(parts) == 7 and parts[0] == "map":
                with self.lock:
                    self.maps.append({"time": float(parts[1]), "window": int(parts[2]),
                                      "pid": int(parts[3]), "width": int(parts[4]),
                                      "height": int(parts[5]), "override": parts[6] == "1"})

    def first_window(self, pids, since, min_size=200):
        """The first map after `since` of a plain top-level window of one of `pids`, at least
        min_size pixels each way; None when there is none yet."""
        with self.lock:
            for m in self.maps:
                if (m["time"] >= since and m["pid"] in pids and not m["override"]
                        and m["width"] >= min_size and m["height"] >= min_size):
                    return m
        return None

    def stop(self):
        lxdesk._stop_process(self.proc)


class Launch:
    """One started program: its session leader, when it was started, its private directories."""

    def __init__(self, kind, proc, started, scratch):
        self.kind, self.proc, self.started, self.scratch = kind, proc, started, scratch

    @property
    def pid(self):
        return self.proc.pid

    def stop(self):
        lxdesk._stop_process(self.proc, grace=5.0)
        shutil.rmtree(self.scratch, ignore_errors=True)


def _clear_web_data(env, name):
    """Removes what a program keeps under its name in the desktop's cache and data directories
    (the web engine's cache, cookies and storage), so that every start is a first start for the
    page, as a fresh Chromium profile is for Chromium. What the desktop keeps for every program
    (GStreamer's plugin registry, fontconfig's and Mesa's caches) stays warm for both."""
    for key in ("XDG_CACHE_HOME", "XDG_DATA_HOME"):
        shutil.rmtree(os.path.join(env[key], name), ignore_errors=True)


def start_client(desk, exe):
    """Starts the client executable (already copied into a directory of its own, where it keeps
    its skin engine library) through the desktop's proxy."""
    scratch = tempfile.mkdtemp(prefix="client-run-", dir=desk.tmp)
    env = dict(desk.env)
    _clear_web_data(env, "lanxi-music")
    proxy = "http://127.0.0.1:%d" % desk.proxy.port
    env.update(http_proxy=proxy, HTTP_PROXY=proxy, no_proxy="", NO_PROXY="")
    log = open(os.path.join(scratch, "log"), "wb")
    started = time.monotonic()
    proc = subprocess.Popen([exe], cwd=os.path.dirname(exe), env=env, stdin=subprocess.DEVNULL,
                            stdout=log, stderr=subprocess.STDOUT, start_new_session=True)
    log.close()
    return Launch("client", proc, started, scratch)


def chromium_argv(desk, profile):
    return [CHROMIUM, "--app=" + START_PAGE, "--user-data-dir=" + profile,
            "--proxy-server=127.0.0.1:%d" % desk.proxy.port,
            "--window-size=%d,%d" % WINDOW_SIZE, "--window-position=100,500",
            "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync"]


def start_chromium(desk):
    """Starts Debian's Chromium in app mode on the same address, with a fresh profile."""
    scratch = tempfile.mkdtemp(prefix="chromium-run-", dir=desk.tmp)
    env = dict(desk.env)
    profile = os.path.join(scratch, "profile")
    log = open(os.path.join(scratch, "log"), "wb")
    started = time.monotonic()
    proc = subprocess.Popen(chromium_argv(desk, profile), env=env, stdin=subprocess.DEVNULL,
                            stdout=log, stderr=subprocess.STDOUT, start_new_session=True)
    log.close()
    return Launch("chromium", proc, started, scratch)


def install_client(desk, exe):
    """Copies the client into a directory of its own on the desktop and returns the copy's path."""
    directory = tempfile.mkdtemp(prefix="client-", dir=desk.tmp)
    copy = os.path.join(directory, "lanxi-music")
    shutil.copyfile(exe, copy)
    os.chmod(copy, 0o755)
    return copy


class _QuietDesktop(lxdesk.Desktop):
    """The desktop, its proxy silent about connections that programs drop (Chromium's
    speculative ones), which are no error here."""

    def _start(self):
        super()._start()
        if self.proxy:
            self.proxy.server.handle_error = lambda *args: None


def open_desktop(sound=True):
    return _QuietDesktop(page_html=PAGE, sound=sound)
