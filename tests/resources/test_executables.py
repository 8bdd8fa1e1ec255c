"""Reads the built programs with pefile and checks their version block, icon group,
pictures, manifest and imported DLLs.

The programs checked are build/ponyara.exe and build/x86/ponyara.exe, or the
colon-separated list in the environment variable PONYARA_EXES. A program that has not
been built is skipped with a message naming it."""
import json
import os
import struct
import unittest
import xml.etree.ElementTree as ET

import pefile
from PIL import Image

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
RESOURCES = os.path.join(ROOT, "resources")

RT_BITMAP, RT_ICON, RT_RCDATA, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 2, 3, 10, 14, 16, 24

# Every string of the version block, character for character, as the data file every
# suite reads writes them out.
with open(os.path.join(ROOT, "tests", "show.json"), encoding="utf-8") as _f:
    VERSION_STRINGS = json.load(_f)["versionStrings"]

FIXED_FIELDS = {
    "Signature": 0xFEEF04BD,
    "FileVersionMS": 0x00010000,  # 1.0
    "FileVersionLS": 0x00000000,  # .0.0
    "ProductVersionMS": 0x00010000,
    "ProductVersionLS": 0x00000000,
    "FileFlagsMask": 0x3F,
    "FileFlags": 0,
    "FileOS": 4,  # VOS__WINDOWS32
    "FileType": 1,  # VFT_APP
    "FileSubtype": 0,
}

# DLLs that every Windows from 7 on ships.
SYSTEM_DLLS = {
    "kernel32.dll", "user32.dll", "gdi32.dll", "ole32.dll", "oleaut32.dll",
    "windowscodecs.dll", "comctl32.dll", "msvcrt.dll", "msimg32.dll", "advapi32.dll",
    "shell32.dll", "uxtheme.dll", "shcore.dll", "shlwapi.dll", "dwmapi.dll", "imm32.dll",
    "version.dll", "winmm.dll", "comdlg32.dll", "ntdll.dll",
}

MANIFEST_NS = {
    "asm1": "urn:schemas-microsoft-com:asm.v1",
    "asm3": "urn:schemas-microsoft-com:asm.v3",
    "compat": "urn:schemas-microsoft-com:compatibility.v1",
    "ws2005": "http://schemas.microsoft.com/SMI/2005/WindowsSettings",
    "ws2016": "http://schemas.microsoft.com/SMI/2016/WindowsSettings",
}
SUPPORTED_OS = {
    "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",  # Windows 7
    "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",  # Windows 8
    "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",  # Windows 8.1
    "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",  # Windows 10 and 11
}


def programs():
    """(path, machine or None) of each program to check."""
    listed = os.environ.get("PONYARA_EXES")
    if listed:
        return [(path, None) for path in listed.split(":") if path]
    return [(os.path.join(ROOT, "build", "ponyara.exe"), pefile.MACHINE_TYPE["IMAGE_FILE_MACHINE_AMD64"]),
            (os.path.join(ROOT, "build", "x86", "ponyara.exe"), pefile.MACHINE_TYPE["IMAGE_FILE_MACHINE_I386"])]


def read_file(name):
    with open(os.path.join(RESOURCES, name), "rb") as f:
        return f.read()


