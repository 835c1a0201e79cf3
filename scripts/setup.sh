# What ./run and ./check share: installing the missing packages, and building. Sourced from the project's root.

preset=${PRESET:-release}
jobs=${JOBS:-$(nproc)}
build_dir=build/$preset

install_packages() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This system has no apt, so nothing is installed for you. Tollundra needs the equivalents of the" >&2
        echo "Debian 12 packages in packages.txt; trying to build with what is here." >&2
        return
    fi

    local package missing=() as_root=()
    for package in $(sed 's/#.*//' packages.txt); do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing missing packages: ${missing[*]}"
    if ((EUID != 0)); then
        echo "This needs root, so sudo may ask for your password."
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build [TARGET...]
build() {
    [[ -f $build_dir/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    cmake --build "$build_dir" --parallel "$jobs" --target "${@:-all}"
}
