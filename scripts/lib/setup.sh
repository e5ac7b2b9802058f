# Shared by the scripts: puts what a build needs on the machine, and builds.

cd "$(dirname "${BASH_SOURCE[0]}")/../.."

BUILD_PACKAGES=(
  clang-19 lld-19 cmake ninja-build ccache pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libgles-dev libegl1 libegl-mesa0 libgl1-mesa-dri libglm-dev
  libfreetype-dev libharfbuzz-dev fonts-mplus fonts-noto-color-emoji
  nlohmann-json3-dev libpugixml-dev libfmt-dev libmbedtls-dev libgtest-dev libgmock-dev
)
CHECK_PACKAGES=(clang-format-19 clang-tidy-19 libclang-rt-19-dev llvm-19 tzdata python3)
# Only the benchmark needs them: a window that nobody sees, minimised.
BENCH_PACKAGES=(xvfb xdotool)

install_packages() {
  if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system. Install the equivalents of these packages:" >&2
    echo "  $*" >&2
    echo "and then run: cmake --preset release && cmake --build build" >&2
    exit 1
  fi

  local package missing=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing missing packages: ${missing[*]}"
  local as_root=()
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  cmake --preset "$preset" --log-level=WARNING >/dev/null
  cmake --build --preset "$preset" ${1:+--target "$@"}
}