class ProgramChecks:
    """The checks of one program; subclassed once per program below."""

    path = None
    machine = None

    @classmethod
    def setUpClass(cls):
        if not os.path.isfile(cls.path):
            raise unittest.SkipTest(f"{cls.path} has not been built")
        cls.pe = pefile.PE(cls.path)

    def resources(self, type_id):
        """{(name id, language): data} of one resource type."""
        directory = getattr(self.pe, "DIRECTORY_ENTRY_RESOURCE", None)
        self.assertIsNotNone(directory, f"{self.path} has no resources")
        found = {}
        for kind in directory.entries:
            if kind.id != type_id:
                continue
            for name in kind.directory.entries:
                for language in name.directory.entries:
                    entry = language.data.struct
                    found[(name.id, language.id)] = self.pe.get_data(entry.OffsetToData,
                                                                    entry.Size)
        return found

    def single(self, type_id, name_id):
        found = self.resources(type_id)
        self.assertEqual([n for n, _ in found], [name_id],
                         f"resources of type {type_id}: exactly one, id {name_id}")
        return next(iter(found.values()))

    def test_machine(self):
        machines = pefile.MACHINE_TYPE
        expected = [self.machine] if self.machine is not None else \
            [machines["IMAGE_FILE_MACHINE_AMD64"], machines["IMAGE_FILE_MACHINE_I386"]]
        self.assertIn(self.pe.FILE_HEADER.Machine, expected)

    def test_fixed_version_fields(self):
        self.assertTrue(hasattr(self.pe, "VS_FIXEDFILEINFO"), f"{self.path}: no version block")
        self.assertEqual(len(self.pe.VS_FIXEDFILEINFO), 1)
        fixed = self.pe.VS_FIXEDFILEINFO[0]
        for field, value in FIXED_FIELDS.items():
            with self.subTest(field):
                self.assertEqual(getattr(fixed, field), value)

    def test_version_strings_and_translation(self):
        self.single(RT_VERSION, 1)
        tables, translations = [], []
        for info in getattr(self.pe, "FileInfo", []):
            for block in info:
                if block.Key == b"StringFileInfo":
                    tables += block.StringTable
                elif block.Key == b"VarFileInfo":
                    translations += [v.entry for v in block.Var]
        self.assertEqual([t.LangID for t in tables], [b"041104B0"])
        strings = {k.decode("utf-8"): v.decode("utf-8") for k, v in tables[0].entries.items()}
        self.assertEqual(strings, VERSION_STRINGS)
        self.assertEqual(translations, [{b"Translation": "0x0411 0x04b0"}])

    def test_icon_group_holds_the_one_32x32_4_bit_image_30001(self):
        group = self.single(RT_GROUP_ICON, 1)
        self.assertEqual(len(group), 6 + 14)
        reserved, kind, count = struct.unpack_from("<HHH", group)
        self.assertEqual((reserved, kind, count), (0, 1, 1))
        width, height, colours, _, planes, bits, size, image_id = \
            struct.unpack_from("<BBBBHHIH", group, 6)
        self.assertEqual((width, height), (32, 32))
        self.assertEqual((colours, planes, bits), (16, 1, 4), "16 colours, 4 bits")
        self.assertEqual(image_id, 30001)
        image = self.single(RT_ICON, 30001)
        self.assertEqual(size, len(image))
        self.assertEqual(image, read_file("program.ico")[22:], "the image of program.ico")

    def test_pictures_are_4_bit_run_length_bitmaps_of_what_the_gifs_decode_to(self):
        self.assertEqual(self.resources(RT_RCDATA), {}, "no GIF left to decode")
        found = self.resources(RT_BITMAP)
        self.assertEqual(sorted(n for n, _ in found), [201, 202])
        data = {n: d for (n, _), d in found.items()}
        for number, name in ((201, "info-bubble.gif"), (202, "question-bubble.gif")):
            with self.subTest(name):
                gif = Image.open(os.path.join(RESOURCES, name)).convert("RGBA")
                width, height = gif.size
                bitmap = data[number]
                (size, w, h, planes, bits, compression, image_size, _, _, colours, _) = \
                    struct.unpack_from("<IiiHHIIiiII", bitmap)
                self.assertEqual((size, w, h, planes, bits, compression),
                                 (40, width, height, 1, 4, 2), "rows from the bottom, BI_RLE4")
                self.assertEqual(colours, 6, "the transparent entry and five colours")
                palette = [struct.unpack_from("<BBBB", bitmap, 40 + 4 * i)
                           for i in range(colours)]
                runs = bitmap[40 + 4 * colours:]
                self.assertEqual(len(runs), image_size)
                self.assertEqual(runs[-2:], b"\0\1", "the end of the bitmap last")
                rows, row = [], []
                for at in range(0, len(runs) - 2, 2):
                    count, value = runs[at], runs[at + 1]
                    if count:  # a run of one index, as the build writes them
                        self.assertEqual(value >> 4, value & 15)
                        row += [value & 15] * count
                    else:
                        self.assertEqual(value, 0, "only ends of rows between the runs")
                        rows.append(row)
                        row = []
                rows.append(row)
                shown = []
                for indexes in reversed(rows):
                    self.assertEqual(len(indexes), width)
                    for index in indexes:
                        b, g, r, opacity = palette[index]
                        shown.append((r, g, b, 255) if opacity == 255 else (0, 0, 0, 0))
                wanted = [p if p[3] else (0, 0, 0, 0) for p in gif.getdata()]
                self.assertEqual(shown, wanted)
                self.assertEqual({p[3] for p in palette}, {0, 255}, "one transparent entry")
                self.assertLess(len(bitmap), 900, "runs, not a pixel a nibble")

    def test_manifest(self):
        manifest = ET.fromstring(self.single(RT_MANIFEST, 1))
        ns = MANIFEST_NS
        controls = manifest.findall("asm1:dependency/asm1:dependentAssembly/asm1:assemblyIdentity",
                                    ns)
        self.assertEqual([(c.get("name"), c.get("version"), c.get("publicKeyToken"))
                          for c in controls],
                         [("Microsoft.Windows.Common-Controls", "6.0.0.0", "6595b64144ccf1df")])
        settings = manifest.find("asm3:application/asm3:windowsSettings", ns)
        self.assertEqual(settings.find("ws2016:dpiAwareness", ns).text.strip(),
                         "PerMonitorV2, PerMonitor")
        self.assertEqual(settings.find("ws2005:dpiAware", ns).text.strip(), "true/pm")
        supported = {e.get("Id") for e in
                     manifest.findall("compat:compatibility/compat:application/compat:supportedOS", ns)}
        self.assertEqual(supported, SUPPORTED_OS)
        level = manifest.find("asm3:trustInfo/asm3:security/asm3:requestedPrivileges/"
                              "asm3:requestedExecutionLevel", ns)
        self.assertEqual(level.get("level"), "asInvoker")

    def test_imports_only_dlls_that_ship_with_windows(self):
        names = [e.dll.decode("ascii").lower()
                 for e in getattr(self.pe, "DIRECTORY_ENTRY_IMPORT", [])]
        names += [e.dll.decode("ascii").lower()
                  for e in getattr(self.pe, "DIRECTORY_ENTRY_DELAY_IMPORT", [])]
        self.assertIn("kernel32.dll", names)
        self.assertEqual([n for n in names if n not in SYSTEM_DLLS], [],
                         "no runtime DLL of the compiler (libstdc++, libgcc, libwinpthread)")

    def test_no_exception_machinery_of_the_runtime(self):
        # The names the runtime gives its exception classes' type information, which come
        # with its throwing helpers and its unwinder (cmake/RuntimeFailure.cmake).
        with open(self.path, "rb") as f:
            image = f.read()
        for name in (b"St9exception", b"St12length_error", b"St9bad_alloc",
                     b"St11logic_error", b"St12out_of_range", b"terminate called"):
            self.assertNotIn(name, image, name.decode())


for _number, (_path, _machine) in enumerate(programs(), 1):
    _name = f"Program{_number}Test"
    globals()[_name] = type(_name, (ProgramChecks, unittest.TestCase),
                            {"path": _path, "machine": _machine,
                             "__doc__": f"Resources and imports of {_path}"})

if __name__ == "__main__":
    unittest.main()
