#!/usr/bin/env bash
# Installs what building and testing Rebusan needs on Debian 12: Debian packages and npm packages.
set -euo pipefail
cd "$(dirname "$0")/.."

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

wanted=$(grep -v '^\s*#' tools/apt-packages.txt | awk 'NF {print $1}')
missing=""
for pkg in $wanted; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $pkg"
  fi
done
if [ -n "$missing" ]; then
  echo "setup: installing Debian packages:$missing"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq $missing >/dev/null
fi

# Node and npm: Debian's, unless the machine already has its own (whose npm Debian's would clash with).
if ! command -v npm >/dev/null 2>&1; then
  echo "setup: installing Debian packages: nodejs npm"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq nodejs npm >/dev/null
fi

# Twemoji graphics (CC-BY 4.0) for the level pictures; never committed.
npm_wanted=$(grep -v '^\s*#' tools/npm-packages.txt | awk 'NF {print $1}')
for spec in $npm_wanted; do
  name=${spec%@*}
  version=${spec##*@}
  have=$(node -p "try{require('./third_party/node_modules/$name/package.json').version}catch(e){''}" 2>/dev/null || true)
  if [ "$have" != "$version" ]; then
    echo "setup: installing npm package $spec"
    mkdir -p third_party
    npm install --prefix third_party --no-audit --no-fund --loglevel=error "$spec" >/dev/null
  fi
done
