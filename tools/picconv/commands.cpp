// SPDX-License-Identifier: MIT
#include "tools/picconv/commands.h"

#include <algorithm>
#include <string>

#include "machine/formats/png_image.h"
#include "machine/launch/build_version.h"
#include "tools/picconv/colour_match.h"
#include "tools/picconv/file_io.h"
#include "tools/picconv/system_file.h"

namespace picconv {
namespace {

namespace png = machine::host::png;

// No file of the system comes near this; anything larger is refused unread.
constexpr size_t kLargestSystemFile = size_t(1) << 20;
// Bounds the encoded bytes read, 64 MiB; how large a picture they may unfold to is checked
// separately in fromPng().
constexpr size_t kLargestPng = size_t(64) << 20;

// A refusal: the file it concerns and why, with the exit status.
struct Failure {
  // Set before a step that can fail, so the message names the right file: the input while reading
  // and converting, the output while saving.
  std::string file;
  std::string reason;
  // 2 is kept for a file that fits both modes, where another command line would help; other
  // refusals leave 1.
  int status = 1;
};

std::string modeName(int bitsPerPixel) {
  return std::to_string(modeColours(bitsPerPixel)) + "-colour";
}

std::string layoutText(const Layout& l) {
  return "a " + modeName(l.bitsPerPixel) + " " + (l.kind == Kind::iconset ? "icon set" : kindName(l.kind));
}

// Succeeds when exactly one layout fits. None and several are separate refusals, so a caller never
// works from a guess.
bool readSystemFile(const Options& o, std::vector<uint8_t>* bytes, Layout* layout, Failure* f) {
  f->file = o.input;
  if (!readWholeFile(o.input, kLargestSystemFile, bytes, &f->reason)) return false;
  const std::vector<Layout> found = layoutsOf(*bytes, o.input, o.bitsPerPixel);
  if (found.size() == 1) {
    *layout = found.front();
    return true;
  }
  if (found.size() > 1) {
    f->reason = "fits the layout of both modes; give --mode 16 or --mode 256";
    f->status = 2;
    return false;
  }
  const std::string size = std::to_string(bytes->size()) + " bytes";
  // Searches again without the mode, purely for a better message: a 256-colour picture given with
  // --mode 16 is then reported as such. Without --mode the first search already tried both modes,
  // so there is nothing to repeat.
  const std::vector<Layout> other =
      o.bitsPerPixel != 0 ? layoutsOf(*bytes, o.input, 0) : std::vector<Layout>{};
  if (!other.empty()) {
    f->reason =
        "not a " + modeName(o.bitsPerPixel) + " file: its " + size + " are " + layoutText(other.front());
  } else {
    f->reason = size + " in the layout of no picture, icon, icon set or button file" +
                (o.bitsPerPixel != 0 ? " of the " + modeName(o.bitsPerPixel) + " mode" : std::string());
  }
  return false;
}

// Lays the chosen frames side by side in one image: a set of four 32x32 frames becomes 128x32, the
// shape fromPng() takes back.
bool toPng(const Options& o, Failure* f) {
  std::vector<uint8_t> bytes;
  Layout layout;
  if (!readSystemFile(o, &bytes, &layout, f)) return false;
  int first = 0, count = layout.frames;
  if (o.frame >= 0) {
    // Tests the leading word rather than the kind, so a 16-colour icon, which has the word and one
    // frame, accepts --frame 0.
    if (!layout.leadingWord) {
      f->reason = "--frame applies to icon sets; this is " + layoutText(layout);
      return false;
    }
    if (o.frame >= layout.frames) {
      f->reason = "has frames 0 to " + std::to_string(layout.frames - 1) + "; there is no frame " +
                  std::to_string(o.frame);
      return false;
    }
    first = o.frame;
    count = 1;
  }
  png::IndexedImage image;
  image.width = layout.width * count;
  image.height = layout.height;
  image.palette = defaultPalette(layout.bitsPerPixel);
  image.pixels.resize(size_t(image.width) * size_t(image.height));
  for (int k = 0; k < count; ++k) {
    const std::vector<uint8_t> frame = framePixels(bytes, layout, first + k);
    for (int y = 0; y < layout.height; ++y) {
      // Frames are stored one after another but share rows in the strip. In a strip of four, row 1
      // of frame 2 comes from offset 1 * 32 = 32 and goes to 1 * 128 + 2 * 32 = 192.
      std::copy_n(
          frame.begin() + ptrdiff_t(size_t(y) * size_t(layout.width)), layout.width,
          image.pixels.begin() + ptrdiff_t(size_t(y) * size_t(image.width) + size_t(k * layout.width)));
    }
  }
  std::vector<uint8_t> encoded;
  if (!png::encodeIndexed(image, &encoded, &f->reason)) return false;
  // Switched after encoding: an encoder failure is reported against the input, a save failure
  // against the output.
  f->file = o.output.empty() ? o.input + ".png" : o.output;
  return saveFile(f->file, encoded, &f->reason);
}

// Needs the options to hold a kind, since *o.kind is read without a test.
bool fromPng(const Options& o, std::FILE* err, Failure* f) {
  f->file = o.input;
  std::vector<uint8_t> bytes;
  if (!readWholeFile(o.input, kLargestPng, &bytes, &f->reason)) return false;
  // The header's size settles whether the kind can hold the picture: nothing is decoded for one
  // that it cannot.
  int width = 0, height = 0;
  if (png::readSize(bytes.data(), bytes.size(), &width, &height)) {
    // An empty reason means the size fits. If the header cannot be read, this step is passed over
    // and decode() gives the reason.
    f->reason = sizeRefusal(*o.kind, o.bitsPerPixel, width, height);
    if (!f->reason.empty()) return false;
  }
  png::DecodedImage image;
  if (!png::decode(bytes.data(), bytes.size(), png::Limits{}, &image, &f->reason)) return false;
  const Matched matched = matchColours(image, defaultPalette(o.bitsPerPixel));
  const std::vector<uint8_t> file =
      buildFile(*o.kind, o.bitsPerPixel, image.width, image.height, matched.pixels, &f->reason);
  if (file.empty()) return false;
  // A notice, not a refusal: the file is still saved, and the status is 0 if that succeeds.
  if (matched.inexact > 0) {
    std::fprintf(err,
                 "picconv: %s: %zu of %zu pixels are not in the %s palette and took the nearest colour\n",
                 o.input.c_str(), matched.inexact, matched.pixels.size(), modeName(o.bitsPerPixel).c_str());
  }
  f->file = o.output;
  return saveFile(o.output, file, &f->reason);
}

bool info(const Options& o, std::FILE* out, Failure* f) {
  std::vector<uint8_t> bytes;
  Layout l;
  if (!readSystemFile(o, &bytes, &l, f)) return false;
  // Width and height are of one frame, size is of the whole file, and mode is the colour count
  // that --mode takes, not the bits per pixel.
  std::fprintf(out, "kind: %s\nmode: %d\nwidth: %d\nheight: %d\nframes: %d\nsize: %zu\n", kindName(l.kind),
               modeColours(l.bitsPerPixel), l.width, l.height, l.frames, l.size);
  return true;
}

}  // namespace

// Help and version return at once. The commands on files share the failure line at the end, so f
// must be filled in whenever one of them returns false.
int runCommand(const Options& options, std::FILE* out, std::FILE* err) {
  Failure f;
  bool ok = true;
  switch (options.command) {
    case Command::help:
      std::fputs(kUsage, out);
      return 0;
    case Command::version:
      // As the programs show theirs: the version and, from a checkout, the commit.
      std::fprintf(out, "picconv %s", machine::launch::kBuildVersion);
      if (*machine::launch::kBuildCommit != 0) std::fprintf(out, " (commit %s)", machine::launch::kBuildCommit);
      std::fputs("\n", out);
      return 0;
    case Command::toPng:
      ok = toPng(options, &f);
      break;
    case Command::fromPng:
      ok = fromPng(options, err, &f);
      break;
    case Command::info:
      ok = info(options, out, &f);
      break;
  }
  if (ok) return 0;
  std::fprintf(err, "picconv: %s: %s\n", f.file.c_str(), f.reason.c_str());
  return f.status;
}

int picconvMain(int argc, const char* const* argv) {
  Options options;
  std::string error;
  if (!parseCommandLine(argc, argv, &options, &error)) {
    std::fprintf(stderr, "picconv: %s (picconv --help shows the usage)\n", error.c_str());
    return 2;
  }
  return runCommand(options, stdout, stderr);
}

}  // namespace picconv
