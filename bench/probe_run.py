"""The probe (a Win32 program that starts and drives the programs and logs what it sees)
and the bench that runs it inside the prepared prefix."""

import os
import subprocess
import time

from wine_processes import find_desktop, find_wineserver, windows_path


class ProbeRun:
    def __init__(self, bench, log_name, *arguments):
        self.log = os.path.join(bench.work, log_name)
        if os.path.exists(self.log):
            os.remove(self.log)
        self.bench = bench
        command = ["wine", bench.probe, windows_path(self.log), *arguments]
        self.process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.offset = 0
        self.pending = ""

    def lines(self, timeout):
        """Yields log lines as they come; raises on timeout or on an error line."""
        deadline = time.monotonic() + timeout
        while True:
            chunk = ""
            try:
                with open(self.log, "r") as f:
                    f.seek(self.offset)
                    chunk = f.read()
                    self.offset = f.tell()
            except OSError:
                pass
            if chunk:
                self.pending += chunk
                while "\n" in self.pending:
                    line, self.pending = self.pending.split("\n", 1)
                    if line.startswith("error"):
                        raise RuntimeError(f"probe: {line}")
                    yield line
                    deadline = time.monotonic() + timeout
            elif self.process.poll() is not None:
                return
            elif time.monotonic() > deadline:
                raise RuntimeError(f"probe: nothing new in {self.log} for {timeout} s")
            else:
                time.sleep(0.0005)

    def wait_for(self, word, timeout):
        for line in self.lines(timeout):
            if line.split()[0] == word:
                return line
        raise RuntimeError(f"probe ended before '{word}' (see {self.log})")

    def finish(self, timeout=120):
        try:
            self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            self.process.kill()
            raise RuntimeError("probe did not finish")


class Bench:
    def __init__(self, options):
        self.options = options
        self.prefix = os.environ["WINEPREFIX"]
        self.work = options.work
        os.makedirs(self.work, exist_ok=True)
        self.probe = os.path.join(options.bench_dir, "bench_probe.exe")
        self.box = os.path.join(options.bench_dir, "baseline_box.exe")
        self.window = os.path.join(options.bench_dir, "baseline_window.exe")
        self.window_button = os.path.join(options.bench_dir, "baseline_window_button.exe")
        self.program = options.program
        self.xserver = options.xvfb_pid
        self.wineserver = None
        self.desktop = None

    def side_pids(self):
        """The processes that work for every program of the prefix: found once the first
        program has run, as the desktop starts with it."""
        if not self.wineserver or not self.desktop:
            self.wineserver = find_wineserver(self.prefix)
            self.desktop = find_desktop(self.prefix)
            if not self.wineserver or not self.desktop:
                raise RuntimeError("no wineserver or Wine desktop of the prefix is running")
        return {"wineserver": self.wineserver, "X server": self.xserver, "desktop": self.desktop}
