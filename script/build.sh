# Sourced by the project's scripts: ponyara_build_windows PRESET... configures and builds
# each CMake preset given (windows, windows-x86, web, unit; see CMakePresets.json) in turn.

ponyara_build_windows() {
  local preset
  for preset in "$@"; do
    cmake --preset "$preset" >/dev/null || { echo "configure failed: $preset" >&2; return 1; }
    cmake --build --preset "$preset" -j "$(nproc)" || { echo "build failed: $preset" >&2; return 1; }
  done
}
