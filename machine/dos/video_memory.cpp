#include "machine/graphics/video.h"

namespace bgi {
namespace {

// Constant-initialised and never destroyed, so the video memory is usable from static constructors
// and destructors in any order.
union Holder {
  VideoMemory memory;
  constexpr Holder() : memory() {}
  ~Holder() {}
};

constinit Holder holder;

}  // namespace

VideoMemory& videoMemory() {
  return holder.memory;
}

}  // namespace bgi
