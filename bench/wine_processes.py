"""The processes of one Wine prefix as the host sees them: which they are, and their CPU
time, wake-ups and memory from /proc."""

import os


def windows_path(path):
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def read(path, binary=False):
    try:
        with open(path, "rb" if binary else "r") as f:
            return f.read()
    except OSError:
        return b"" if binary else ""


def prefix_of(pid):
    for entry in read(f"/proc/{pid}/environ", True).split(b"\0"):
        if entry.startswith(b"WINEPREFIX="):
            return entry[len(b"WINEPREFIX="):].decode(errors="replace")
    return None


def processes():
    for name in os.listdir("/proc"):
        if name.isdigit():
            yield int(name)


def comm(pid):
    return read(f"/proc/{pid}/comm").strip()


def cmdline(pid):
    return [a.decode(errors="replace") for a in read(f"/proc/{pid}/cmdline", True).split(b"\0") if a]


def ours(pid, prefix):
    return prefix_of(pid) == prefix


def find_wineserver(prefix):
    # The wineserver is started from a process of the prefix and keeps its environment.
    for pid in processes():
        if comm(pid).startswith("wineserver") and ours(pid, prefix):
            return pid
    return None


def find_desktop(prefix):
    for pid in processes():
        args = cmdline(pid)
        if comm(pid) == "explorer.exe" and ours(pid, prefix) and any("/desktop" in a for a in args):
            return pid
    return None


def find_program(prefix, exe_name, not_in=()):
    """The newest process of the prefix started from an executable named exe_name."""
    found = []
    for pid in processes():
        if pid in not_in:
            continue
        args = cmdline(pid)
        if not args:
            continue
        first = args[0].replace("\\", "/").rsplit("/", 1)[-1].lower()
        if first == exe_name.lower() and ours(pid, prefix):
            found.append(pid)
    return max(found) if found else None


def cpu_ns(pid):
    """CPU time of all live threads of pid, in nanoseconds."""
    total = 0
    try:
        tasks = os.listdir(f"/proc/{pid}/task")
    except OSError:
        return 0
    for tid in tasks:
        fields = read(f"/proc/{pid}/task/{tid}/schedstat").split()
        if fields:
            total += int(fields[0])
    return total


def wakeups(pid):
    """How often each live thread of pid has gone to sleep and been woken since it started,
    by thread id: the scheduler's voluntary context switches."""
    counts = {}
    try:
        tasks = os.listdir(f"/proc/{pid}/task")
    except OSError:
        return counts
    for tid in tasks:
        for line in read(f"/proc/{pid}/task/{tid}/status").splitlines():
            if line.startswith("voluntary_ctxt_switches:"):
                counts[int(tid)] = int(line.split()[1])
    return counts


def resident_by_mapping(pid):
    """Resident KiB of each mapped file (anonymous memory under its own name)."""
    result = {}
    name = None
    for line in read(f"/proc/{pid}/smaps").splitlines():
        parts = line.split()
        if not parts:
            continue
        if not parts[0].endswith(":"):
            name = parts[5] if len(parts) > 5 else "[anonymous]"
            name = os.path.basename(name) if name.startswith("/") else name
        elif parts[0] == "Rss:" and name is not None:
            result[name] = result.get(name, 0) + int(parts[1])
    return result


def memory_kib(pid, field):
    for line in read(f"/proc/{pid}/status").splitlines():
        if line.startswith(field + ":"):
            return int(line.split()[1])
    return 0
