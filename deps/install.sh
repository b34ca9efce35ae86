#!/bin/bash
# Installs whatever the project needs that this machine lacks.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
mapfile -t wanted < <(grep -v '^\s*#' "$here/packages.txt" | grep -v '^\s*$')
missing=()
for p in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
if [ ${#missing[@]} -gt 0 ]; then
    cmd="apt-get install -y --no-install-recommends ${missing[*]}"
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages: ${missing[*]}"
        echo "Install them with: sudo apt-get update && sudo $cmd"
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    $cmd
fi

# A comma-decimal locale for the test that the C library's number
# formatting never reaches the program's texts; generate it once.
test_locale="de_DE.UTF-8"
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing locale: $test_locale (one formatting test then checks less)"
        echo "Generate it with: sudo sed -i 's/^# *$test_locale UTF-8/$test_locale UTF-8/' /etc/locale.gen && sudo locale-gen"
    else
        echo "Generating locale: $test_locale"
        if ! grep -q "^$test_locale UTF-8" /etc/locale.gen 2>/dev/null; then
            if grep -q "^# *$test_locale UTF-8" /etc/locale.gen 2>/dev/null; then
                sed -i "s/^# *$test_locale UTF-8/$test_locale UTF-8/" /etc/locale.gen
            else
                echo "$test_locale UTF-8" >> /etc/locale.gen
            fi
        fi
        locale-gen
    fi
fi
