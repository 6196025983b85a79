# SPDX-License-Identifier: MIT
# Checks of an installed tree, shared by the install and package tests; sourced after common.sh.
#
#   check_installed_tree PREFIX   the files an installation holds, and that they are sound
#   check_paintbox_runs PREFIX    PREFIX/bin/paintbox in an empty folder under Xvfb: its tool icons
#                                 show, and a cut is saved in that folder and nowhere else

check_installed_tree() {
  local prefix=$1 f size page entry
  for f in paintbox cutedit uikit-tour uikit-replay picconv; do
    [ -x "$prefix/bin/$f" ] || e2e_fail "bin/$f is not installed"
  done
  # The data folder holds what the build's run folder holds, byte for byte.
  for f in "$E2E_BUILD"/run/*.icn "$E2E_BUILD"/run/*.btn "$E2E_BUILD"/run/*-icon.png; do
    cmp -s "$f" "$prefix/share/paintbox/$(basename "$f")" || e2e_fail "share/paintbox/$(basename "$f") differs or is missing"
  done
  for page in paintbox.1 cutedit.1 uikit-tour.1 uikit-replay.1 picconv.1 uikit-scenario.5; do
    f="$prefix/share/man/man${page##*.}/$page.gz"
    [ -f "$f" ] || e2e_fail "man page $page is not installed (compressed)"
    zcat "$f" >"$E2E_SCRATCH/page"
    for section in NAME SYNOPSIS DESCRIPTION; do
      grep -q "^\.SH $section" "$E2E_SCRATCH/page" || e2e_fail "$page has no $section section"
    done
    local warnings
    warnings=$(groff -man -ww -z "$E2E_SCRATCH/page" 2>&1)
    [ -z "$warnings" ] || e2e_fail "$page: $warnings"
    grep -q "@PROJECT_VERSION@" "$E2E_SCRATCH/page" && e2e_fail "$page still holds @PROJECT_VERSION@"
    # Every page leads to the scenario language.
    [ "$page" = uikit-scenario.5 ] || grep -q 'uikit\\-scenario (5)' "$E2E_SCRATCH/page" ||
      e2e_fail "$page does not refer to uikit-scenario(5)"
  done
  for entry in paintbox cutedit; do
    f="$prefix/share/applications/$entry.desktop"
    [ -f "$f" ] || e2e_fail "$entry.desktop is not installed"
    desktop-file-validate "$f" >"$E2E_SCRATCH/validate.log" 2>&1 || e2e_fail "$entry.desktop: $(cat "$E2E_SCRATCH/validate.log")"
    grep -qx "Exec=$entry --in-pictures-folder" "$f" || e2e_fail "$entry.desktop does not start $entry in the pictures folder"
    grep -qx "Icon=$entry" "$f" || e2e_fail "$entry.desktop does not name its icon"
    for size in 16 32 48 64 128 256; do
      f="$prefix/share/icons/hicolor/${size}x${size}/apps/$entry.png"
      [ -f "$f" ] || e2e_fail "no ${size}x${size} icon of $entry"
      [ "$(identify -format '%w %h' "$f")" = "$size $size" ] || e2e_fail "the ${size}x${size} icon of $entry is $(identify -format '%wx%h' "$f")"
    done
  done
  [ -f "$prefix/share/doc/paintbox/README.md" ] || e2e_fail "the README is not installed"
  grep -q '^License: Expat' "$prefix/share/doc/paintbox/copyright" || e2e_fail "no copyright file with the licence"
  # Software centres list both programs; each metainfo file names its desktop entry.
  for entry in paintbox cutedit; do
    f="$prefix/share/metainfo/io.github.paintbox_authors.$entry.metainfo.xml"
    [ -f "$f" ] || e2e_fail "no metainfo for $entry"
    grep -q "<launchable type=\"desktop-id\">$entry.desktop<" "$f" || e2e_fail "the metainfo of $entry does not launch $entry.desktop"
    command -v appstreamcli >/dev/null || e2e_fail "appstreamcli is not installed (scripts/deps.sh installs it)"
    appstreamcli validate --no-net --pedantic "$f" >"$E2E_SCRATCH/validate.log" 2>&1 ||
      e2e_fail "$entry's metainfo: $(cat "$E2E_SCRATCH/validate.log")"
    [ "$(identify -format '%w %h' "$prefix/share/paintbox/screenshots/$entry.png")" = "$(sed -n 's/.*<image .*width="\([0-9]*\)" height="\([0-9]*\)".*/\1 \2/p' "$f")" ] ||
      e2e_fail "the screenshot of $entry is missing or not of the size its metainfo gives"
  done
  # Every installed command answers --help and --version with status 0, naming itself as installed.
  for f in paintbox cutedit uikit-tour uikit-replay picconv; do
    "$prefix/bin/$f" --help >"$E2E_SCRATCH/help" 2>&1 || e2e_fail "$f --help: status $?"
    head -n 1 "$E2E_SCRATCH/help" | grep -Eq "^[Uu]sage: $f " || e2e_fail "$f --help: $(head -n 1 "$E2E_SCRATCH/help")"
    "$prefix/bin/$f" --version >"$E2E_SCRATCH/version" 2>&1 || e2e_fail "$f --version: status $?"
    grep -Eq "^$f [0-9]+\.[0-9]+\.[0-9]+" "$E2E_SCRATCH/version" || e2e_fail "$f --version: $(cat "$E2E_SCRATCH/version")"
  done
  # paintbox --help names its installed data folder, and no folder that is not there.
  "$prefix/bin/paintbox" --help >"$E2E_SCRATCH/help"
  grep -qxF "    $prefix/share/paintbox" "$E2E_SCRATCH/help" || e2e_fail "paintbox --help does not name its data folder"
  grep -q "^    $prefix/run" "$E2E_SCRATCH/help" && e2e_fail "paintbox --help names $prefix/run, which is not there"
}

check_paintbox_runs() {
  local prefix=$1 pictures="$E2E_SCRATCH/pictures" i
  rm -rf "$pictures"
  mkdir -p "$pictures"
  e2e_start_at "$pictures" "$prefix/bin/paintbox"
  e2e_find_window paintbox
  e2e_wait_paintbox
  # The painter's icon (its tool button at page (10, 30)) has a light blue pixel at (11, 6).
  e2e_expect_pixel ready 42 72 85 85 255
  [ -z "$(e2e_stderr)" ] || e2e_fail "unexpected standard error: $(e2e_stderr)"
  # The scissor, a 50x40 cut from page (200, 200), saved as cut.pic.
  e2e_click 110 350
  e2e_drag 400 400 498 478
  e2e_type cut.pic
  e2e_key Return
  for i in $(seq 50); do
    [ -f "$pictures/cut.pic" ] && break
    sleep 0.1
  done
  [ "$(stat -c %s "$pictures/cut.pic" 2>/dev/null)" = 1126 ] || e2e_fail "no 1126-byte cut.pic in the pictures folder"
  local elsewhere
  elsewhere=$(find "$prefix" "$E2E_BUILD/run" -name cut.pic)
  [ -z "$elsewhere" ] || e2e_fail "cut.pic was also saved in $elsewhere"
  [ "$(ls "$pictures")" = cut.pic ] || e2e_fail "the pictures folder holds more: $(ls "$pictures")"
  e2e_stop TERM
  e2e_expect_status 0
}
