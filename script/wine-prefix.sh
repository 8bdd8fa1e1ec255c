# Sourced by script/wine-env.sh: a prefix's folder taken and emptied, a fresh prefix booted,
# and prefixes shared: a bare prefix made once, and copies of a finished prefix that share
# Wine's own files with it instead of holding 1.3 GB each.
#
#   ponyara_wine_bare build/wine/bare                          # wineboot's, once
#   ponyara_wine_prefix build/wine/template "" build/wine/bare # the project's set-up on a copy
#   ponyara_wine_copy build/wine/template build/wine/e2e-dpi 144

# ponyara_wine_env DIR: Wine pointed at the prefix DIR, quiet, with nothing offered or
# written into the home.
ponyara_wine_env() {
  export WINEPREFIX="$1"
  export WINEDEBUG="${PONYARA_WINEDEBUG:--all}"
  # No first-run offer to install Mono or Gecko: the program needs neither. No menu
  # entries or file associations written into the home for the prefix's programs.
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  export WINEARCH=win64
}

# _ponyara_take_folder DIR: DIR there to be made a prefix in. A folder that is already
# there is taken only when the set-up made it (it carries the set-up's own file) or when it
# lies in the project's build folder: anything else, such as ~/.wine given by mistake, is
# refused and left alone.
_ponyara_take_folder() {
  local dir=$1
  if [[ -e "$dir" ]]; then
    local real
    real="$(cd "$dir" && pwd -P)" || return 1
    if [[ ! -f "$real/.ponyara-prefix" && ! -f "$real/.ponyara-ready" &&
      "$real" != "$PONYARA_BUILD_DIR/"?* ]]; then
      echo "${FUNCNAME[1]}: $dir is not a prefix of this project's and lies outside" \
        "$PONYARA_BUILD_DIR: refused, nothing in it touched" >&2
      return 1
    fi
  fi
  mkdir -p "$dir"
}

# _ponyara_empty_folder DIR: whatever is in DIR (an older set-up, or one that stopped half
# way) goes, its wineserver stopped first, so that nothing an earlier set-up wrote outlives
# it; then DIR carries the set-up's own file.
_ponyara_empty_folder() {
  local dir=$1 resolved
  # The folder itself, whatever links lead to it: find empties it only from there, as it
  # does not follow a link given as its start.
  resolved="$(cd "$dir" && pwd -P)" || return 1
  if [[ -n "$(ls -A "$dir")" ]]; then
    WINEPREFIX="$dir" wineserver -k 2>/dev/null
    WINEPREFIX="$dir" wineserver -w 2>/dev/null
    find "$resolved" -mindepth 1 -delete || { echo "${FUNCNAME[1]}: cannot empty $dir" >&2; return 1; }
  fi
  : >"$dir/.ponyara-prefix"
}

# _ponyara_boot_prefix DIR: wineboot's fresh prefix in the empty DIR (Wine pointed at it).
_ponyara_boot_prefix() {
  local dir=$1
  _ponyara_in_prefix wineboot -i >/dev/null 2>&1 ||
    { echo "${FUNCNAME[1]}: wineboot failed in $dir" >&2; return 1; }
  _ponyara_in_prefix wineserver -w
  # wineboot links the user's Desktop, Documents, Downloads, Music, Pictures and Videos to
  # the home it was given: each becomes a plain folder of the prefix's own.
  local link
  while IFS= read -r -d '' link; do
    rm -f "$link" && mkdir "$link" ||
      { echo "${FUNCNAME[1]}: cannot replace the link $link" >&2; return 1; }
  done < <(find "$dir/drive_c/users" -mindepth 2 -maxdepth 2 -type l -print0 2>/dev/null)
}

