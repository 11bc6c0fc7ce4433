// The icons that are compiled into the program, for PTK_Window::GlyphicXPM. Their sources are in
// assets/icons/.
#pragma once

#include <array>

#include "toolkit/xpm.h"

/// 46 × 46, in page order: primitives, materials, object tools, construction, render.
extern const std::array<Xpm, 5> PageIcons;
extern const Xpm BannerIcon;     ///< 258 × 12: the name and version of the program.
extern const Xpm EmblemIcon;     ///< 16 × 16.
extern const Xpm TranslateIcon;  ///< 18 × 18: a cross of arrows.
extern const Xpm ZoomIcon;       ///< 18 × 18: a plus above a minus.
extern const Xpm BarIcon;        ///< 18 × 18: a white bar with a shadow.
