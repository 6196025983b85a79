// SPDX-License-Identifier: MIT
#include "machine/launch/screenshot.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "machine/dos/file_access.h"

namespace machine::launch {

using host::Frame;
using host::SavedScreenshot;
using host::png::IndexedImage;

namespace {

// Saves a frame as an indexed PNG under a fresh, time-stamped name. saveScreenshot converts the
// frame with frameImage, encodes it in memory, claims a name with claimFreshName and then saves
// over the empty claim. Each step that fails ends the save with its reason in the result, and the
// claim is removed if saving fails.
constexpr int kMostTries = 1000;  // names PROGRAM-...-2 up to -1000

std::string baseName(const std::string& program, const std::tm& when, int n, const char* extension) {
  char stamp[32];
  // tm_year counts from 1900 and tm_mon from 0, so 124, 2, 5 at 14:07:09 gives 20240305-140709.
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", when.tm_year + 1900, when.tm_mon + 1,
                when.tm_mday, when.tm_hour, when.tm_min, when.tm_sec);
  std::string name = program + "-" + stamp;
  if (n > 1) name += "-" + std::to_string(n);
  return name + "." + extension;
}

}  // namespace

bool claimFreshName(const std::string& folder, const std::string& program, const std::tm& when,
                    const char* extension, SavedScreenshot* result) {
  for (int n = 1; n <= kMostTries; ++n) {
    result->name = baseName(program, when, n, extension);
    const std::string path = folder + "/" + result->name;
    // O_EXCL makes the test for an existing file and the creation one step, so two processes
    // cannot both claim a name.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      ::close(fd);
      return true;
    }
    // Only a taken name is worth another number; other errors end the search at once.
    if (errno != EEXIST) {
      result->error = std::strerror(errno);
      return false;
    }
  }
  result->error = "every name for this second is taken";
  return false;
}

IndexedImage frameImage(const Frame& frame) {
  IndexedImage image;
  if (frame.width <= 0 || frame.height <= 0 || frame.pixels == nullptr || frame.palette == nullptr)
    return image;
  image.width = frame.width;
  image.height = frame.height;
  // Widened before multiplying, so the product is not computed in int. The pixels are read as
  // packed rows without padding.
  const size_t count = size_t(frame.width) * size_t(frame.height);
  image.pixels.assign(frame.pixels, frame.pixels + count);
  // Keeps each index inside the palette copied below: with a mask of 15, pixel 0x1F becomes 15,
  // the last of 16 entries.
  for (uint8_t& p : image.pixels) p &= frame.colourMask;
  image.palette.assign(frame.palette, frame.palette + size_t(frame.colourMask) + 1);
  return image;
}

SavedScreenshot saveScreenshot(const Frame& frame, const std::string& folder, const std::string& program,
                               const std::tm& when) {
  SavedScreenshot result;
  // Set before anything can fail, so that an early error also carries a name.
  result.name = baseName(program, when, 1, "png");
  const IndexedImage image = frameImage(frame);
  if (image.width == 0) {
    result.error = "the screen is in text mode";
    return result;
  }
  std::vector<uint8_t> bytes;
  if (!host::png::encodeIndexed(image, &bytes, &result.error)) return result;
  // Claimed only after encoding has worked, so a failure there leaves no empty file to remove.
  if (!claimFreshName(folder, program, when, "png", &result)) return result;

  // The picture replaces the empty claim the way every file is saved, so that the name never shows
  // a half-written picture; a failed save gives the claim back.
  const std::string path = folder + "/" + result.name;
  if (const int error = dos::saveFile(path.c_str(), bytes.data(), bytes.size())) {
    ::unlink(path.c_str());
    result.error = std::strerror(error);
    return result;
  }
  result.ok = true;
  return result;
}

}  // namespace machine::launch
