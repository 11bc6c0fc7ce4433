// Turns the text source of the font, which docs/font-format.md describes, into glyphs.
#pragma once

#include <istream>

#include "toolkit/font_file.h"

/// Returns 0, or the number of the first line that is wrong.
int CompileFont(std::istream& source, PTK_Glyphs& glyphs);
