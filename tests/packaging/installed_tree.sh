#!/usr/bin/env bash
# installed_tree.sh CMAKE SOURCE_DIR BUILD_DIR PRIVATE_LIBDIR (under a virtual display):
# installs into a DESTDIR, checks the tree and its entries, moves the tree elsewhere and starts
# the installed qaros from there as a new user, with the source and build trees out of reach.
cmake=$1 source_dir=$2 build_dir=$3 private_libdir=$4
. "$(dirname "$0")/common.sh"
make_work_folder
install_into "$work/stage"
usr=$work/stage/usr

for program in bin/qaros bin/qaros-session; do
    [[ -f $usr/$program && -x $usr/$program ]] || fail "$program is not an installed program"
done
for file in "$private_libdir/libtarvel.so" share/applications/org.qaros.Qaros.desktop \
    share/metainfo/org.qaros.Qaros.metainfo.xml share/xsessions/qaros.desktop share/qaros/openbox/rc.xml \
    share/qaros/openbox/themes/Qaros/openbox-3/themerc; do
    [[ -f $usr/$file ]] || fail "$file is not installed"
done

# The web engine's library lies beside the web view library, which loads it.
for file in "$private_libdir/libweb_view.so" "$private_libdir/libweb_engine.so"; do
    [[ -f $usr/$file ]] || fail "$file is not installed"
done
! readelf -d "$usr/bin/qaros" | grep -qi 'NEEDED.*webengine' || fail "qaros links the web engine"

# The modules lie with them; qaros loads them, and their libraries, on first use.
for module in kiv_ftp sound_rate midi_synth french_speech chart_view code_view sound_device player_engine http_client mp3_codec; do
    [[ -f $usr/$private_libdir/lib$module.so ]] || fail "the module $module is not installed"
done
! readelf -d "$usr/bin/qaros" | grep -Eqi 'NEEDED.*(curl|soxr|fluidsynth|espeak|Charts|qscintilla|Multimedia|Network|mpg123|mp3lame)' || fail "qaros links a module's library"

# An icon in every size of the hicolor theme, each a PNG of its own size.
png_size() {
    od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216 + $2*65536 + $3*256 + $4 "x" $5*16777216 + $6*65536 + $7*256 + $8 }'
}
for size in 16 22 24 32 36 48 64 72 96 128 192 256 512; do
    icon=$usr/share/icons/hicolor/${size}x$size/apps/qaros.png
    [[ -f $icon ]] || fail "no ${size} px icon"
    [[ $(head -c 8 "$icon" | od -An -tx1 | tr -d ' ') == 89504e470d0a1a0a ]] || fail "the ${size} px icon is not a PNG"
    [[ $(png_size "$icon") == "${size}x$size" ]] || fail "the ${size} px icon measures $(png_size "$icon")"
done

# The entries start what is installed.
grep -qx 'Exec=qaros' "$usr/share/applications/org.qaros.Qaros.desktop" || fail "the desktop entry does not start qaros"
grep -qx 'Exec=qaros-session' "$usr/share/xsessions/qaros.desktop" || fail "the session entry does not start qaros-session"
desktop-file-validate "$usr/share/applications/org.qaros.Qaros.desktop" "$usr/share/xsessions/qaros.desktop" \
    || fail "desktop-file-validate refused an entry"
appstreamcli validate --no-net "$usr/share/metainfo/org.qaros.Qaros.metainfo.xml" || fail "appstreamcli refused the metadata"

# The executable finds the skin library from where it lies, and nothing of the build tree.
runpath=$(readelf -d "$usr/bin/qaros" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p')
[[ $runpath == "\$ORIGIN/../$private_libdir" ]] || fail "qaros has the run path '$runpath'"
! readelf -d "$usr/$private_libdir/libtarvel.so" | grep -q 'R.*PATH' || fail "the skin library keeps a run path"

# Moved elsewhere, the installed tree starts for a new user and fills the install folder.
mkdir -p "$work/elsewhere"
mv "$usr" "$work/elsewhere/qaros"
rm -rf "$work/stage"
prepare_hiding
as_new_user "$work/home" "${hide_trees[@]}" env QAROS_QUIT_AFTER_START=1 "$work/elsewhere/qaros/bin/qaros" \
    || fail "the installed qaros ended with status $?"
folder=$work/home/.local/share/qaros
for file in lang.dat kiv.dat web/conf/httpd.conf projets/compteur.bin; do
    [[ -f $folder/$file ]] || fail "the installed qaros did not write $file into the install folder"
done
[[ -n $(ls "$folder/tarvel") ]] || fail "the installed qaros shipped no skin pictures"
echo "installed tree checked"
