"""The machine the figures come from."""

import os
import platform
import subprocess

PACKAGES = ["libwebkit2gtk-4.1-0", "chromium", "libgtk-3-0", "libgstreamer1.0-0", "pulseaudio",
            "xvfb", "liblzma5", "libbenchmark-dev"]


def _cpu_model():
    try:
        with open("/proc/cpuinfo") as f:
            for line in f:
                if line.startswith("model name"):
                    return line.split(":", 1)[1].strip()
    except OSError:
        pass
    return platform.processor() or "unknown"


def _memory_gib():
    try:
        with open("/proc/meminfo") as f:
            for line in f:
                if line.startswith("MemTotal:"):
                    return int(line.split()[1]) / 1024.0 / 1024.0
    except OSError:
        pass
    return 0.0


def _version(package):
    result = subprocess.run(["dpkg-query", "-W", "-f=${Version}", package], capture_output=True,
                            text=True)
    return result.stdout.strip() if result.returncode == 0 and result.stdout.strip() else "not installed"


def load_average():
    """The 1-minute load average: how busy the machine was with other work."""
    try:
        with open("/proc/loadavg") as f:
            return float(f.read().split()[0])
    except (OSError, ValueError, IndexError):
        return None


def describe():
    return {
        "cores": os.cpu_count(),
        "cpu": _cpu_model(),
        "memory_gib": _memory_gib(),
        "kernel": platform.release(),
        "packages": {p: _version(p) for p in PACKAGES},
    }
