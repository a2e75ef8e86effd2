# Shared by ./play, ./check and ./bench, which run it from the top of the repository.

# install_missing_packages [FURTHER_PACKAGE...]
install_missing_packages() {
    local package installed missing=() as_root=()
    installed=$(dpkg-query -W -f '${Package} ${db:Status-Status}\n')
    for package in $(grep -v '^#' packages.txt) "$@"; do
        grep -qxF "$package installed" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0
    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET
build() {
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1"
    cmake --build --preset "$1"
}
