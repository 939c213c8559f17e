#!/bin/sh
# Draws the About box's side picture, about-side.png, with ImageMagick: a clock face with its
# hands at ten past ten over an evening sky, and the hour marks as small dots.
set -eu
cd "$(dirname "$0")"
marks=""
for i in 0 1 2 3 4 5 6 7 8 9 10 11; do
  x=$(awk -v i="$i" 'BEGIN { printf "%.1f", 48 + 30 * sin(i * 3.14159265 / 6) }')
  y=$(awk -v i="$i" 'BEGIN { printf "%.1f", 80 - 30 * cos(i * 3.14159265 / 6) }')
  x2=$(awk -v x="$x" 'BEGIN { printf "%.1f", x + 2.2 }')
  marks="$marks circle $x,$y $x2,$y"
done
convert -size 96x220 gradient:'#10233f'-'#3c6e91' \
  -fill '#f4f1e8' -stroke '#d9a441' -strokewidth 4 -draw 'circle 48,80 48,42' \
  -stroke none -fill '#10233f' -draw "$marks" \
  -stroke '#10233f' -strokewidth 4 -draw 'line 48,80 34,70' \
  -strokewidth 3 -draw 'line 48,80 70,66' \
  -stroke none -fill '#d9a441' -draw 'circle 48,80 48,84' \
  -fill '#f4f1e8' -draw 'circle 20,170 20,171.5' -draw 'circle 70,150 70,151' \
  -draw 'circle 80,195 80,196.5' -draw 'circle 35,205 35,206' \
  -strip PNG32:about-side.png
