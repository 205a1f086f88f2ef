# Shared by run.sh, test.sh and .ci/run, which source it from the project's root.

# install_packages GROUP...: installs whatever is missing of those groups of scripts/packages.txt.
install_packages() {
    local wanted missing
    wanted=$(awk -v groups=" $* " '/^#/ {next} /^\[/ {on = index(groups, " " substr($0, 2, length - 2) " "); next} on' \
        scripts/packages.txt | tr ' ' '\n' | sort -u)
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian. Install the equivalents of the packages in scripts/packages.txt yourself." >&2
        return
    fi
    missing=$(comm -23 <(echo "$wanted") \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | awk '$1 == "installed" {print $2}' | sort -u))
    [ -n "$missing" ] || return 0

    echo "Installing:" $missing
    local as_root=()
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -q
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    [ -f "$folder/build.ninja" ] || cmake --preset "$preset"
    ninja -C "$folder" "$@"
}
