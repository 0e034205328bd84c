# Debian packages the build, the program and the tests need; sourced by tools/test and tools/run.
mirevolanta_packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-charts-dev libqt6opengl6-dev
  libqt6sql6-sqlite libqt6sql6-mysql libmariadb-dev mariadb-server
  qtkeychain-qt6-dev libsqlite3-dev sqlite3 libbenchmark-dev
  locales xvfb xauth poppler-utils fonts-dejavu-core
  gnome-keyring dbus libsecret-tools qt6-translations-l10n
)

# Installs what is missing (apt-get update once, only when something is missing).
install_missing_packages() {
  local missing=() package sudo=""
  for package in "${mirevolanta_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
      || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  echo "installing: ${missing[*]}"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}
