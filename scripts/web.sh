#!/usr/bin/env bash
# Builds the game as a web page into build-web/site/ and serves it on this
# machine as a static host would (compressed, cached: serve_site.py): the rules
# compiled to WebAssembly, the generated pictures packed with the page, the
# bell rendered to audio, the font cut down to the game's text.
# Usage: scripts/web.sh [--build-only] [--port N]
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)

build_only=""
port=8000
while [ $# -gt 0 ]; do
  case $1 in
    --build-only) build_only=1 ;;
    --port) port=$2; shift ;;
    *) echo "usage: $0 [--build-only] [--port N]" >&2; exit 2 ;;
  esac
  shift
done

out=build-web
third=$out/third_party
scripts/install-deps.sh
scripts/web-deps.sh "$third"

# Emscripten's optimiser runs under node and needs Debian's node modules.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
# Debian's Python, where the font tools are.
python=/usr/bin/python3
jobs=$(nproc)

# The pictures and the bell come from the generator, which runs natively.
cmake -S . -B $out/native -G Ninja -DCMAKE_BUILD_TYPE=Release -DMAGICSHOP_BUILD_GUI=OFF \
  -DMAGICSHOP_BUILD_TESTS=OFF -DMAGICSHOP_BUILD_BENCH=OFF >/dev/null
cmake --build $out/native -j"$jobs" --target magicshop_assets magicshop_print_page_texts \
  magicshop_print_page_names magicshop_print_page_fonts magicshop_print_title_frame magicshop_print_manifests
assets=$repo/$out/native/assets

# libjpeg-turbo from Debian's source, for WebAssembly, without SIMD. CMake's
# type-size checks misread Emscripten's output, so the sizes are given.
jpeg_src=$(ls -d "$third"/libjpeg-turbo-*/ | head -n1)
jpeg=$repo/$third/jpeg
if [ ! -f "$jpeg/lib/libjpeg.a" ]; then
  emcmake cmake -S "$jpeg_src" -B "$third/jpeg-build" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DWITH_SIMD=0 \
    -DENABLE_SHARED=0 -DWITH_TURBOJPEG=0 -DSIZE_T=4 -DHAVE_SIZE_T=TRUE -DUNSIGNED_LONG=4 -DHAVE_UNSIGNED_LONG=TRUE \
    -DCMAKE_INSTALL_PREFIX="$jpeg" >/dev/null
  cmake --build "$third/jpeg-build" -j"$jobs" --target jpeg-static
  mkdir -p "$jpeg/include" "$jpeg/lib"
  cp "$third/jpeg-build/libjpeg.a" "$jpeg/lib/"
  cp "$third/jpeg-build/jconfig.h" "$jpeg_src/jpeglib.h" "$jpeg_src/jmorecfg.h" "$jpeg_src/jerror.h" "$jpeg/include/"
fi

emcmake cmake -S . -B $out/wasm -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_CXX_FLAGS_MINSIZEREL="-Oz -DNDEBUG" \
  -DCMAKE_EXE_LINKER_FLAGS_MINSIZEREL=-Os -DMAGICSHOP_BUILD_WEB=ON \
  -DMAGICSHOP_BUILD_GUI=OFF -DMAGICSHOP_BUILD_TESTS=OFF -DMAGICSHOP_BUILD_BENCH=OFF \
  -DJPEG_INCLUDE_DIR="$jpeg/include" -DJPEG_LIBRARY="$jpeg/lib/libjpeg.a" -DMAGICSHOP_ASSET_DIR="$assets" >/dev/null
cmake --build $out/wasm -j"$jobs" --target magicshop_web magicshop_web_pictures magicshop_web_font \
  magicshop_web_language_choice magicshop_replay

site=$out/site
rm -rf $site.new
mkdir -p $site $site.new
# A file no longer built must not stay in the site, where the service worker
# would keep it: the site is made afresh, keeping only the slow-to-make bell
# from the last build.
if [ -f $site/bell.ogg ]; then cp -p $site/bell.ogg $site.new/; fi
rm -rf $site
mv $site.new $site
# The manifest as it is, for a page whose scripts do not run, and one in each
# language, of which the page links the one it speaks (the installed app's name).
cp frontends/web/site/manifest.webmanifest $site/
$out/native/tools/magicshop_print_manifests frontends/web/site/manifest.webmanifest $site
web=$out/wasm/frontends/web
# The fonts are the window's cuts, made by the build as web fonts; the page's
# choice of language is the program's rule, built on its own.
cp $web/magicshop.js $web/magicshop.wasm $web/magicshop.data $web/img.js $web/img.data $web/img2x.js $web/img2x.data $web/ipagp-game.woff2 $web/notosanssc-game.woff2 \
  $web/language_choice.js $site/
# The app's icons, from the same generator as the pictures.
cp "$assets/icons/192x192.png" $site/icon-192.png
cp "$assets/icons/512x512.png" $site/icon-512.png
cp "$assets/icons/maskable-512.png" $site/icon-maskable-512.png
# The how-to-play pages with the pictures they show (../img/), and the
# small icon for the browser's tab.
mkdir -p $site/help $site/img
cp docs/help/*.html $site/help/
for picture in $(grep -oh '\.\./img/[a-z0-9]*\.jpg' docs/help/*.html | sort -u); do
  cp "$assets/img/${picture##*/}" $site/img/
done
cp "$assets/icons/32x32.png" $site/icon-32.png

# The bell: the same MIDI file through FluidSynth, made small for the page,
# its peak brought to -3 dBFS: as loud as a desktop's other sounds, with room
# left for the encoder.
if [ ! -f $site/bell.ogg ] || [ "$assets/midi/bell.mid" -nt $site/bell.ogg ] || [ scripts/web.sh -nt $site/bell.ogg ]; then
  fluidsynth -ni -q -F $out/bell.wav -r 44100 /usr/share/sounds/sf2/TimGM6mb.sf2 "$assets/midi/bell.mid" >/dev/null
  sox $out/bell.wav -C 3 $site/bell.ogg remix - rate 22050 reverse silence 1 0.05 0.1% reverse gain -n -3
fi

# The page's own words in every language the program speaks, from the same
# catalogues; stamp_site.py puts them into the page with its other scripts.
$out/native/tools/magicshop_print_page_texts >$site/page_texts.js
# The program's enums by name, and the window's font families, for the page's
# scripts and styles.
$out/native/tools/magicshop_print_page_names >$site/page_names.js
$out/native/tools/magicshop_print_page_fonts >$site/page_fonts.css
# The title as the program's first frame draws it, with the stored picture it
# shows, which the page draws while the program downloads.
$out/native/tools/magicshop_print_title_frame >$site/title_frame.js

# Last, when every other file is in place: the page with its scripts, and the
# version they all make together.
version=$($python frontends/web/stamp_site.py frontends/web/site $site)
# Then each text file and the WebAssembly compressed once, as a host hands
# them out (the service worker keeps the plain files, listed before these).
$python frontends/web/precompressed.py $site
echo "Built $site (version $version)"
[ -n "$build_only" ] && exit 0
echo "Open http://127.0.0.1:$port/ in a browser (Ctrl-C stops the server)."
exec $python frontends/web/serve_site.py --port "$port" $site
