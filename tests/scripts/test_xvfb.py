"""The suite's private X servers: runs side by side that ask for the same display number
each get a server of their own, as its lock says, never one of another run's."""
import os
import subprocess
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
WINE_ENV = os.path.join(ROOT, "script", "wine-env.sh")

# Each run starts its server on the number asked for, or the next free one, then says which
# display it has and whose server the display's lock names, and keeps it while the others ask.
RUN = """
source "$1"
ponyara_xvfb "$2" || exit 1
echo "$DISPLAY $PONYARA_XVFB_PID $(tr -d ' \\n' < /tmp/.X${DISPLAY#:}-lock)"
sleep 4
"""


class XvfbTest(unittest.TestCase):
    def test_runs_asking_for_one_number_get_servers_of_their_own(self):
        asked = 147
        env = {k: v for k, v in os.environ.items() if k != "DISPLAY"}
        runs = [subprocess.Popen(["bash", "-c", RUN, "-", WINE_ENV, str(asked)], env=env,
                                 stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
                for _ in range(3)]
        answers = [run.communicate(timeout=90) for run in runs]
        for (out, err), run in zip(answers, runs):
            self.assertEqual(run.returncode, 0, err)
        got = [out.split() for out, _ in answers]
        displays = [display for display, _, _ in got]
        self.assertEqual(len(set(displays)), 3, f"two runs share a display: {displays}")
        for display, pid, locked in got:
            self.assertEqual(locked, pid, f"{display} is another run's server")
            self.assertGreaterEqual(int(display[1:]), asked)


if __name__ == "__main__":
    unittest.main()
