#!/bin/sh
# The compiler launcher: ccache, with the settings that objects built with a precompiled header
# need to hit the cache. Usage: ccache-launcher.sh CCACHE COMPILER ARGS...
#
# - sloppiness: ccache cannot see the macros or the time macros inside a .gch.
# - inode cache: spares hashing each large .gch again for every object of its target.
# - When the command makes a .gch, an old one from an earlier build is removed first: ccache takes
#   the compile's "-include X" for a use of the old X.gch and hashes it into the key, and GCC never
#   writes the same .gch twice, so the key would change with every rebuild and never hit.
ccache=$1
shift
previous=
for arg in "$@"; do
  if [ "$previous" = "-o" ]; then
    case $arg in *.gch) rm -f -- "$arg" ;; esac
  fi
  previous=$arg
done
CCACHE_SLOPPINESS=pch_defines,time_macros CCACHE_INODECACHE=true exec "$ccache" "$@"
