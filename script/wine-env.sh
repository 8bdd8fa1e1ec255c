# Wine and X helpers for running ponyara.exe on Linux. Source this file from bash:
#
#   source script/wine-env.sh
#   ponyara_xvfb 91                    # private X server on :91, killed when the caller exits
#   ponyara_wine_prefix build/wine/p96 # project prefix, created once
#   wine explorer /desktop=ponyara,1280x800 build/ponyara.exe
#
# Everything stays inside the given prefix folder (never ~/.wine), and the user's home is
# left as it was: no menu entries, and the prefix's Desktop, Documents and the other user
# folders are plain folders of its own instead of links into the home.

# The version of the prefix set-up below. Raise it whenever the set-up changes what a
# prefix holds: a prefix made by another version is deleted and made again.
#   1  UI fonts replaced by Noto Sans CJK JP
#   2  UI fonts replaced by IPAPGothic, and Wine's Marlett in the prefix's fonts folder
#   3  no menu entries in the home, and the user folders plain folders inside the prefix
#   4  UI fonts substituted for every program of the prefix (HKLM FontSubstitutes), which
#      Wine 10 obeys even where it has a Tahoma of its own
PONYARA_PREFIX_SETUP=4

# The project's build folder: a folder there may be taken for a prefix (and emptied);
# anywhere else, only a folder the set-up made itself.
PONYARA_BUILD_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd -P)/build"

# The face that stands in for the Windows UI fonts. It has to show every Japanese
# caption and label of the program at its tabled size: Noto Sans CJK JP sets kana and
# "！（）" full width and cuts the widest captions off; IPAPGothic, proportional like the
# Japanese Windows UI fonts, fits them all at 96 and 144 dpi with pixels to spare.
PONYARA_UI_FONT="IPAPGothic"

# Where Wine's own fonts (Debian's fonts-wine) may be.
PONYARA_WINE_FONT_DIRS="${PONYARA_WINE_FONT_DIRS:-/usr/share/wine/fonts /usr/local/share/wine/fonts}"

# ponyara_wine_prefix DIR [DPI] [BARE]
# Points Wine at the prefix DIR (made absolute) and creates it on first use: a fresh
# prefix (wineboot's, or a copy of the bare prefix BARE made by ponyara_wine_bare), the UI
# fonts replaced by $PONYARA_UI_FONT so that Japanese text shows and fits, Wine's Marlett
# in its fonts folder, and with DPI the display scaling set to DPI dots per inch. A
# finished prefix carries the marker file .ponyara-ready with the set-up version, the DPI
# it was made with and the bare prefix it was copied from, and is reused only while all
# match; otherwise it is deleted and made again.
ponyara_wine_prefix() {
  local dir="$1" dpi="${2:-}" bare="${3:-}"
  if [[ -z "$dir" ]]; then
    echo "ponyara_wine_prefix: usage: ponyara_wine_prefix DIR [DPI] [BARE]" >&2
    return 2
  fi
  if [[ -n "$bare" && ! -f "$bare/.ponyara-bare" ]]; then
    echo "ponyara_wine_prefix: $bare is no bare prefix of ponyara_wine_bare's" >&2
    return 1
  fi
  _ponyara_take_folder "$dir" || return 1
  dir="$(cd "$dir" && pwd)" || return 1
  ponyara_wine_env "$dir"
  local marker="$dir/.ponyara-ready"
  local wanted
  wanted="$(printf 'setup %s\ndpi %s' "$PONYARA_PREFIX_SETUP" "${dpi:-96}")"
  [[ -n "$bare" ]] && wanted+="$(printf '\nbare %s' "$(cat "$bare/.ponyara-bare")")"
  if [[ -f "$marker" ]]; then
    [[ "$(cat "$marker")" == "$wanted" ]] && return 0
    echo "ponyara_wine_prefix: $dir was made by another set-up; making it again" >&2
  fi
  _ponyara_empty_folder "$dir" || return 1
  if [[ -n "$bare" ]]; then
    _ponyara_copy_prefix "$bare" "$dir" || return 1
    rm -f "$dir/.ponyara-bare"
  else
    _ponyara_boot_prefix "$dir" || return 1
  fi
  local reg="$dir/ponyara-setup.reg"
  {
    printf 'Windows Registry Editor Version 5.00\r\n\r\n'
    # A fresh prefix names "MS Shell Dlg" (Wine 8) or Tahoma (Wine 10) for the system's
    # message, caption, menu and status fonts, and the dialog and GUI fonts go through
    # these names too. Wine's font replacements (HKCU\Software\Wine\Fonts\Replacements)
    # are skipped for a face Wine finds itself, as Debian's Wine 10 finds its own Tahoma;
    # the system's substitutes are not.
    printf '[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes]\r\n'
    local face
    for face in "Tahoma" "MS Shell Dlg" "MS Shell Dlg 2"; do
      printf '"%s"="%s"\r\n' "$face" "$PONYARA_UI_FONT"
    done
    if [[ -n "$dpi" ]]; then
      printf '\r\n[HKEY_CURRENT_USER\\Control Panel\\Desktop]\r\n'
      printf '"LogPixels"=dword:%08x\r\n' "$dpi"
    fi
  } >"$reg"
  _ponyara_in_prefix wine regedit "$reg" >/dev/null 2>&1 ||
    { echo "ponyara_wine_prefix: regedit failed in $dir" >&2; return 1; }
  _ponyara_in_prefix wineserver -w
  # The caption-bar buttons that Wine draws itself take their glyphs from Marlett, which
  # Debian's Wine (fonts-wine) keeps where it does not look for fonts: without it they
  # show the letter "r" for the close box. Only Marlett is taken: Wine's own Tahoma has
  # no Japanese, and nothing should draw in it.
  local fonts marlett=""
  for fonts in $PONYARA_WINE_FONT_DIRS; do
    [[ -f "$fonts/marlett.ttf" ]] && { marlett="$fonts/marlett.ttf"; break; }
  done
  if [[ -n "$marlett" ]]; then
    mkdir -p "$dir/drive_c/windows/Fonts" && cp "$marlett" "$dir/drive_c/windows/Fonts/" ||
      { echo "ponyara_wine_prefix: cannot copy $marlett into $dir" >&2; return 1; }
  else
    echo "ponyara_wine_prefix: no marlett.ttf in $PONYARA_WINE_FONT_DIRS (fonts-wine):" \
      "caption bars drawn by Wine show letters for their buttons" >&2
  fi
  printf '%s\n' "$wanted" >"$marker"
}

