# Shared by the scripts: moves to the project's root, installs what is missing, and builds.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

JOBS=$(getconf _NPROCESSORS_ONLN)

# Whether the machine has what a Debian package provides, however it got there.
provided() {
  case $1 in
    g++) command -v c++ ;;
    libgtest-dev) c++ -std=c++20 -x c++ -E - <<<'#include <gtest/gtest.h>' ;;
    libclang-rt-dev)
      clang++ -x c++ -fsanitize=fuzzer,address -o /dev/null - \
        <<<'extern "C" int LLVMFuzzerTestOneInput() { return 0; }'
      ;;
    *) command -v "$1" ;;
  esac >/dev/null 2>&1
}

apt_get() {
  local as_root=()
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -qq -y "$@"
}

# require PACKAGE...: installs the missing ones on Debian and Ubuntu, and names them elsewhere.
require() {
  local package missing=()
  for package; do provided "$package" || missing+=("$package"); done
  ((${#missing[@]} > 0)) || return 0

  if ! command -v apt-get >/dev/null; then
    echo "Please install these packages (Debian's names) and try again: ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing missing packages: ${missing[*]}"
  apt_get update
  # One by one, since a package may bring a later one along.
  for package in "${missing[@]}"; do provided "$package" || apt_get install "$package"; done
}

# build FOLDER TARGET [CMAKE OPTION]...
build() {
  cmake -S . -B "$1" "${@:3}" --log-level=WARNING
  cmake --build "$1" --target "$2" --parallel "$JOBS"
}

run_tests() {
  ctest --test-dir "$1" --parallel "$JOBS" --output-on-failure --no-tests=error
}
