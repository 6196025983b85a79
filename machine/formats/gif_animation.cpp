// SPDX-License-Identifier: MIT
#include "machine/formats/gif_animation.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>

namespace machine::host::gif {
namespace {

// Encodes pictures as a looping GIF through giflib and passes the bytes to a sink. A picture's
// delay is known only once a different one arrives, so add holds the newest in pending_, and
// writePending later stores the part that differs from shown_, the picture last written. The first
// add opens the file through start; finish writes the held picture and closes it. After a failure,
// add and finish return false and the first message stays.
constexpr int kLongestDelay = 65535;  // centiseconds: the field's 16 bits

GifFileType* file(void* gif) {
  return static_cast<GifFileType*>(gif);
}

// Rounds to the nearest hundredth of a second: 14999 µs gives 1 and 15000 gives 2. Negative times
// count as 0.
int64_t centiseconds(int64_t micros) {
  return micros < 0 ? 0 : (micros + 5000) / 10000;
}

bool validPicture(const Picture& p) {
  // GIF stores sizes in 16 bits and colour tables in powers of two. The last test finds those: 16
  // & 15 is 0, but 12 & 11 is 8.
  return p.width > 0 && p.height > 0 && p.width <= 65535 && p.height <= 65535 && p.pixels != nullptr &&
         p.palette != nullptr && p.colours >= 2 && p.colours <= 256 && (p.colours & (p.colours - 1)) == 0;
}

bool samePalette(const std::vector<Rgb8>& a, const std::vector<Rgb8>& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const Rgb8& x, const Rgb8& y) {
           return x.r == y.r && x.g == y.g && x.b == y.b;
         });
}

bool samePalette(const Picture& p, const std::vector<Rgb8>& palette) {
  return samePalette(std::vector<Rgb8>(p.palette, p.palette + p.colours), palette);
}

// The smallest rectangle within `search` that holds every pixel in which `a` and `b` (both
// `width` wide) differ; empty when they agree there.
Rect differingBox(const uint8_t* a, const uint8_t* b, int width, const Rect& search) {
  // The box starts inside out, so the first differing row sets its edges; `top` stays -1 when no
  // row differs.
  int left = search.x + search.width, right = search.x - 1, top = -1, bottom = -1;
  for (int y = search.y; y < search.y + search.height; ++y) {
    const uint8_t* ra = a + size_t(y) * size_t(width);
    const uint8_t* rb = b + size_t(y) * size_t(width);
    // Past this check the row is known to differ within `search`, so the two scans below stop
    // without testing bounds.
    if (std::memcmp(ra + search.x, rb + search.x, size_t(search.width)) == 0) continue;
    if (top < 0) top = y;
    bottom = y;
    int x = search.x;
    while (ra[x] == rb[x]) ++x;
    left = std::min(left, x);
    x = search.x + search.width - 1;
    while (ra[x] == rb[x]) --x;
    right = std::max(right, x);
  }
  if (top < 0) return Rect{};
  // The edges are inclusive: columns 3 to 7 make a width of 5.
  return Rect{left, top, right - left + 1, bottom - top + 1};
}

// The caller owns the map and frees it with GifFreeMapObject. giflib copies the colours and
// accepts only a power of two of them, which validPicture has checked.
ColorMapObject* colourMap(const std::vector<Rgb8>& palette) {
  std::vector<GifColorType> colours(palette.size());
  for (size_t i = 0; i < palette.size(); ++i) colours[i] = {palette[i].r, palette[i].g, palette[i].b};
  return GifMakeMapObject(int(colours.size()), colours.data());
}

// giflib's write callback. Returning 0 in place of `size` makes giflib report a failed write,
// which failGif then words for the user.
int deliver(GifFileType* gif, const GifByteType* data, int size) {
  auto* out = static_cast<AnimationWriter*>(gif->UserData);
  return out->takeBytes(data, size) ? size : 0;
}

}  // namespace

AnimationWriter::AnimationWriter(ByteSink sink) {
  output_.sink = std::move(sink);
}

AnimationWriter::~AnimationWriter() {
  if (gif_ == nullptr) return;
  output_.closed = true;  // an unfinished animation writes no trailer
  int error = 0;
  // Closing still frees giflib's state, while takeBytes refuses the trailer.
  EGifCloseFile(file(gif_), &error);
}

