#!/bin/sh
# Rewrites the .expected file of the programs named; read the new output before committing it.
# Usage: tests/kiv/files/refresh.sh BUILD_FOLDER channels positions ...
build=$1; shift
here=$(cd "$(dirname "$0")" && pwd)
for name in "$@"; do
  cmake -DUPDATE=1 -DKIVRUN="$build/tests/kiv/driver/kivrun" -DPROGRAM="$here/programs/$name.kivs" -DFIXTURES="$here/fixtures" \
    -DWORK="$build/tests/kiv/files/work/$name" -P "$here/run_in_folder.cmake"
done
