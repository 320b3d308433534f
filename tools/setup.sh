# Shared by ./play and ./test, which source it from the project's root.

# Installs the packages of packages.txt that are missing.
install_packages() {
    local missing=() package
    for package in $(sed 's/#.*//' packages.txt); do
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

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
