#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# measure_hostile_inputs.sh [BUILD_DIR]: what the readers cost on inputs a hostile user would give
# them: replay's scenario files (a FIFO, /dev/zero, a 2 GB file, a folder, a 10 MB word, binary junk,
# a 10 MB type line, 30 MB of blank lines, as many checks as a scenario holds, file checks on a FIFO) and picconv's PNGs (a chunk that claims 2 GB, image data
# that inflates to 2 GB, pictures too large for their kind). For each: the exit status, the wall
# time, the most memory held (from /usr/bin/time -v) and the size of what went to standard error,
# beside the goal of one line, under 1 s and under 100 MB. Not a test: times depend on the machine.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
replay=$build/bin/replay
picconv=$build/bin/picconv
for tool in "$replay" "$picconv" /usr/bin/time; do
  [ -x "$tool" ] || { echo "measure_hostile_inputs: $tool is missing (bash scripts/build.sh; apt-get install time)" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# measure NAME COMMAND...: runs COMMAND (killed after 40 s) and prints one row of the table.
measure() {
  local name=$1
  shift
  local status=0
  /usr/bin/time -v -o time.txt timeout 40 "$@" >out.txt 2>err.txt </dev/null || status=$?
  local seconds kbytes lines bytes
  seconds=$(awk -F': ' '/Elapsed \(wall clock\)/ {n = split($2, t, ":"); s = 0; for (i = 1; i <= n; ++i) s = s * 60 + t[i]; print s}' time.txt)
  kbytes=$(awk -F': ' '/Maximum resident set size/ {print $2}' time.txt)
  lines=$(wc -l <err.txt)
  bytes=$(wc -c <err.txt)
  printf '%-34s %6s %8s %8s %7s %10s\n' "$name" "$status" "$seconds" "$((kbytes / 1024))" "$lines" "$bytes"
}

# The hostile PNGs, made chunk by chunk.
python3 - <<'EOF'
import os, random, struct, zlib

def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

def png(name, chunks):
    with open(name, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + b"".join(chunks))

def header(width, height, depth, colour):
    return chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0, 0))

# A text chunk that claims 2 GB, in a file of about a hundred bytes.
for kind in (b"tEXt", b"zTXt", b"iTXt", b"sPLT"):
    png("claims-2gb-%s.png" % kind.decode(),
        [header(1, 1, 8, 0), struct.pack(">I", 0x7FFFFFF0) + kind + b"keyword\0" + b"x" * 60])

# A 1x1 picture whose image data inflates to 2 GB of zeros.
deflate = zlib.compressobj(9)
block = bytes(1 << 20)
data = b"".join(deflate.compress(block) for _ in range(2048)) + deflate.flush()
png("inflates-2gb.png", [header(1, 1, 8, 0), chunk(b"IDAT", data), chunk(b"IEND", b"")])

# 2048x2048 pictures: a smooth gradient (small file) and noise (large file), both RGB.
gradient = b"".join(b"\0" + bytes(v for x in range(2048) for v in (x // 8, y // 8, (x + y) // 16)) for y in range(2048))
png("gradient-2048.png", [header(2048, 2048, 8, 2), chunk(b"IDAT", zlib.compress(gradient, 9)), chunk(b"IEND", b"")])
random.seed(1)
noise = b"".join(b"\0" + random.randbytes(2048 * 3) for _ in range(2048))
png("noise-2048.png", [header(2048, 2048, 8, 2), chunk(b"IDAT", zlib.compress(noise, 1)), chunk(b"IEND", b"")])
EOF

# Scenario files.
mkfifo fifo
mkdir folder
truncate -s 2G big.scn
{ printf 'wait 100\n'; head -c 10000000 /dev/zero | tr '\0' 'x'; printf '\n'; } >word.scn
head -c 4096 /dev/urandom >junk.scn
{ printf 'wait 100\ntype '; head -c 10000000 /dev/zero | tr '\0' 'a'; printf '\n'; } >typed.scn
printf 'wait 100\nmove 1\0 3\n' >nul.scn
head -c 30000000 /dev/zero | tr '\0' '\n' >blank.scn
{ echo "wait 100"; yes "expect pixel 0 0 0" | head -n 999999; } >million.scn
for check in "expect file fifo 1" "expect nofile fifo" "shot fifo" "dump fifo"; do
  printf 'wait 100\n%s\n' "$check" >"check-${check// /-}.scn"
done

printf '%-34s %6s %8s %8s %7s %10s\n' input status seconds MB "stderr lines" bytes
measure "replay FIFO" "$replay" demo fifo
measure "replay /dev/zero" "$replay" demo /dev/zero
measure "replay 2 GB file" "$replay" demo big.scn
measure "replay folder" "$replay" demo folder
measure "replay 10 MB unknown word" "$replay" demo word.scn
measure "replay 4 KB binary junk" "$replay" demo junk.scn
measure "replay NUL inside a line" "$replay" demo nul.scn
measure "replay 10 MB type line" "$replay" demo typed.scn
measure "replay 30 MB of blank lines" "$replay" demo blank.scn
measure "replay 1000000 checks (the bound)" "$replay" demo million.scn
for check in "expect file fifo 1" "expect nofile fifo" "shot fifo" "dump fifo"; do
  measure "replay $check" "$replay" demo "check-${check// /-}.scn"
done
for png in claims-2gb-tEXt claims-2gb-zTXt claims-2gb-iTXt claims-2gb-sPLT inflates-2gb; do
  measure "picconv $png" "$picconv" from-png "$png.png" -o out --kind picture --mode 16
done
measure "picconv gradient 2048x2048" "$picconv" from-png gradient-2048.png -o out --kind picture --mode 256
measure "picconv noise 2048x2048" "$picconv" from-png noise-2048.png -o out --kind picture --mode 256
echo "goal: status 2 (replay) or 1 (picconv), one line on standard error, under 1 s and under 100 MB"
