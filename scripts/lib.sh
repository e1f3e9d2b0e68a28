# Shared by scripts/run and scripts/test: installs what is missing and builds.
# Sourced, not run.

ZEPLAR_RAIZ=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Debian packages the build, the program and the tests use.
ZEPLAR_PAQUETES=(
  build-essential cmake ninja-build ccache mold pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6sql6-mysql libqt6sql6-odbc
  qt6-multimedia-dev libgl-dev qt6-translations-l10n
  unixodbc-dev tdsodbc libmariadb-dev
  libx11-dev libxtst-dev
  libxlsxwriter-dev libquazip1-qt6-dev libfreexl-dev libsqlite3-dev
  sqlite3
  fonts-dejavu-core fonts-dseg
  poppler-utils
  python3-xlwt
  libsdl2-dev
  libqrencode-dev zbar-tools
  ffmpeg xvfb xauth openbox x11-utils
)

zeplar_como_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# zeplar_instalar [extra packages...]: installs the packages that are missing.
zeplar_instalar() {
  local faltan=()
  local paquete
  for paquete in "${ZEPLAR_PAQUETES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$paquete" 2>/dev/null | grep -q 'install ok installed' || faltan+=("$paquete")
  done
  [ ${#faltan[@]} -eq 0 ] && return 0
  echo "Installing: ${faltan[*]}"
  zeplar_como_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  zeplar_como_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${faltan[@]}"
}

# How many jobs a build and ctest run at once: ZEPLAR_JOBS when set, else one per core.
ZEPLAR_TRABAJOS=${ZEPLAR_JOBS:-$(nproc)}

# zeplar_compilar <build folder> <build type> [targets...]
# Further cmake options may be given in the array ZEPLAR_OPCIONES_CMAKE.
zeplar_compilar() {
  local carpeta=$1 tipo=$2
  shift 2
  export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/zeplar-ccache}
  export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-5G}
  # Paths inside the checkout are cached relative to it, so another clone hits too.
  export CCACHE_BASEDIR=$ZEPLAR_RAIZ
  cmake -S "$ZEPLAR_RAIZ" -B "$carpeta" -G Ninja -DCMAKE_BUILD_TYPE="$tipo" \
    ${ZEPLAR_OPCIONES_CMAKE[@]+"${ZEPLAR_OPCIONES_CMAKE[@]}"} >/dev/null
  if [ $# -gt 0 ]; then
    cmake --build "$carpeta" --parallel "$ZEPLAR_TRABAJOS" --target "$@"
  else
    cmake --build "$carpeta" --parallel "$ZEPLAR_TRABAJOS"
  fi
}

# zeplar_datos <program folder>: lays the shipped data next to the program,
# keeping the files the operator changed there (see scripts/lay-data); a file
# equal to any version shipped before is brought up to date.
zeplar_datos() {
  "$ZEPLAR_RAIZ"/scripts/lay-data "$ZEPLAR_RAIZ"/data "$1" "$ZEPLAR_RAIZ"/scripts/shipped-versions.sha256
}
