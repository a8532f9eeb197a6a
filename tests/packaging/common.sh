# Helpers of the installation tests, sourced by them.
set -euo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A fresh folder outside the source and build trees, removed at exit.
make_work_folder() {
    work=$(mktemp -d "${TMPDIR:-/tmp}/qaros-install-test.XXXXXX")
    trap 'rm -rf "$work"' EXIT
    case "$work/" in
    "$source_dir"/* | "$build_dir"/*) fail "the work folder $work lies inside the source or build tree" ;;
    esac
}

# Installs the build into DESTDIR $1 under the prefix /usr.
install_into() {
    DESTDIR="$1" "$cmake" --install "$build_dir" --prefix /usr >/dev/null || fail "cmake --install failed"
}

# Runs "$@" until it succeeds, for at most $timeout seconds (default 30).
wait_until() {
    local deadline=$((SECONDS + ${timeout:-30}))
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# Runs "$@" in the folder $1 as a new user whose home it is: an environment
# that points nowhere near the source or build tree.
as_new_user() {
    local home=$1
    shift
    mkdir -p "$home/runtime"
    chmod 700 "$home/runtime"
    (cd "$home" && env -i HOME="$home" XDG_RUNTIME_DIR="$home/runtime" PATH=/usr/bin:/bin DISPLAY="$DISPLAY" \
        LANG=C.UTF-8 QT_QPA_PLATFORM=xcb QTWEBENGINE_DISABLE_SANDBOX=1 QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu "$@")
}

# The command prefix that runs a command with the build and source trees
# covered by empty folders, in "hide_trees"; empty where user namespaces are
# not allowed, which is then said.
prepare_hiding() {
    hide_trees=()
    if ! unshare --user --map-root-user --mount true 2>/dev/null; then
        echo "note: no user namespaces here, the source and build trees stay visible" >&2
        return
    fi
    hide_trees=(unshare --user --map-root-user --mount sh -c '
        mount -t tmpfs none "$1" && mount -t tmpfs none "$2" || exit 125
        [ ! -e "$3" ] || exit 125
        shift 3
        exec "$@"' sh "$build_dir" "$source_dir" "$source_dir/CMakeLists.txt")
}
