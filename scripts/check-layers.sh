#!/usr/bin/env bash
# Fails when an include line crosses the layers of src/: a feature includes another feature, a
# shared folder includes a feature or the application, a folder reaches one that sits above it,
# or code outside src/platform/ includes an operating system's own header.
# Usage: scripts/check-layers.sh [SRC_DIR]
set -euo pipefail
src=${1:-$(cd "$(dirname "$0")/.." && pwd)/src}

# What each folder may include besides itself. The application (app) may include everything.
declare -A allowed=(
  [util]=""
  [platform]="util"
  [widgets]=""
  [settings]="util platform"
  [face]="util"
  [media]="util platform"
  [format]="util platform settings"
  [themes]="util platform settings widgets"
  [options]="util platform settings widgets format themes"
)
shared="util platform widgets settings face media format themes options"
for feature in alarms chimes calendar timers nettime info; do
  allowed[$feature]=$shared
done

# Headers of the operating system and the window system, allowed only in src/platform/.
system_headers='^(unistd|fcntl|signal|poll|errno|pwd|dlfcn|windows|xcb/.*|X11/.*|sys/.*|linux/.*|netinet/.*|arpa/.*|SDL.*)\.h$'

status=0
while IFS= read -r file; do
  rel=${file#"$src"/}
  folder=${rel%%/*}
  while IFS= read -r line; do
    if [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]]; then
      target=${BASH_REMATCH[1]}
      [[ $target == */* ]] || continue # the build's generated headers and moc files
      to=${target%%/*}
      [[ $to == "$folder" || $folder == app ]] && continue
      if [[ -z ${allowed[$folder]+set} ]]; then
        echo "$rel: folder $folder is not in the table of layers"
        status=1
      elif [[ " ${allowed[$folder]} " != *" $to "* ]]; then
        echo "$rel: $folder must not include $target"
        status=1
      fi
    elif [[ $folder != platform && $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<([^\>]+)\> ]]; then
      if [[ ${BASH_REMATCH[1]} =~ $system_headers ]]; then
        echo "$rel: a system header (${BASH_REMATCH[1]}) outside src/platform/"
        status=1
      fi
    fi
  done <"$file"
done < <(find "$src" -name '*.h' -o -name '*.cpp' | sort)

[ $status -eq 0 ] && echo "layers: every include of $(basename "$src")/ keeps to its layer"
exit $status
