"""Runs script/release and checks what it writes: build/dist/ponyara-<version>.zip and
build/dist/SHA256SUMS. The version, the maker, the programs and the page are taken from
what was built (build/ponyara.exe, build/x86/ponyara.exe, build/web/index.html), not from
the release script."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
import zipfile

import pefile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tests", "web"))
sys.path.insert(0, os.path.join(ROOT, "tests", "support"))
import page  # noqa: E402
import scriptmodule  # noqa: E402
DIST = os.path.join(ROOT, "build", "dist")
MAKE_RELEASE = os.path.join(ROOT, "script", "make-release")
BOM = b"\xef\xbb\xbf"

# Name in the zip, the built program or page it is.
PROGRAMS = (("ponyara-64bit.exe", os.path.join(ROOT, "build", "ponyara.exe")),
            ("ponyara-32bit.exe", os.path.join(ROOT, "build", "x86", "ponyara.exe")),
            ("ponyara.html", os.path.join(ROOT, "build", "web", "index.html")))
SECTIONS = ("■ 概要", "■ 動作環境", "■ 使い方", "■ アンインストール", "■ 制作")


def version_strings(path):
    strings = {}
    for info in getattr(pefile.PE(path), "FileInfo", []):
        for block in info:
            if block.Key == b"StringFileInfo":
                for table in block.StringTable:
                    strings.update({k.decode(): v.decode() for k, v in table.entries.items()})
    return strings


def commit_time():
    return int(subprocess.run(["git", "-C", ROOT, "log", "-1", "--format=%ct"],
                              capture_output=True, text=True, check=True).stdout)


def sha256sum_check(folder):
    return subprocess.run(["sha256sum", "--check", "--strict", "SHA256SUMS"], cwd=folder,
                          capture_output=True, text=True)


def listed(sums_path):
    """Names of a sums file (hash, space, then a space or "*" and the name)."""
    with open(sums_path, encoding="ascii") as f:
        return [line.split(None, 1)[1].removeprefix("*") for line in f.read().splitlines()]


class ReleaseTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        run = subprocess.run([os.path.join(ROOT, "script", "release")], cwd=ROOT,
                             capture_output=True, text=True)
        if run.returncode != 0:
            raise AssertionError(f"script/release failed:\n{run.stdout[-2000:]}{run.stderr[-2000:]}")
        cls.strings = version_strings(PROGRAMS[0][1])
        cls.version = cls.strings["ProductVersion"]
        cls.folder = f"ponyara-{cls.version}/"
        cls.zip_path = os.path.join(DIST, f"ponyara-{cls.version}.zip")
        cls.archive = zipfile.ZipFile(cls.zip_path)
        cls.work = tempfile.mkdtemp(prefix="ponyara-release-")
        cls.archive.extractall(cls.work)

    @classmethod
    def tearDownClass(cls):
        cls.archive.close()
        shutil.rmtree(cls.work, ignore_errors=True)

    def member(self, name):
        return self.archive.read(self.folder + name)

    def test_zip_opens_and_passes_its_crc_check(self):
        self.assertIsNone(self.archive.testzip())

    def test_entries_in_order_with_the_commit_time_and_fixed_permissions(self):
        names = [i.filename for i in self.archive.infolist()]
        self.assertEqual(names, [self.folder] + [self.folder + n for n in
                                                 ("ponyara-64bit.exe", "ponyara-32bit.exe",
                                                  "ponyara.html", "readme.txt",
                                                  "SHA256SUMS")])
        stamp = time.gmtime(commit_time())
        when = stamp[:5] + (stamp.tm_sec // 2 * 2,)  # a zip keeps even seconds
        modes = {"/": 0o40755, ".exe": 0o100755, ".html": 0o100644, "readme.txt": 0o100644,
                 "SHA256SUMS": 0o100644}
        for info in self.archive.infolist():
            mode = next(m for end, m in modes.items() if info.filename.endswith(end))
            self.assertEqual((info.filename, info.date_time, info.create_system,
                              info.external_attr >> 16),
                             (info.filename, when, 3, mode))

    def check_program(self, name, built):
        with open(built, "rb") as f:
            self.assertTrue(self.member(name) == f.read(), f"{name} is not {built}")

    def test_readme_is_utf8_with_bom_and_crlf(self):
        data = self.member("readme.txt")
        self.assertTrue(data.startswith(BOM), "starts with a byte-order mark")
        text = data[len(BOM):].decode("utf-8")
        self.assertTrue(text.endswith("\r\n"))
        bare = [n for n, line in enumerate(text.split("\r\n"), 1) if "\n" in line or "\r" in line]
        self.assertEqual(bare, [], "lines with a bare LF or CR")

    def test_readme_names_version_and_maker_of_the_version_block(self):
        text = self.member("readme.txt").decode("utf-8-sig")
        self.assertIn(f"バージョン {self.version}", text.splitlines()[0])
        for section in SECTIONS:
            self.assertIn(f"\r\n{section}\r\n", text)
        maker = text.split("■ 制作")[1]
        self.assertIn(self.strings["CompanyName"], maker)

    def test_readme_names_every_file_and_the_japanese_font_the_project_runs_wine_with(self):
        text = self.member("readme.txt").decode("utf-8-sig")
        for name, _ in PROGRAMS:
            self.assertIn(name, text)
        with open(os.path.join(ROOT, "script", "deps.sh"), encoding="utf-8") as f:
            wine_packages = re.search(r'PONYARA_PKGS_WINE="([^"]*)"', f.read()).group(1).split()
        japanese = {p for p in wine_packages if p.startswith("fonts-") and p != "fonts-wine"}
        self.assertEqual(set(re.findall(r"\bfonts-[a-z0-9-]+", text)), japanese)

    def test_readme_linux_steps_give_wine_the_japanese_face_the_project_runs_with(self):
        # Message boxes draw in Wine's system font: under any system language the steps
        # replace it with the face that the project's own prefix replaces it with.
        text = self.member("readme.txt").decode("utf-8-sig")
        steps = [line.strip() for line in text.split("\r\n") if line.startswith("  wine ")]
        with open(os.path.join(ROOT, "script", "wine-env.sh"), encoding="utf-8") as f:
            face = re.search(r'PONYARA_UI_FONT="([^"]*)"', f.read()).group(1)
        key = "HKLM\\Software\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes"
        self.assertEqual(steps, [
            f'wine reg add "{key}" /v {name} /d {face} /f'
            for name in ("Tahoma", '"MS Shell Dlg"', '"MS Shell Dlg 2"')] + [
            "wine ponyara-64bit.exe"])

    def test_sums_in_the_zip_check_the_other_files(self):
        folder = os.path.join(self.work, self.folder)
        self.assertEqual(sorted(listed(os.path.join(folder, "SHA256SUMS"))),
                         sorted(set(os.listdir(folder)) - {"SHA256SUMS"}))
        run = sha256sum_check(folder)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)

    def test_sums_beside_the_zip_check_the_zip(self):
        self.assertEqual(listed(os.path.join(DIST, "SHA256SUMS")),
                         [os.path.basename(self.zip_path)])
        run = sha256sum_check(DIST)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)

    def test_same_zip_from_other_copies_folders_and_time_zones(self):
        # Copies of the programs with other times, packed from another folder in two zones.
        zips = []
        for number, zone in enumerate(("UTC", "Asia/Tokyo"), 1):
            base = os.path.join(self.work, f"pack{number}")
            copies = []
            for name, built in PROGRAMS:
                copies.append(os.path.join(base, "in", name))
                os.makedirs(os.path.dirname(copies[-1]), exist_ok=True)
                shutil.copyfile(built, copies[-1])
                os.utime(copies[-1], (number * 86400 * 400, number * 86400 * 400))
            run = subprocess.run(["/usr/bin/python3", MAKE_RELEASE, *copies,
                                  os.path.join(base, "out")], cwd=base, capture_output=True,
                                 text=True, env=dict(os.environ, TZ=zone))
            self.assertEqual(run.returncode, 0, run.stderr)
            with open(os.path.join(base, "out", os.path.basename(self.zip_path)), "rb") as f:
                zips.append(f.read())
        with open(self.zip_path, "rb") as f:
            zips.append(f.read())
        self.assertTrue(zips[0] == zips[1] == zips[2], "the zips differ")


for _name, _built in PROGRAMS:
    setattr(ReleaseTest, f"test_{_name.replace('-', '_').replace('.', '_')}_is_the_built_program",
            lambda self, n=_name, b=_built: self.check_program(n, b))


class UnpackedPageTest(page.PageTest):
    """The page from the unpacked zip, opened from disk as a double click opens it."""

    from_disk = True
    page_file = "ponyara.html"

    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp(prefix="ponyara-unpacked-")
        zips = [n for n in os.listdir(DIST) if n.endswith(".zip")] if os.path.isdir(DIST) else []
        if len(zips) != 1:
            raise AssertionError(f"no one zip in {DIST}: {zips}")
        with zipfile.ZipFile(os.path.join(DIST, zips[0])) as archive:
            archive.extractall(cls.work)
        cls.site = os.path.join(cls.work, zips[0].removesuffix(".zip"))
        if not os.path.isfile(os.path.join(cls.site, cls.page_file)):
            raise AssertionError(f"no {cls.page_file} in {zips[0]}")
        super().setUpClass()

    @classmethod
    def tearDownClass(cls):
        super().tearDownClass()
        shutil.rmtree(cls.work, ignore_errors=True)

    def test_plays_the_opening_and_a_day_from_the_unpacked_folder(self):
        self.answer_opening()
        self.walk_to_question()
        self.click_through("Form4", 0)
        self.answer_opening()
        self.assertEqual(self.page.console_errors(), [])


class EntryTimeTest(unittest.TestCase):
    """Where the time of the zip's entries comes from."""

    def test_commit_then_source_date_epoch_then_1980(self):
        make_release = scriptmodule.load("script/make-release")
        outside = tempfile.mkdtemp(prefix="ponyara-nogit-")
        try:
            cases = (  # folder, environment, time
                (ROOT, {"SOURCE_DATE_EPOCH": "1700000000"}, commit_time()),
                (outside, {"SOURCE_DATE_EPOCH": "1700000000"}, 1700000000),
                (outside, {"SOURCE_DATE_EPOCH": ""}, 315532800),
                (outside, {}, 315532800),
            )
            for root, environ, expected in cases:
                self.assertEqual((root, environ, make_release.source_epoch(root, environ)),
                                 (root, environ, expected))
        finally:
            shutil.rmtree(outside)


if __name__ == "__main__":
    unittest.main()
