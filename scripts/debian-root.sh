# Brand-new Debian roots, for the scripts that try the project where a new user or another
# release is; sourced. Needs root, debootstrap and the package mirror.
#   debian_root_start NAME RELEASE CACHE
#                                    for the script NAME: fails unless run as root, installs
#                                    debootstrap and git if need be, makes the root and
#                                    removes it as the script ends
#   debian_root_make RELEASE CACHE   a new root of RELEASE (bookworm, trixie, forky) in a
#                                    temporary folder, named by $debian_root; the minimal
#                                    root it starts from and apt's downloads are kept in CACHE
#   debian_root_run COMMAND...       runs a command inside it, with a clean environment
#   debian_root_mount DIR ROOT_DIR   shows a folder of this machine inside it
#   debian_root_remove               unmounts and removes it
debian_root='' debian_root_mounts=()

# The mirror this machine installs from, in either form of apt's sources.
debian_mirror() {
    local mirror
    mirror=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.sources 2>/dev/null |
        sed -n 's/^URIs: *\([^ ]*\).*/\1/p; s/^deb \(\[[^]]*\] \)\?\([^ ]*\) [a-z]* .*/\2/p' |
        grep -v security | head -n 1 || true)
    echo "${mirror:-http://deb.debian.org/debian}"
}

debian_root_start() {
    [[ $(id -u) -eq 0 ]] || {
        echo "$1: run it as root: debootstrap and chroot need that" >&2
        exit 1
    }
    "$(dirname "${BASH_SOURCE[0]}")/need-packages.sh" debootstrap git
    trap debian_root_remove EXIT
    debian_root_make "$2" "$3"
}

debian_root_make() {
    local release=$1 cache=$2 mirror base suites script=''
    mirror=$(debian_mirror)
    base=$cache/$release-minbase.tar
    mkdir -p "$cache/archives-$release/partial"
    if [[ ! -s $base ]]; then
        # Debian 12's debootstrap has no script for testing: sid's makes it.
        [[ -e /usr/share/debootstrap/scripts/$release ]] || script=/usr/share/debootstrap/scripts/sid
        echo "making a minimal Debian $release root from $mirror"
        local partial
        partial=$(mktemp -d /var/tmp/tallwick-debootstrap.XXXXXX)
        debootstrap --variant=minbase --cache-dir="$cache/archives-$release" "$release" \
            "$partial" "$mirror" $script >"$cache/debootstrap-$release.log" 2>&1 || {
            tail -n 5 "$cache/debootstrap-$release.log" >&2
            rm -rf "$partial"
            return 1
        }
        tar -C "$partial" -cf "$base.partial" . && mv "$base.partial" "$base"
        rm -rf "$partial"
    fi

    debian_root=$(mktemp -d /var/tmp/tallwick-$release.XXXXXX)
    tar -C "$debian_root" -xf "$base"
    case $release in
    bookworm | trixie) suites="$release $release-updates" ;;
    *) suites=$release ;;
    esac
    rm -f "$debian_root/etc/apt/sources.list"
    cat >"$debian_root/etc/apt/sources.list.d/debian.sources" <<SOURCES
Types: deb
URIs: $mirror
Suites: $suites
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
    # The mirror may be a snapshot whose Release files are past their date (testing's are).
    echo 'Acquire::Check-Valid-Until "false";' >"$debian_root/etc/apt/apt.conf.d/99snapshot-mirror"
    cp /etc/resolv.conf "$debian_root/etc/resolv.conf"
    local dir
    for dir in proc sys dev dev/pts; do
        debian_root_mount "/$dir" "$dir"
    done
    debian_root_mount "$cache/archives-$release" var/cache/apt/archives
}

# debian_root_mount HOST_DIR ROOT_DIR: shows a folder of this machine inside the root.
debian_root_mount() {
    mkdir -p "$1" "$debian_root/$2"
    mount --bind "$1" "$debian_root/$2"
    debian_root_mounts+=("$debian_root/$2")
}

debian_root_run() {
    chroot "$debian_root" env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 "$@"
}

debian_root_remove() {
    local i
    for ((i = ${#debian_root_mounts[@]} - 1; i >= 0; i--)); do
        umount -l "${debian_root_mounts[i]}" 2>/dev/null || true
    done
    debian_root_mounts=()
    [[ -n $debian_root ]] && rm -rf --one-file-system "$debian_root"
    debian_root=''
}