bool AnimationWriter::takeBytes(const uint8_t* data, int size) {
  // Bytes are counted only after the sink accepts them.
  if (output_.closed || size < 0 || !output_.sink(data, size_t(size))) return false;
  output_.bytes += uint64_t(size);
  return true;
}

bool AnimationWriter::fail(const std::string& what) {
  if (!failed_) error_ = what;
  failed_ = true;
  return false;
}

bool AnimationWriter::failGif() {
  const int code = gif_ != nullptr ? file(gif_)->Error : 0;
  // GifErrorString returns null for a code it does not know, hence the fallback text below.
  const char* reason = GifErrorString(code);
  return fail(code == E_GIF_ERR_WRITE_FAILED ? "cannot write the file"
                                             : std::string(reason != nullptr ? reason : "giflib failed"));
}

bool AnimationWriter::start(const Picture& picture) {
  int error = 0;
  // giflib keeps `this` as UserData, so the writer must stay at the same address while the file is
  // open.
  GifFileType* gif = EGifOpen(this, deliver, &error);
  if (gif == nullptr) {
    const char* reason = GifErrorString(error);
    return fail(reason != nullptr ? reason : "giflib failed");
  }
  // Stored before anything is written, so that failGif can read the error code and the destructor
  // can close the file if a later step fails.
  gif_ = gif;
  global_.assign(picture.palette, picture.palette + picture.colours);
  // Version 89a, for the frame delays and the loop.
  EGifSetGifVersion(gif, true);
  ColorMapObject* map = colourMap(global_);
  const int put = EGifPutScreenDesc(gif, picture.width, picture.height, 8, 0, map);
  // giflib made its own copy, so this map is freed whether or not the call succeeded.
  GifFreeMapObject(map);
  if (put == GIF_ERROR) return failGif();
  // The application extension that makes viewers loop: NETSCAPE2.0, sub-block 1, count 0 (forever).
  static const uint8_t kLoopName[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
  static const uint8_t kLoopForever[] = {1, 0, 0};
  if (EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
      EGifPutExtensionBlock(gif, sizeof kLoopName, kLoopName) == GIF_ERROR ||
      EGifPutExtensionBlock(gif, sizeof kLoopForever, kLoopForever) == GIF_ERROR ||
      EGifPutExtensionTrailer(gif) == GIF_ERROR)
    return failGif();
  // With no shown pixels, writePending stores the first picture whole.
  shown_ = Copy{};
  pending_.width = picture.width;
  pending_.height = picture.height;
  pending_.pixels.assign(picture.pixels, picture.pixels + size_t(picture.width) * size_t(picture.height));
  pending_.palette = global_;
  // The first picture starts at 0, whatever time add was given.
  pendingStart_ = 0;
  shownSearch_ = Rect{0, 0, picture.width, picture.height};
  row_.resize(size_t(picture.width));
  return true;
}

bool AnimationWriter::add(const Picture& picture, int64_t time, const Rect* area) {
  if (failed_) return false;
  if (finished_) return fail("the animation has already ended");
  if (!validPicture(picture)) return fail("the picture has no pixels or no palette");
  if (gif_ == nullptr) return start(picture);
  if (picture.width != pending_.width || picture.height != pending_.height)
    return fail("the picture changed its size from " + std::to_string(pending_.width) + "x" +
                std::to_string(pending_.height) + " to " + std::to_string(picture.width) + "x" +
                std::to_string(picture.height));
  const Rect full{0, 0, picture.width, picture.height};
  // `area` must cover every pixel changed since the picture added before: a change outside it goes
  // unnoticed. Null searches the whole picture.
  const Rect search = area != nullptr ? intersect(*area, full) : full;
  const bool samePixels =
      search.width <= 0 || search.height <= 0 ||
      differingBox(picture.pixels, pending_.pixels.data(), picture.width, search).width == 0;
  if (samePixels && samePalette(picture, pending_.palette)) return true;  // the frame shows longer

  const int64_t at = centiseconds(time);
  // A held picture that has not lasted kShortestDelay is replaced unwritten, and the new one takes
  // over its start time.
  if (at - pendingStart_ >= kShortestDelay) {
    if (!writePending(at - pendingStart_)) return false;
    pendingStart_ = at;
    // Set after writePending, which still needs the old search area. shown_ is now the picture
    // just written, so only this change can differ from it.
    shownSearch_ = search;
  } else {
    // shown_ is older than the picture being dropped, so the search must cover the changes of
    // both.
    shownSearch_ = unite(shownSearch_, search);
  }
  pending_.pixels.assign(picture.pixels, picture.pixels + pending_.pixels.size());
  pending_.palette.assign(picture.palette, picture.palette + picture.colours);
  return true;
}

bool AnimationWriter::writePending(int64_t delay) {
  const Rect full{0, 0, pending_.width, pending_.height};
  // A new palette changes every pixel on the screen, so the whole picture is stored again.
  Rect rect = shown_.pixels.empty() || !samePalette(pending_.palette, shown_.palette)
                  ? full
                  : differingBox(pending_.pixels.data(), shown_.pixels.data(), pending_.width, shownSearch_);
  // Nothing differs from what is shown: one unchanged pixel carries the delay.
  if (rect.width <= 0) rect = Rect{0, 0, 1, 1};
  // Compared with the file's global colours, not the last frame's: a return to the first palette
  // needs no local table.
  const bool local = !samePalette(pending_.palette, global_);
  do {
    // A delay of 100000 is split into frames of 65535 and 34465.
    const int part = int(std::min<int64_t>(delay, kLongestDelay));
    if (!writeFrame(rect, part, local)) return false;
    delay -= part;
    // The picture is already on the screen, so a further part only redraws its top left pixel.
    rect = Rect{0, 0, 1, 1};
  } while (delay > 0);
  shown_ = pending_;
  return true;
}

bool AnimationWriter::writeFrame(const Rect& rect, int delay, bool localColours) {
  GifFileType* gif = file(gif_);
  GraphicsControlBlock control{};
  // Leaves the frame on the screen, which is why the next one can store just the rectangle that
  // changed.
  control.DisposalMode = DISPOSE_DO_NOT;
  control.UserInputFlag = false;
  control.DelayTime = delay;
  control.TransparentColor = NO_TRANSPARENT_COLOR;
  GifByteType extension[4];
  const size_t length = EGifGCBToExtension(&control, extension);
  if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(length), extension) == GIF_ERROR) return failGif();
  ColorMapObject* map = localColours ? colourMap(pending_.palette) : nullptr;
  // giflib keeps a copy of the last frame's local colours and, given none for this frame, drops
  // the copy without freeing it: it is freed here first.
  if (map == nullptr && gif->Image.ColorMap != nullptr) {
    GifFreeMapObject(gif->Image.ColorMap);
    gif->Image.ColorMap = nullptr;
  }
  const int put = EGifPutImageDesc(gif, rect.x, rect.y, rect.width, rect.height, false, map);
  if (map != nullptr) GifFreeMapObject(map);
  if (put == GIF_ERROR) return failGif();
  for (int y = rect.y; y < rect.y + rect.height; ++y) {
    const uint8_t* from = pending_.pixels.data() + size_t(y) * size_t(pending_.width) + size_t(rect.x);
    // EGifPutLine takes a writable row and may mask its pixels in place, so it gets a copy and
    // pending_ stays intact for later comparisons.
    std::copy(from, from + rect.width, row_.begin());
    if (EGifPutLine(gif, row_.data(), rect.width) == GIF_ERROR) return failGif();
  }
  ++frames_;
  return true;
}

bool AnimationWriter::finish(int64_t time) {
  if (failed_) return false;
  if (finished_) return true;
  if (gif_ == nullptr) return fail("no picture was shown");
  // The last picture lasts at least kShortestDelay, even when `time` is not past its start.
  const int64_t delay = std::max<int64_t>(centiseconds(time) - pendingStart_, kShortestDelay);
  const bool written = writePending(delay);
  int error = 0;
  const int closed = EGifCloseFile(file(gif_), &error);
  // Cleared so that the destructor does not close the file a second time.
  gif_ = nullptr;
  finished_ = true;
  if (!written) return false;
  if (closed == GIF_ERROR) {
    // The handle is gone by now, so the code comes from `error` and failGif cannot be used.
    const char* reason = GifErrorString(error);
    return fail(error == E_GIF_ERR_WRITE_FAILED ? "cannot write the file"
                                                : std::string(reason != nullptr ? reason : "giflib failed"));
  }
  return true;
}

}  // namespace machine::host::gif