# ponyara_wine_bare DIR: a prefix as wineboot makes it for a system in English (LANG=C),
# with nothing of the project's set-up but its user folders kept inside it. Made once; its
# marker .ponyara-bare names the set-up version, the Wine and when it was made (so that
# what is copied from it can tell a new one), and it is made again when the version or the
# Wine changes.
ponyara_wine_bare() {
  local dir=$1 version
  _ponyara_take_folder "$dir" || return 1
  dir="$(cd "$dir" && pwd)" || return 1
  ponyara_wine_env "$dir"
  version="$(wine --version 2>/dev/null)"
  if [[ -f "$dir/.ponyara-bare" ]]; then
    [[ "$(head -n 1 "$dir/.ponyara-bare")" == "setup $PONYARA_PREFIX_SETUP $version" ]] && return 0
    echo "ponyara_wine_bare: $dir was made by another set-up or Wine; making it again" >&2
  fi
  _ponyara_empty_folder "$dir" || return 1
  LANG=C LC_ALL=C _ponyara_boot_prefix "$dir" || return 1
  printf 'setup %s %s\nmade %s\n' "$PONYARA_PREFIX_SETUP" "$version" "$(date +%s.%N)" \
    >"$dir/.ponyara-bare"
}

# ponyara_wine_copy FROM DIR [DPI]: DIR made afresh as a copy of the finished prefix FROM
# (its marker .ponyara-copy names FROM), with DPI its display scaling set to DPI dots per
# inch, and Wine pointed at it.
ponyara_wine_copy() {
  local from=$1 dir=$2 dpi=${3:-}
  [[ -f "$from/.ponyara-ready" || -f "$from/.ponyara-bare" ]] ||
    { echo "ponyara_wine_copy: $from is no finished prefix" >&2; return 1; }
  _ponyara_take_folder "$dir" || return 1
  dir="$(cd "$dir" && pwd)" || return 1
  ponyara_wine_env "$dir"
  _ponyara_empty_folder "$dir" && _ponyara_copy_prefix "$from" "$dir" || return 1
  # Says it is a copy, which a full prefix left where copies go now is not.
  printf '%s\n' "$from" >"$dir/.ponyara-copy"
  [[ -z "$dpi" || "$dpi" == 96 ]] && return 0
  local reg="$dir/ponyara-dpi.reg"
  printf 'Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Control Panel\\Desktop]\r\n"LogPixels"=dword:%08x\r\n' \
    "$dpi" >"$reg"
  _ponyara_in_prefix wine regedit "$reg" >/dev/null 2>&1 && _ponyara_in_prefix wineserver -w ||
    { echo "ponyara_wine_copy: regedit failed in $dir" >&2; return 1; }
  if [[ -f "$dir/.ponyara-ready" ]]; then
    sed "s/^dpi .*/dpi $dpi/" "$dir/.ponyara-ready" >"$dir/.ponyara-ready.new" &&
      mv -f "$dir/.ponyara-ready.new" "$dir/.ponyara-ready"
  fi
}

# Wine's modules, tables and fonts in a prefix: only ever read once the prefix is made.
_PONYARA_SHARED_FILES='.*\.\(dll\|exe\|drv\|sys\|nls\|ocx\|cpl\|acm\|tlb\|vxd\|ds\|ax\|com\|msstyles\|mod\|ttf\|fon\)'

# _ponyara_copy_prefix FROM TO: the prefix FROM copied into the empty folder TO. Where the
# file system clones files, a clone; elsewhere Wine's modules, tables and fonts are hard
# links to FROM's, and every other file (the registry, ini files, the set-up's markers,
# which Wine may rewrite in place) is TO's own. Links that lead into FROM lead into TO.
_ponyara_copy_prefix() {
  local from to=$2 file link target
  from="$(cd "$1" && pwd)" || return 1
  if ! cp -a --reflink=always "$from/." "$to/" 2>/dev/null; then
    find "$to" -mindepth 1 -delete && cp -a --link "$from/." "$to/" ||
      { echo "${FUNCNAME[1]}: cannot copy $from into $to" >&2; return 1; }
    while IFS= read -r -d '' file; do
      cp -p "$file" "$file.own" && mv -f "$file.own" "$file" || return 1
    done < <(find "$to" -type f -links +1 ! -regex "$_PONYARA_SHARED_FILES" -print0)
  fi
  while IFS= read -r -d '' link; do
    target="$(readlink "$link")"
    rm -f "$link" && ln -s "$to${target#"$from"}" "$link" || return 1
  done < <(find "$to" -type l -lname "$from/*" -print0)
}
