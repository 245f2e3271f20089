# Clean Debian roots for the checks that must see what a fresh machine sees
# (the package's install test, the rehearsal of CI). Sourced, not run; needs
# root (debootstrap, chroot, mounts).
#
# One bare root (debootstrap --variant=minbase from this machine's own apt
# sources, for its own release) is made once and kept in the cache folder
# (QUORVANTIS_CACHE, default ~/.cache/quorvantis), with the downloaded
# packages beside it; every run works on a fresh copy of it. One run at a
# time: the first call takes a lock on the cache folder and holds it until
# the script exits. A root being made or used is unmounted (and a run's copy
# removed) by an EXIT trap, which this file owns.
#
#   clean_root_base [PACKAGE...]       sets clean_root_base_dir
#   clean_root_start
#   clean_root_run COMMAND...
#   clean_root_window RUNNER SECONDS COMMAND...

# shellcheck source=/dev/null # the machine's own release
. /etc/os-release
clean_root_codename="${VERSION_CODENAME:?no VERSION_CODENAME in /etc/os-release}"
clean_root_cache="${QUORVANTIS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quorvantis}/clean-root"
clean_root_archives="$clean_root_cache/apt-archives"
clean_root=""
clean_root_base_dir=""
clean_root_lock_fd=""

# The Debian archives among this machine's apt sources for its own release
# (codename, codename-updates, codename-security), one line each:
# URI SUITE COMPONENT... apt itself reads the sources (one-line and deb822,
# sources.list and sources.list.d); a repository counts as Debian's when the
# Release file apt fetched for it says Origin: Debian, so that another
# vendor's repository for the same codename is left out.
clean_root_sources() {
  local tab=$'\t'
  apt-get indextargets --format "\$(TARGET_OF)$tab\$(ORIGIN)$tab\$(CODENAME)$tab\$(REPO_URI)$tab\$(COMPONENT)" |
    awk -F '\t' -v c="$clean_root_codename" '
      $1 == "deb" && $2 == "Debian" && ($3 == c || $3 == c "-updates" || $3 == c "-security") {
        key = $4 " " $3
        if (!(key in comps)) { order[++n] = key; comps[key] = "" }
        if (index(" " comps[key] " ", " " $5 " ") == 0) comps[key] = comps[key] " " $5
      }
      END { for (i = 1; i <= n; i++) print order[i] comps[order[i]] }'
}

# Holds the cache folder's lock for the rest of the script, waiting for
# another run to let go of it first.
clean_root_lock() {
  [ -n "$clean_root_lock_fd" ] && return 0
  mkdir -p "$clean_root_cache" || return 1
  exec {clean_root_lock_fd}>>"$clean_root_cache/lock" || return 1
  if ! flock -n "$clean_root_lock_fd"; then
    echo "clean root: waiting for another run to finish (lock $clean_root_cache/lock)" >&2
    flock "$clean_root_lock_fd" || return 1
  fi
}

