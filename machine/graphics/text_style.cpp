// SPDX-License-Identifier: MIT
// Text settings and measures: settextstyle, settextjustify, gettextsettings, textwidth, textheight
// and the registration of the linked-in small font.
#include <cstring>

#include "machine/graphics/drawing_state.h"
#include "machine/graphics/font_default.h"
#include "machine/graphics/font_small.h"
#include "machine/graphics/text_settings.h"

namespace bgi::detail {

TextSettings& textSettings() {
  static TextSettings settings;
  return settings;
}

void resetTextState() {
  TextSettings& s = textSettings();
  const bool registered = s.smallFontRegistered;
  s = TextSettings{};
  s.smallFontRegistered = registered;
}

int textAlong(const char* text) {
  if (!text) return 0;
  const TextSettings& s = textSettings();
  if (s.font == SMALL_FONT) {
    int units = 0;
    for (const char* p = text; *p; ++p) units += smallGlyph(static_cast<unsigned char>(*p)).advance;
    return smallScale(s.charsize).pixels(units);
  }
  return static_cast<int>(std::strlen(text)) * kDefaultCell * s.charsize;
}

int textAcross() {
  const TextSettings& s = textSettings();
  if (s.font == SMALL_FONT) return smallScale(s.charsize).pixels(kSmallHeight);
  return kDefaultCell * s.charsize;
}

}  // namespace bgi::detail

namespace bgi {

using detail::textSettings;

int registerbgifont(const FontImage* font) {
  if (font != &small_font) return detail::state.error = grInvalidFont;
  textSettings().smallFontRegistered = true;
  return SMALL_FONT;
}

// A font that is neither built in nor registered leaves the whole style as it was and records the
// error for graphresult.
void settextstyle(int font, int direction, int charsize) {
  detail::TextSettings& s = textSettings();
  if (font < DEFAULT_FONT || font > GOTHIC_FONT) {
    detail::state.error = grInvalidFontNum;
    return;
  }
  if (font != DEFAULT_FONT && !(font == SMALL_FONT && s.smallFontRegistered)) {
    detail::state.error = grFontNotFound;
    return;
  }
  s.font = font;
  if (direction == HORIZ_DIR || direction == VERT_DIR) s.direction = direction;
  s.charsize = charsize < 1 ? 1 : (charsize > 10 ? 10 : charsize);
}

// Values outside the three justifications leave the justification as it was.
void settextjustify(int horiz, int vert) {
  if (horiz < LEFT_TEXT || horiz > RIGHT_TEXT || vert < BOTTOM_TEXT || vert > TOP_TEXT) {
    detail::state.error = grError;
    return;
  }
  textSettings().horiz = horiz;
  textSettings().vert = vert;
}

void gettextsettings(textsettingstype* info) {
  if (!info) return;
  const detail::TextSettings& s = textSettings();
  *info = {s.font, s.direction, s.charsize, s.horiz, s.vert};
}

int textwidth(const char* textstring) {
  return detail::textAlong(textstring);
}

int textheight(const char*) {
  return detail::textAcross();
}

}  // namespace bgi
