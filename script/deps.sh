# Sourced by the project's scripts: makes sure the Debian packages they need are there.
# As root, missing packages are installed with apt-get; otherwise the one apt-get line to
# run is printed and the script stops.

# The build writes the pictures' bitmaps from the GIFs with Python and Pillow.
PONYARA_PKGS_BUILD="cmake make g++-mingw-w64-x86-64 g++-mingw-w64-i686 nlohmann-json3-dev python3 python3-pil"
PONYARA_PKGS_UNIT="g++ cmake make libgtest-dev googletest nlohmann-json3-dev"
PONYARA_PKGS_WINE="wine wine64 wine32:i386 xvfb xserver-xephyr xauth x11-utils xdotool fonts-ipafont-gothic fonts-wine"
# The end-to-end shards under Debian 13's Wine 10 run in a Debian 13 root that mmdebstrap
# makes; the desktop shard plays the show under openbox.
PONYARA_PKGS_WINE10="mmdebstrap openbox"
PONYARA_PKGS_CHECKS="python3 python3-pefile python3-pil icoutils imagemagick"
PONYARA_PKGS_RELEASE="python3 coreutils"
# The page is built with Emscripten, and played in Chromium, in WebKitGTK (its MiniBrowser
# through WebKitWebDriver, on an Xvfb) and in Firefox (driven by npm's puppeteer-core, hence
# Node.js and npm).
PONYARA_PKGS_WEB_BUILD="emscripten binaryen"
# The page without scripts is read in a text browser (w3m) and checked by an HTML parser
# (html5lib); its printout is read from the PDF (poppler-utils' pdftoppm).
PONYARA_PKGS_WEB="$PONYARA_PKGS_WEB_BUILD chromium chromium-driver python3-selenium fonts-noto-cjk
  webkit2gtk-driver firefox-esr xvfb xauth nodejs w3m python3-html5lib poppler-utils default-jre-headless"
# Debian's nodejs comes without npm; a Node.js from elsewhere may bring its own.
command -v npm >/dev/null 2>&1 || PONYARA_PKGS_WEB="$PONYARA_PKGS_WEB npm"

ponyara_missing_packages() {
  local pkg missing=()
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$pkg")
  done
  echo "${missing[*]}"
}

# ponyara_require_packages PKG...: returns once every package is installed.
ponyara_require_packages() {
  local missing
  missing=$(ponyara_missing_packages "$@")
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Install them with:" >&2
    case " $missing " in
      *":i386 "*) echo "  sudo dpkg --add-architecture i386 && sudo apt-get update && sudo apt-get install -y $missing" >&2 ;;
      *) echo "  sudo apt-get install -y $missing" >&2 ;;
    esac
    exit 1
  fi
  case " $missing " in
    *":i386 "*) dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386 ;;
  esac
  echo "Installing: $missing" >&2
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq >&2 || { echo "apt-get update failed" >&2; exit 1; }
  # shellcheck disable=SC2086
  apt-get install -y -qq --no-install-recommends $missing >&2 ||
    { echo "apt-get install failed for: $missing" >&2; exit 1; }
}

# ponyara_npm_ci FOLDER: installs FOLDER's npm packages from its lock file into
# FOLDER/node_modules, unless they are there from the same lock file already. Downloads no
# browser.
ponyara_npm_ci() {
  local folder=$1
  if [ -f "$folder/node_modules/.package-lock.json" ] &&
    [ "$folder/node_modules/.package-lock.json" -nt "$folder/package-lock.json" ]; then
    return 0
  fi
  (cd "$folder" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error >&2) ||
    { echo "npm ci failed in $folder" >&2; return 1; }
}
