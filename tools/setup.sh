# Shared by ./play and ./test, which source it from the project's root.

# install_packages [--play]: installs the packages of packages.txt that are missing; with --play, only those that
# building and playing need.
install_packages() {
    local lines missing=() package
    lines=$(<packages.txt)
    [[ "${1:-}" == --play ]] && lines=$(sed '/^# --- /q' packages.txt)
    for package in $(sed 's/#.*//' <<<"$lines"); do
        if [[ "$(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null)" != installed* ]]; then
            missing+=("$package")
        fi
    done
    ((${#missing[@]})) || return 0

    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian: going on with what is installed. packages.txt lists what is needed." >&2
        return 0
    fi
    echo "Installing: ${missing[*]}"
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: with targets, a first configuration leaves the tests out, as ./play has not installed
# their tools; without, the tests are built too.
build() {
    local preset=$1 tests=ON
    shift
    (($#)) && tests=OFF
    if [[ ! -f build/$preset/build.ninja ]]; then
        cmake --preset "$preset" -DCOBALT_TESTS=$tests
    elif [[ $tests == ON ]] && grep -q '^COBALT_TESTS:BOOL=OFF' "build/$preset/CMakeCache.txt"; then
        cmake --preset "$preset" -DCOBALT_TESTS=ON
    fi
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
