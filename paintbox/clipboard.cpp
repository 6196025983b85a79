#include "paintbox/clipboard.h"

namespace paintbox {

uikit::Picture clipboard;

}  // namespace paintbox
