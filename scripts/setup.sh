#!/usr/bin/env bash
# Shared by ./run and ./test: install what is missing, then configure and build one
# build tree. Sourced, not executed; expects SIDELINE_BUILD_DIR and SIDELINE_CMAKE_ARGS,
# and builds only the targets named in SIDELINE_BUILD_TARGETS when it is set.
set -euo pipefail

SIDELINE_PACKAGES=(
  g++ cmake ninja-build ccache lld
  qt6-base-dev qt6-qpa-plugins libgl-dev qt6-webengine-dev
  libsqlite3-dev libsqlitecpp-dev zlib1g-dev
  libgtest-dev libgmock-dev
  libbenchmark-dev
  libxml2-dev
  # The screens are laid out to the widths of Arial and Courier New; these faces
  # have the same metrics (the game maps the names onto them).
  fonts-liberation2
  # The locale sources: a test sorts under a desktop locale with a decimal comma.
  locales
)

sideline_install_packages() {
  local missing=()
  local p
  for p in "${SIDELINE_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
}

sideline_build() {
  local root
  root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  local launcher=()
  command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  # Let a fresh clone in another folder reuse what an earlier build compiled.
  export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
  # SIDELINE_WERROR=1 (the CI sets it) makes a warning stop the build.
  local werror=()
  [ "${SIDELINE_WERROR:-0}" = 1 ] && werror=(-DSIDELINE_WERROR=ON)
  if [ ! -f "$SIDELINE_BUILD_DIR/build.ninja" ]; then
    cmake -S "$root" -B "$SIDELINE_BUILD_DIR" -G Ninja "${launcher[@]}" "${werror[@]}" $SIDELINE_CMAKE_ARGS
  elif [ ${#werror[@]} -gt 0 ]; then
    cmake "$SIDELINE_BUILD_DIR" "${werror[@]}" >/dev/null
  fi
  local targets=()
  local t
  for t in ${SIDELINE_BUILD_TARGETS:-}; do
    targets+=(--target "$t")
  done
  cmake --build "$SIDELINE_BUILD_DIR" "${targets[@]}" -- -j"$(nproc)"
}
