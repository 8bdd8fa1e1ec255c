"""Where script/make-release takes the time of the zip's entries from, run as the release
runs it: the last commit of its own repository only, never one of a repository it happens
to be unpacked in; else SOURCE_DATE_EPOCH, refused in one line when it is no number."""
import os
import shutil
import subprocess
import tempfile
import unittest
import zipfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# What make-release reads of the tree besides the programs.
FILES = (os.path.join("script", "make-release"), os.path.join("script", "release-readme.txt"),
         os.path.join("resources", "Version.h"))
OTHER_COMMIT_TIME = 1600000000  # the commit of the repository the tree is unpacked in


def git(folder, *args, **environ):
    subprocess.run(["git", "-C", folder, *args], check=True, capture_output=True,
                   env=dict(os.environ, **environ))


class EntryTime(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="ponyara-make-release-")
        self.addCleanup(shutil.rmtree, self.tmp)
        # Another project's work tree, with one commit, and the release tree unpacked in it
        # as `git archive` leaves it: no .git of its own.
        self.outer = os.path.join(self.tmp, "other")
        os.mkdir(self.outer)
        git(self.outer, "init", "-q")
        with open(os.path.join(self.outer, "file.txt"), "w") as f:
            f.write("other\n")
        git(self.outer, "add", "file.txt")
        stamp = f"@{OTHER_COMMIT_TIME} +0000"
        git(self.outer, "-c", "user.name=other", "-c", "user.email=other@example.invalid",
            "commit", "-q", "-m", "other", GIT_AUTHOR_DATE=stamp, GIT_COMMITTER_DATE=stamp)
        self.tree = os.path.join(self.outer, "ponyara")
        for name in FILES:
            os.makedirs(os.path.dirname(os.path.join(self.tree, name)), exist_ok=True)
            shutil.copy2(os.path.join(ROOT, name), os.path.join(self.tree, name))
        self.inputs = []
        for name in ("a.exe", "b.exe", "page.html"):
            self.inputs.append(os.path.join(self.tmp, name))
            with open(self.inputs[-1], "wb") as f:
                f.write(name.encode())

    def release(self, epoch):
        environ = {k: v for k, v in os.environ.items() if k != "SOURCE_DATE_EPOCH"}
        if epoch is not None:
            environ["SOURCE_DATE_EPOCH"] = epoch
        out = os.path.join(self.tmp, "out")
        return out, subprocess.run(
            ["/usr/bin/python3", os.path.join(self.tree, "script", "make-release"), *self.inputs,
             out], capture_output=True, text=True, env=environ, timeout=60)

    def entry_times(self, out):
        [name] = [n for n in os.listdir(out) if n.endswith(".zip")]
        with zipfile.ZipFile(os.path.join(out, name)) as archive:
            return {info.date_time for info in archive.infolist()}

    def test_unpacked_in_another_work_tree_it_takes_no_time_of_that_repository(self):
        for epoch, expected in (("1700000000", (2023, 11, 14, 22, 13, 20)),
                                (None, (1980, 1, 1, 0, 0, 0))):
            with self.subTest(SOURCE_DATE_EPOCH=epoch):
                out, run = self.release(epoch)
                self.assertEqual(run.returncode, 0, run.stderr)
                self.assertEqual(self.entry_times(out), {expected})

    def test_a_source_date_epoch_that_is_no_number_is_refused_in_one_line(self):
        for epoch in ("yesterday", "17e8", "-5"):
            with self.subTest(SOURCE_DATE_EPOCH=epoch):
                out, run = self.release(epoch)
                self.assertNotEqual(run.returncode, 0)
                self.assertEqual(len(run.stderr.strip().splitlines()), 1, run.stderr)
                self.assertIn("SOURCE_DATE_EPOCH", run.stderr)
                self.assertFalse(os.path.exists(out), "wrote a release anyway")


if __name__ == "__main__":
    unittest.main()
