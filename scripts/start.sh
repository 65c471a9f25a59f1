#!/usr/bin/env bash
# Sets up, builds and starts Veldorine.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/setup.sh"
cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELDORINE_TESTS=OFF
cmake --build "$here/build" --target veldorine quillora
exec "$here/build/bin/veldorine" "$@"
