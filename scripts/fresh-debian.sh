#!/usr/bin/env bash
# Tries the README's two commands as a newcomer would: in a fresh Debian 12 root made by debootstrap, on a clone of
# this checkout's last commit. ./test.sh builds and passes its tests, and ./run.sh opens the game on a virtual display
# and shows its first frame. Needs root, and takes a while: the root, the packages and the build are all made anew.
#     scripts/fresh-debian.sh [FOLDER]    (a temporary folder, removed at the end)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
install_packages fresh

keep=${1:-}
folder=${1:-$(mktemp -d /tmp/velmora-debian-XXXXXX)}
mounted=()
cleanup() {
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" || true; done
    [ -n "$keep" ] || rm -rf "$folder"
}
trap cleanup EXIT

debootstrap --variant=minbase --include=git,ca-certificates,sudo bookworm "$folder/root" http://deb.debian.org/debian
cat > "$folder/root/etc/apt/sources.list" <<'SOURCES'
deb http://deb.debian.org/debian bookworm main
deb http://deb.debian.org/debian bookworm-updates main
deb http://deb.debian.org/debian-security bookworm-security main
SOURCES
for place in proc sys dev dev/pts; do
    mount --bind "/$place" "$folder/root/$place"
    mounted+=("$folder/root/$place")
done
cp /etc/resolv.conf "$folder/root/etc/resolv.conf"
git clone -q "$PWD" "$folder/root/home/velmora"

inside() { chroot "$folder/root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin TERM=dumb bash -c "$1"; }
inside "cd /home/velmora && ./test.sh"
# The game runs until it is stopped; its log says when its first frame was shown.
inside "cd /home/velmora && (timeout 60 xvfb-run -a ./run.sh || [ \$? = 124 ]) && grep -q 'first frame' /root/.local/share/velmora/*.log"
echo "Both commands work in a fresh Debian 12 root."
