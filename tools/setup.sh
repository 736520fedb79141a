# shellcheck shell=bash
# What ./run, ./test and .ci/run share. Source it; do not run it.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

is_installed() {
    [ "$(dpkg-query --show --showformat='${db:Status-Status}' "$1" 2>/dev/null)" = installed ]
}

# install_packages LIST: installs those packages of the file LIST that are missing.
install_packages() {
    local wanted missing=() package as_root=()
    mapfile -t wanted < <(grep -Ev '^\s*(#|$)' "$1")

    if ! command -v apt-get >/dev/null; then
        if [ ! -e "$root/build/build.ninja" ]; then
            echo "This is not Debian. Twinkeep needs your system's equivalents of: ${wanted[*]}" >&2
        fi
        return
    fi

    for package in "${wanted[@]}"; do
        is_installed "$package" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    if [ "$(id -u)" -ne 0 ]; then
        # Without sudo, or with a sudo that this user may not use (Debian's default when root has a password).
        if ! command -v sudo >/dev/null || ! sudo --validate; then
            echo "Twinkeep needs packages that only root can install. Ask an administrator to run:" >&2
            echo "    apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER TARGET: configures FOLDER if that has not been done, then brings TARGET up to date.
build() (
    cd "$root" || exit
    [ -e "$2/build.ninja" ] || cmake --preset "$1"
    cmake --build --preset "$1" --target "$3"
)
