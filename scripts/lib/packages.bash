# The one way a script makes sure Debian packages are installed. Sourced, not
# run.
#
#   require_packages PACKAGE...
#
# Installs the packages that are missing when run as root; otherwise prints
# the apt-get command that would install them and exits 1. Nothing is done
# when every package is there. apt waits up to 15 minutes for another apt
# (an unattended upgrade, a parallel script) to let go of its lock.

apt_lock_wait=(-o DPkg::Lock::Timeout=900)

require_packages() {
  local missing=() p
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${missing[*]}" >&2
    echo "Install them as root with:" >&2
    echo "  sudo apt-get update && sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  DEBIAN_FRONTEND=noninteractive apt-get "${apt_lock_wait[@]}" update -qq
  DEBIAN_FRONTEND=noninteractive apt-get "${apt_lock_wait[@]}" install -y -qq --no-install-recommends "${missing[@]}"
}
