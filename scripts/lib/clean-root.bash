# Clean Debian roots for the checks that must see what a fresh machine sees
# (the package's install test, the rehearsal of CI). Sourced, not run; needs
# root (debootstrap, chroot, mounts).
#
# One bare root (debootstrap --variant=minbase from this machine's own apt
# sources, for its own release) is made once and kept in the cache folder
# (QUORVANTIS_CACHE, default ~/.cache/quorvantis), with the downloaded
# packages beside it; every run works on a fresh copy of it.

. /etc/os-release
clean_root_codename="${VERSION_CODENAME:?no VERSION_CODENAME in /etc/os-release}"
clean_root_cache="${QUORVANTIS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quorvantis}/clean-root"
clean_root_archives="$clean_root_cache/apt-archives"
clean_root=""

# The Debian entries of this machine's apt sources for its own release
# (codename, codename-updates, codename-security), one-line format, both
# source file formats read.
clean_root_sources() {
  local codename="$clean_root_codename"
  {
    [ -f /etc/apt/sources.list ] && grep -Eh '^[[:space:]]*deb[[:space:]]' /etc/apt/sources.list |
      sed -E 's/\[[^]]*\][[:space:]]*//' | awk '{ printf "%s", $2; for (i = 3; i <= NF; i++) printf " %s", $i; print "" }'
    for f in /etc/apt/sources.list.d/*.sources; do
      [ -f "$f" ] || continue
      awk 'BEGIN { RS = ""; FS = "\n" }
        {
          types = uris = suites = comps = ""
          for (i = 1; i <= NF; i++) {
            if ($i ~ /^Types:/) types = substr($i, 7)
            else if ($i ~ /^URIs:/) uris = substr($i, 6)
            else if ($i ~ /^Suites:/) suites = substr($i, 8)
            else if ($i ~ /^Components:/) comps = substr($i, 12)
          }
          if (types !~ /(^| )deb( |$)/) next
          n = split(uris, u, " "); m = split(suites, s, " ")
          for (a = 1; a <= n; a++) for (b = 1; b <= m; b++) print u[a], s[b], comps
        }' "$f"
    done
  } | awk -v c="$codename" '$2 == c || $2 == c "-updates" || $2 == c "-security"' |
    sed -E 's/[[:space:]]+/ /g; s/^ //; s/ $//' | sort -u
}

# Echoes the folder of a root of the bare system with the given packages
# added (none: the bare root itself), made the first time it is asked for.
clean_root_base() {
  local bare="$clean_root_cache/$clean_root_codename-minbase"
  mkdir -p "$clean_root_archives/partial"
  if [ ! -f "$bare/.complete" ]; then
    local sources mirror
    sources="$(clean_root_sources)"
    mirror="$(awk -v c="$clean_root_codename" '$2 == c { print $1; exit }' <<<"$sources")"
    if [ -z "$mirror" ]; then
      echo "clean root: no apt source for $clean_root_codename on this machine" >&2
      return 1
    fi
    echo "clean root: making a bare $clean_root_codename root from $mirror in $bare" >&2
    rm -rf --one-file-system "$bare"
    debootstrap --variant=minbase --cache-dir="$clean_root_archives" \
      "$clean_root_codename" "$bare" "$mirror" >&2
    while read -r uri suite comps; do
      echo "deb $uri $suite $comps"
    done <<<"$sources" >"$bare/etc/apt/sources.list"
    rm -f "$bare"/var/cache/apt/archives/*.deb
    touch "$bare/.complete"
  fi
  if [ $# -eq 0 ]; then
    echo "$bare"
    return
  fi
  local name
  name="$clean_root_cache/$clean_root_codename-$(printf '%s\n' "$@" | sort | tr '\n' '+' | sed 's/+$//')"
  if [ ! -f "$name/.complete" ]; then
    echo "clean root: adding $* to a copy of the bare root" >&2
    rm -rf --one-file-system "$name"
    cp -a "$bare" "$name"
    clean_root="$name"
    clean_root_mount
    if ! clean_root_run apt-get update -qq >&2 ||
      ! clean_root_run apt-get install -y -qq --no-install-recommends "$@" >&2; then
      clean_root_unmount
      clean_root=""
      return 1
    fi
    clean_root_unmount
    clean_root=""
    touch "$name/.complete"
  fi
  echo "$name"
}

clean_root_mount() {
  mount -t proc proc "$clean_root/proc"
  mount -t sysfs sys "$clean_root/sys"
  mount --bind /dev "$clean_root/dev"
  mount --bind /dev/pts "$clean_root/dev/pts"
  mount -t tmpfs -o mode=1777 shm "$clean_root/dev/shm"
  mount --bind "$clean_root_archives" "$clean_root/var/cache/apt/archives"
}

clean_root_unmount() {
  local m
  for m in var/cache/apt/archives dev/shm dev/pts dev sys proc; do
    if mountpoint -q "$clean_root/$m"; then umount -l "$clean_root/$m"; fi
  done
}

# A fresh copy of the given base as the root of this run, mounted, and
# removed again when the calling script exits.
clean_root_start() {
  clean_root="$clean_root_cache/run.$$"
  rm -rf --one-file-system "$clean_root"
  cp -a "$1" "$clean_root"
  clean_root_mount
  trap clean_root_remove EXIT
}

clean_root_remove() {
  if [ -n "$clean_root" ]; then
    clean_root_unmount
    rm -rf --one-file-system "$clean_root"
    clean_root=""
  fi
}

# Runs a command in the root with a bare environment, as root.
clean_root_run() {
  chroot "$clean_root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin:/usr/games \
    HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"
}
