#!/bin/sh
# Runs a compile through the compiler cache ("$1") with the precompiled-header
# sloppiness. A precompiled header about to be made anew is removed first: the
# cache preprocesses the header's own -include with -fpch-preprocess, which
# takes the old .gch beside it in place of the headers it is made from, and so
# would hand back a header made from other sources (a unit including a changed
# header then finds its declarations twice).
prev=
for a in "$@"; do
  if [ "$prev" = "-o" ]; then
    case "$a" in *.gch) rm -f "$a" ;; esac
  fi
  prev=$a
done
CCACHE_SLOPPINESS=pch_defines,time_macros
export CCACHE_SLOPPINESS
exec "$@"