# Sets clean_root_base_dir to the folder of a root of the bare system with
# the given packages added (none: the bare root itself), made the first time
# it is asked for. A root counts as made once its .complete is there, which
# is written last; a failed step stops it and leaves none.
clean_root_base() {
  local bare="$clean_root_cache/$clean_root_codename-minbase"
  clean_root_base_dir=""
  clean_root_lock || return 1
  mkdir -p "$clean_root_archives/partial" || return 1
  if [ ! -f "$bare/.complete" ]; then
    local sources mirror
    sources="$(clean_root_sources)" || return 1
    mirror="$(awk -v c="$clean_root_codename" '$2 == c { print $1; exit }' <<<"$sources")"
    if [ -z "$mirror" ]; then
      echo "clean root: apt knows no Debian archive for $clean_root_codename on this machine (apt-get update first?)" >&2
      return 1
    fi
    echo "clean root: making a bare $clean_root_codename root from $mirror in $bare" >&2
    rm -rf --one-file-system "$bare" || return 1
    if ! debootstrap --variant=minbase --cache-dir="$clean_root_archives" \
      "$clean_root_codename" "$bare" "$mirror" >&2; then
      echo "clean root: debootstrap failed; $bare is unfinished and will be made again" >&2
      return 1
    fi
    while read -r uri suite comps; do
      echo "deb $uri $suite $comps"
    done <<<"$sources" >"$bare/etc/apt/sources.list" || return 1
    rm -f "$bare"/var/cache/apt/archives/*.deb || return 1
    touch "$bare/.complete" || return 1
  fi
  if [ $# -eq 0 ]; then
    clean_root_base_dir="$bare"
    return 0
  fi
  local name
  name="$clean_root_cache/$clean_root_codename-$(printf '%s\n' "$@" | sort | tr '\n' '+' | sed 's/+$//')"
  if [ ! -f "$name/.complete" ]; then
    echo "clean root: adding $* to a copy of the bare root" >&2
    clean_root="$name"
    trap clean_root_remove EXIT
    rm -rf --one-file-system "$name" || return 1
    cp -a "$bare" "$name" || return 1
    rm -f "$name/.complete" || return 1
    if ! clean_root_mount ||
      ! clean_root_run apt-get update -qq >&2 ||
      ! clean_root_run apt-get install -y -qq --no-install-recommends "$@" >&2; then
      clean_root_remove
      return 1
    fi
    clean_root_unmount || return 1
    clean_root=""
    touch "$name/.complete" || return 1
  fi
  clean_root_base_dir="$name"
}

# The mounts a root needs. /dev is a shared mount on a systemd machine: a
# bind of it would join its peer group, and the dev/pts bind and the dev/shm
# tmpfs made under the copy would then be mounted on the machine's own /dev
# too. Each bind is made a slave at once, so that nothing mounted under it
# goes back.
clean_root_mount() {
  mount -t proc proc "$clean_root/proc" || return 1
  mount -t sysfs sys "$clean_root/sys" || return 1
  mount --bind /dev "$clean_root/dev" || return 1
  mount --make-rslave "$clean_root/dev" || return 1
  mount --bind /dev/pts "$clean_root/dev/pts" || return 1
  mount --make-rslave "$clean_root/dev/pts" || return 1
  mount -t tmpfs -o mode=1777 shm "$clean_root/dev/shm" || return 1
  mount --bind "$clean_root_archives" "$clean_root/var/cache/apt/archives" || return 1
  mount --make-rslave "$clean_root/var/cache/apt/archives" || return 1
}

# Unmounts what clean_root_mount mounted, last first; what is not mounted
# is passed over.
clean_root_unmount() {
  local m status=0
  for m in var/cache/apt/archives dev/shm dev/pts dev sys proc; do
    if mountpoint -q "$clean_root/$m"; then umount -l "$clean_root/$m" || status=1; fi
  done
  return $status
}

# A fresh copy of the root clean_root_base made last as the root of this
# run, mounted, and removed again when the calling script exits.
clean_root_start() {
  clean_root_lock || return 1
  clean_root="$clean_root_cache/run.$$"
  trap clean_root_remove EXIT
  rm -rf --one-file-system "$clean_root" || return 1
  cp -a "${clean_root_base_dir:?clean_root_base first}" "$clean_root" || return 1
  rm -f "$clean_root/.complete" || return 1
  clean_root_mount || return 1
}

# The EXIT trap: the root being made or used unmounted and removed. The
# removal stays on the root's own file system, so that a mount still there
# is never emptied.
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

# Starts the game by COMMAND in the root under Xvfb and waits up to SECONDS
# for its window (mapped, titled Quorvantis), then stops it; prints
# "window NAME GEOMETRY" when found. Fails as soon as the command ends
# without a window, or at the time limit. RUNNER runs a command in the root
# (clean_root_run, or a function around it); the root needs xvfb, xauth and
# xdotool.
clean_root_window() {
  local runner="$1" limit="$2"
  shift 2
  cat >"$clean_root/tmp/window-wait.sh" <<'SCRIPT' || return 1
#!/bin/sh
limit=$1
shift
"$@" &
game=$!
end=$(($(date +%s) + limit))
while :; do
  found=$(xdotool search --onlyvisible --name '^Quorvantis$' 2>/dev/null | head -n 1)
  if [ -n "$found" ]; then
    echo "window $(xdotool getwindowname "$found") $(xdotool getwindowgeometry "$found" | tr '\n' ' ')"
    kill $game
    wait $game 2>/dev/null
    exit 0
  fi
  if ! kill -0 $game 2>/dev/null; then
    wait $game
    echo "window wait: $* ended (status $?) without mapping its window" >&2
    exit 1
  fi
  if [ "$(date +%s)" -ge "$end" ]; then
    echo "window wait: no window after $limit s" >&2
    kill $game 2>/dev/null
    exit 1
  fi
  sleep 1
done
SCRIPT
  "$runner" xvfb-run -a -s "-screen 0 1280x800x24" sh /tmp/window-wait.sh "$limit" "$@"
}
