# Sourced by the project's scripts: a Debian 13 root with its Wine 10 beside this machine's
# Wine, made by mmdebstrap from the Debian archive apt already uses here, and commands run
# inside it with this tree at the same path.
#
#   source script/debian13-root.sh
#   ponyara_debian13_root build/debian13   # made once, again when its package list changes
#   ponyara_in_debian13 build/debian13 wine --version
#
# Needs root (mmdebstrap, chroot and bind mounts in a mount namespace of the command's own,
# so that nothing stays mounted when it ends).

# What the root holds: Wine 10 (64 and 32 bits), an X server, the tools the end-to-end
# suite drives the program with, the Japanese face, a window manager, and Python for the
# suite's own scripts. Changing the list makes the root again.
PONYARA_DEBIAN13_PKGS="wine wine64 wine32:i386 fonts-wine fonts-ipafont-gothic xvfb xauth x11-utils
  xdotool openbox python3"

# The Debian archive this machine's apt reads (its main component, not updates or security).
_ponyara_debian_archive() {
  apt-get indextargets --format '$(REPO_URI) $(SUITE) $(COMPONENT)' 2>/dev/null |
    awk '$3 == "main" && $2 !~ /-/ { print $1; exit }'
}

# ponyara_debian13_root DIR: DIR/root is a Debian 13 root with the packages above; made
# again (the old one deleted first) when the marker DIR/root.ready names another list.
ponyara_debian13_root() {
  local dir=$1 wanted archive
  wanted="$(printf '%s\n' $PONYARA_DEBIAN13_PKGS | sort | tr '\n' ' ')"
  if [[ -f "$dir/root.ready" && "$(cat "$dir/root.ready")" == "$wanted" ]]; then
    return 0
  fi
  command -v mmdebstrap >/dev/null ||
    { echo "debian13: mmdebstrap is missing" >&2; return 1; }
  archive="$(_ponyara_debian_archive)"
  [[ -n "$archive" ]] || { echo "debian13: apt names no Debian archive" >&2; return 1; }
  rm -rf "${dir:?}/root" "$dir/root.ready"
  mkdir -p "$dir" || return 1
  echo "debian13: making a Debian 13 root in $dir/root from $archive" >&2
  # In a mount namespace of its own: what mmdebstrap mounts in the root goes with it, even
  # where it cannot unmount it (a read-only /proc in a container).
  unshare --mount --propagation private -- mmdebstrap --quiet --variant=minbase --architectures=amd64,i386 --components=main \
    --include="$(echo $PONYARA_DEBIAN13_PKGS | tr ' ' ',')" \
    --aptopt='APT::Install-Recommends "false"' \
    trixie "$dir/root" "$archive" >"$dir/mmdebstrap.log" 2>&1 ||
    { echo "debian13: mmdebstrap failed; see $dir/mmdebstrap.log" >&2; tail -n 20 "$dir/mmdebstrap.log" >&2; return 1; }
  printf '%s' "$wanted" >"$dir/root.ready"
}

# ponyara_in_debian13 DIR COMMAND...: runs COMMAND in DIR/root, with /proc, /sys, /dev, the X
# sockets and this tree (at its own path) mounted there, in an environment of its own.
# Variables named in PONYARA_DEBIAN13_PASS are passed in.
ponyara_in_debian13() {
  local root tree
  root="$(cd "$1/root" && pwd -P)" || return 1
  tree="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd -P)"
  shift
  local -a pass=()
  local name
  for name in ${PONYARA_DEBIAN13_PASS:-}; do
    [[ -n "${!name+x}" ]] && pass+=("$name=${!name}")
  done
  mkdir -p /tmp/.X11-unix "$root/tmp/.X11-unix" "$root$tree" || return 1
  unshare --mount --propagation private -- /bin/bash -c '
    root=$1 tree=$2
    shift 2
    mount --rbind /proc "$root/proc" && mount --rbind /sys "$root/sys" &&
      mount --rbind /dev "$root/dev" && mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix" &&
      mount --bind "$tree" "$root$tree" || exit 125
    exec chroot "$root" /usr/bin/env -i PATH=/usr/local/bin:/usr/bin:/bin HOME=/root \
      LANG=C.UTF-8 "$@"' - "$root" "$tree" "${pass[@]}" "$@"
}
