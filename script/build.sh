# Sourced by the project's scripts: builds the program (64- and 32-bit) and the unit tests.

ponyara_build_windows() {
  local preset
  for preset in "$@"; do
    cmake --preset "$preset" >/dev/null || { echo "configure failed: $preset" >&2; return 1; }
    cmake --build --preset "$preset" -j "$(nproc)" || { echo "build failed: $preset" >&2; return 1; }
  done
}
