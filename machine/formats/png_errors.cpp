// SPDX-License-Identifier: MIT
#include "machine/formats/png_errors.h"

#include <csetjmp>

namespace machine::host::png::detail {

// An error handler must not return to libpng, so the message is copied into the sink before the
// jump leaves libpng's code.
void onError(png_structp png, png_const_charp message) {
  auto* sink = static_cast<ErrorSink*>(png_get_error_ptr(png));
  if (sink != nullptr) sink->message = message != nullptr ? message : "libpng error";
  png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

}  // namespace machine::host::png::detail
