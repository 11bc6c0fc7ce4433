# Shared by run.sh, test.sh and .ci/run: getting the packages, and building. Source it from the project's root.

BUILD_PACKAGES=(g++ make cmake libsdl1.2-dev libgl-dev libgl1-mesa-dri libx11-dev zlib1g-dev)
TEST_PACKAGES=(libgtest-dev libgmock-dev xvfb openbox xdotool libsdl1.2-compat python3-ezdxf acl)

# require_packages PACKAGE...: installs those that are missing, or names them where apt can't.
require_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian or Ubuntu. If the build fails, install your system's equivalents of: $*" >&2
        return
    fi

    local missing=() package
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Please install, as root: apt-get install ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -q
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends "${missing[@]}"
}

# Everything that the tests need, including the 3DM library that judges our files.
require_test_tools() {
    local node=()
    command -v node >/dev/null && command -v npm >/dev/null || node=(nodejs npm)
    require_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${node[@]}"
    if [[ ! tests/peers/node_modules/.package-lock.json -nt tests/peers/package-lock.json ]]; then
        (cd tests/peers && npm ci --no-audit --no-fund)
    fi
}

# configure FOLDER [CMAKE_OPTION...]
configure() {
    cmake -S . -B "$1" -DCMAKE_RULE_MESSAGES=OFF --log-level=WARNING "${@:2}"
}

# build FOLDER [TARGET...]
build() {
    local targets=("${@:2}")
    cmake --build "$1" --parallel "$(nproc)" --target "${targets[@]:-all}"
}

# run_tests FOLDER [CTEST_OPTION...]
run_tests() {
    ctest --test-dir "$1" --parallel "$(nproc)" --output-on-failure --no-tests=error "${@:2}"
}
