#!/usr/bin/env bash
# package.sh CPACK BUILD_DIR PRIVATE_LIBDIR: builds the Debian package in BUILD_DIR and checks
# that it depends on the libraries qaros links and on the programs it runs, and holds the tree.
cpack=$1 build_dir=$2 private_libdir=$3
. "$(dirname "$0")/common.sh"
cd "$build_dir"
output=$("$cpack" -G DEB 2>&1) || fail "cpack failed: $output"
deb=$(sed -n 's/^CPack: - package: \(.*\.deb\) generated\.$/\1/p' <<<"$output")
[[ -f $deb ]] || fail "cpack named no package: $output"

[[ $(dpkg-deb -f "$deb" Package) == qaros ]] || fail "the package is not named qaros"
depends=", $(dpkg-deb -f "$deb" Depends),"
for needed in libc6 libqt6widgets6 libqt6webenginewidgets6 libcurl4 libsoxr0 libfluidsynth3 libespeak-ng1 apache2 libapache2-mod-php tcc openbox; do
    [[ $depends =~ ,\ $needed[\ ,] ]] || fail "the package does not depend on $needed: $depends"
done

contents=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
for file in usr/bin/qaros usr/bin/qaros-session "usr/$private_libdir/libtarvel.so" \
    "usr/$private_libdir/libkiv_ftp.so" "usr/$private_libdir/libsound_rate.so" \
    "usr/$private_libdir/libmidi_synth.so" "usr/$private_libdir/libfrench_speech.so" \
    usr/share/applications/org.qaros.Qaros.desktop usr/share/metainfo/org.qaros.Qaros.metainfo.xml \
    usr/share/xsessions/qaros.desktop usr/share/icons/hicolor/48x48/apps/qaros.png \
    usr/share/qaros/openbox/rc.xml usr/share/qaros/openbox/themes/Qaros/openbox-3/themerc; do
    grep -qx "\./$file" <<<"$contents" || fail "the package lacks $file"
done
echo "package $deb checked"
