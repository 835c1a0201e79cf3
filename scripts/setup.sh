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
        if ! command -v sudo >/dev/null; then
            echo "Installing them needs root, and this system has no sudo: run this as root, or install them." >&2
            exit 1
        fi
        echo "This needs root, so sudo may ask for your password."
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# require_tools TOOL...: stops with one clear line, where a missing tool would give a message that names no remedy.
require_tools() {
    local tool missing=()
    for tool in "$@"; do
        command -v "$tool" >/dev/null || missing+=("$tool")
    done
    ((${#missing[@]})) || return 0
    echo "Not found: ${missing[*]}. Install what packages.txt names (or its equivalent here), then try again." >&2
    exit 1
}

# build [TARGET...]
build() {
    require_tools cmake ninja c++ pkg-config
    [[ -f $build_dir/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    cmake --build "$build_dir" --parallel "$jobs" --target "${@:-all}"
}
