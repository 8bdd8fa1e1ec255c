"""The size of the program and the DLLs it imports."""

import os

from report import fmt, met


# DLLs that every Windows installation has in its system folder.
WINDOWS_OWN_DLLS = {
    "advapi32.dll", "bcrypt.dll", "comctl32.dll", "comdlg32.dll", "crypt32.dll", "d2d1.dll",
    "dwmapi.dll", "dwrite.dll", "gdi32.dll", "gdiplus.dll", "imm32.dll", "kernel32.dll",
    "msimg32.dll", "msvcrt.dll", "ntdll.dll", "ole32.dll", "oleaut32.dll", "psapi.dll",
    "rpcrt4.dll", "shcore.dll", "shell32.dll", "shlwapi.dll", "user32.dll", "usp10.dll",
    "uxtheme.dll", "version.dll", "windowscodecs.dll", "winmm.dll", "ws2_32.dll",
}


def imports(path):
    import pefile  # Debian's python3-pefile

    pe = pefile.PE(path, fast_load=True)
    pe.parse_data_directories(directories=[
        pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_IMPORT"],
        pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_DELAY_IMPORT"],
    ])
    names = [e.dll.decode() for e in getattr(pe, "DIRECTORY_ENTRY_IMPORT", [])]
    names += [e.dll.decode() for e in getattr(pe, "DIRECTORY_ENTRY_DELAY_IMPORT", [])]
    return sorted(names, key=str.lower)


def windows_own(name):
    lower = name.lower()
    return lower in WINDOWS_OWN_DLLS or lower.startswith("api-ms-win-")


def measure_size(bench, options, report):
    size_program = os.path.getsize(options.program)
    size_baseline = os.path.getsize(bench.window)
    report.row("Size of ponyara.exe (KiB; bytes)", f"{fmt(size_baseline / 1024)}; {size_baseline:,}",
               f"{fmt(size_program / 1024)}; {size_program:,}",
               fmt(size_program / size_baseline, 2), "≤ 64 KiB (65,536 bytes)",
               met(size_program <= 64 * 1024))
    dlls_program = imports(options.program)
    foreign = [d for d in dlls_program if not windows_own(d)]
    report.row("DLL imports", " ".join(imports(bench.window)), " ".join(dlls_program), "–",
               "Windows' own only", met(not foreign) + (f" ({' '.join(foreign)})" if foreign else ""))