source "$(dirname "${BASH_SOURCE[0]}")/wine-prefix.sh"

# Runs a command of the prefix set-up with a home inside the prefix, so that whatever
# Wine writes into a home while it makes the prefix stays in the prefix.
_ponyara_in_prefix() {
  mkdir -p "$WINEPREFIX/.setup-home" &&
    env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME HOME="$WINEPREFIX/.setup-home" "$@"
}

# ponyara_xvfb DISPLAYNUM
# Starts a private Xvfb on :DISPLAYNUM, or on the next number free when another run has
# taken it (1280x800, 24 bits), waits until it answers,
# exports DISPLAY, and kills it when the calling shell exits (an EXIT trap of its own,
# chained before any EXIT trap already set).
ponyara_xvfb() {
  local num="$1"
  if [[ -z "$num" ]]; then
    echo "ponyara_xvfb: usage: ponyara_xvfb DISPLAYNUM" >&2
    return 2
  fi
  # Another run beside this one may take the same number first: then the next one is tried,
  # and the server that answers must be this one's (its pid in the display's lock).
  local pid tries attempt
  for ((attempt = 0; attempt < 20; attempt++)); do
    while [[ -e "/tmp/.X$num-lock" ]]; do num=$((num + 1)); done
    Xvfb ":$num" -screen 0 1280x800x24 -nolisten tcp -noreset >/dev/null 2>&1 &
    pid=$!
    tries=0
    until [[ -S "/tmp/.X11-unix/X$num" ]] && DISPLAY=":$num" _ponyara_x_answers; do
      kill -0 "$pid" 2>/dev/null || break
      # Up to 30 s: a loaded machine (a build beside the suite, two cores) can take long.
      if (( ++tries > 300 )); then
        kill "$pid" 2>/dev/null
        echo "ponyara_xvfb: Xvfb :$num does not answer in 30 s" >&2
        return 1
      fi
      sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null && [[ "$(tr -d ' \n' <"/tmp/.X$num-lock" 2>/dev/null)" == "$pid" ]]; then
      local previous
      previous="$(trap -p EXIT | sed -E "s/^trap -- '(.*)' EXIT$/\1/")"
      # shellcheck disable=SC2064
      trap "kill $pid 2>/dev/null; wait $pid 2>/dev/null; ${previous:-:}" EXIT
      export DISPLAY=":$num"
      PONYARA_XVFB_PID=$pid
      return 0
    fi
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    num=$((num + 1))
  done
  echo "ponyara_xvfb: no display free from :$1 on (Xvfb, package xvfb)" >&2
  return 1
}

_ponyara_x_answers() {
  if command -v xdpyinfo >/dev/null; then
    xdpyinfo >/dev/null 2>&1
  elif command -v xset >/dev/null; then
    xset q >/dev/null 2>&1
  else
    true
  fi
}

# ponyara_message_font HEIGHT [FACE]
# Sets the message font of the prefix in $WINEPREFIX, as Windows' text-size setting does:
# lfHeight -HEIGHT (11 is the text size 100 %, 14 is 125 %, 17 is 150 %, 22 is 200 %) in
# FACE ("MS Shell Dlg" unless given). Takes effect for programs started afterwards.
ponyara_message_font() {
  local height="$1" face="${2:-MS Shell Dlg}"
  if [[ -z "$height" || -z "${WINEPREFIX:-}" ]]; then
    echo "ponyara_message_font: usage: ponyara_message_font HEIGHT [FACE], in a prefix" >&2
    return 2
  fi
  local reg="$WINEPREFIX/ponyara-message-font.reg" bytes
  # A LOGFONTW: lfHeight, four zero fields but lfWeight 400, eight bytes of flags (the
  # character set 1, the quality 0, the pitch and family 0x22), 32 UTF-16 units of face.
  bytes="$(python3 - "$height" "$face" <<'PY'
import struct, sys
height, face = int(sys.argv[1]), sys.argv[2]
font = struct.pack("<iiiii8B", -height, 0, 0, 0, 400, 0, 0, 0, 1, 0, 0, 0, 0x22)
font += face.encode("utf-16-le")[:62].ljust(64, b"\0")
print(",".join(f"{b:02x}" for b in font))
PY
)" || return 1
  printf 'Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Control Panel\\Desktop\\WindowMetrics]\r\n"MessageFont"=hex:%s\r\n' \
    "$bytes" >"$reg"
  wine regedit "$reg" >/dev/null 2>&1 && wineserver -w ||
    { echo "ponyara_message_font: regedit failed in $WINEPREFIX" >&2; return 1; }
}
