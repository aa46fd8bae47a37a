"""What a process tree costs, read from /proc: its members, their proportional set size, CPU
time and context switches."""

import array
import os

CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


def _stat_fields(pid, tid=None):
    """Fields of /proc/PID/stat (or of one thread's) after the command name; None when gone."""
    path = "/proc/%d/stat" % pid if tid is None else "/proc/%d/task/%d/stat" % (pid, tid)
    try:
        with open(path) as f:
            text = f.read()
    except OSError:
        return None
    # The command name may hold spaces and parentheses: the fields start after the last ')'.
    return text[text.rindex(")") + 2:].split()


def command_name(pid):
    try:
        with open("/proc/%d/comm" % pid) as f:
            return f.read().strip()
    except OSError:
        return "?"


def session_members(leader):
    """Every process of the session that `leader` started (each program under test is started as
    the leader of a new session), together with the descendants of `leader` that left it. Each
    process counts once."""
    parents = {}
    members = set()
    for name in os.listdir("/proc"):
        if not name.isdigit():
            continue
        pid = int(name)
        fields = _stat_fields(pid)
        if fields is None:
            continue
        parents[pid] = int(fields[1])
        if int(fields[3]) == leader:  # session id
            members.add(pid)
    if leader in parents:
        members.add(leader)
    changed = True
    while changed:
        changed = False
        for pid, parent in parents.items():
            if parent in members and pid not in members:
                members.add(pid)
                changed = True
    return sorted(members)


def pss_kib(pid):
    """The proportional set size of one process in KiB (0 when it is gone)."""
    try:
        with open("/proc/%d/smaps_rollup" % pid) as f:
            for line in f:
                if line.startswith("Pss:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


def tree_pss(leader):
    """(total PSS in KiB, [(pid, command, PSS KiB)]) of the session of `leader`."""
    parts = [(pid, command_name(pid), pss_kib(pid)) for pid in session_members(leader)]
    return sum(p[2] for p in parts), parts


def cpu_seconds(pid):
    """utime + stime of a process (all its threads, not its children) in seconds."""
    fields = _stat_fields(pid)
    if fields is None:
        return 0.0
    return (int(fields[11]) + int(fields[12])) / float(CLOCK_TICKS)


def tree_cpu_seconds(leader):
    return sum(cpu_seconds(pid) for pid in session_members(leader))


def _threads(pid):
    """The thread ids of a process; none once it has gone."""
    try:
        return [int(t) for t in os.listdir("/proc/%d/task" % pid)]
    except OSError:
        return []


def thread_switches(pid):
    """{tid: (thread name, voluntary + involuntary context switches)} of one process."""
    result = {}
    for tid in _threads(pid):
        switches = 0
        try:
            with open("/proc/%d/task/%d/status" % (pid, tid)) as f:
                for line in f:
                    if line.startswith(("voluntary_ctxt_switches:", "nonvoluntary_ctxt_switches:")):
                        switches += int(line.split()[1])
            with open("/proc/%d/task/%d/comm" % (pid, tid)) as f:
                name = f.read().strip()
        except OSError:
            continue
        result[tid] = (name, switches)
    return result


def thread_cpu_seconds(pid):
    """{tid: utime + stime in seconds} of one process's threads."""
    result = {}
    for tid in _threads(pid):
        fields = _stat_fields(pid, tid)
        if fields is not None:
            result[tid] = (int(fields[11]) + int(fields[12])) / float(CLOCK_TICKS)
    return result


def thread_run_nanoseconds(pid):
    """{tid: time on CPU in ns} of a process's threads, from /proc/PID/task/TID/schedstat (the
    scheduler's own count, finer than the clock ticks of /proc/PID/stat)."""
    result = {}
    for tid in _threads(pid):
        try:
            with open("/proc/%d/task/%d/schedstat" % (pid, tid)) as f:
                result[tid] = int(f.read().split()[0])
        except (OSError, ValueError, IndexError):
            continue
    return result


def tree_thread_run(leader):
    """{(pid, tid): ns on CPU} of every thread of the session of `leader`."""
    result = {}
    for pid in session_members(leader):
        for tid, ns in thread_run_nanoseconds(pid).items():
            result[(pid, tid)] = ns
    return result


def run_between(before, after):
    """CPU time in seconds spent between two tree_thread_run() readings by the threads in the
    second one ({pid: seconds}, total). A thread missing from the second reading is not counted."""
    per_pid = {}
    for key, ns in after.items():
        per_pid[key[0]] = per_pid.get(key[0], 0.0) + (ns - before.get(key, 0)) / 1e9
    return per_pid, sum(per_pid.values())


PAGE_KIB = os.sysconf("SC_PAGE_SIZE") // 1024
_PRESENT = 1 << 63
_PFN_MASK = (1 << 55) - 1


def _resident_ranges(pid):
    """(start, end) of the mappings of a process that have resident pages."""
    ranges = []
    current = None
    try:
        with open("/proc/%d/smaps" % pid) as f:
            for line in f:
                head = line.split(None, 1)[0]
                if not head.endswith(":"):
                    start, end = head.split("-")
                    current = (int(start, 16), int(end, 16))
                elif head == "Rss:" and current is not None and int(line.split()[1]) > 0:
                    ranges.append(current)
    except OSError:
        pass
    return ranges


def tree_unique_kib(leader):
    """The resident memory of the session of `leader` with every physical page counted once,
    however many of its processes map it, and in full, whoever else on the machine maps it too.
    Unlike PSS it does not shrink when unrelated programs happen to map the same library pages.
    Reads /proc/PID/pagemap (needs root for the frame numbers); None when it cannot."""
    frames = set()
    page = PAGE_KIB * 1024
    for pid in session_members(leader):
        try:
            pagemap = open("/proc/%d/pagemap" % pid, "rb")
        except OSError:
            continue
        with pagemap:
            for start, end in _resident_ranges(pid):
                try:
                    pagemap.seek(start // page * 8)
                    entries = array.array("Q", pagemap.read((end - start) // page * 8))
                except (OSError, ValueError):
                    continue
                # Pages never touched read as 0: filter() drops them at C speed.
                frames.update(e & _PFN_MASK for e in filter(None, entries) if e & _PRESENT)
    if frames == {0}:
        return None  # frame numbers hidden: not root
    return len(frames) * PAGE_KIB


def foreign_browser_processes(leader):
    """Web engine processes on the machine outside the session of `leader` (other programs' tests,
    say). They share library pages with the tree and so lower its PSS while they run."""
    ours = set(session_members(leader))
    names = ("WebKitWebProces", "WebKitNetworkPr", "chromium", "chrome")
    count = 0
    for name in os.listdir("/proc"):
        if name.isdigit() and int(name) not in ours and command_name(int(name)).startswith(names):
            count += 1
    return count
