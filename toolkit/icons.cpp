/*
 * Defines the icons from the included XPM data, so that users of the header need not include that
 * data themselves.
 */
#include "toolkit/icons.h"

#include "assets/icons/banner.xpm"
#include "assets/icons/bar.xpm"
#include "assets/icons/emblem.xpm"
#include "assets/icons/page_construction.xpm"
#include "assets/icons/page_materials.xpm"
#include "assets/icons/page_object.xpm"
#include "assets/icons/page_primitives.xpm"
#include "assets/icons/page_render.xpm"
#include "assets/icons/translate.xpm"
#include "assets/icons/zoom.xpm"

const std::array<Xpm, 5> PageIcons = {PagePrimitivesXpm, PageMaterialsXpm, PageObjectXpm, PageConstructionXpm,
                                      PageRenderXpm};
// The extern declarations in the header give these constants external linkage, which const alone
// would not.
const Xpm BannerIcon = BannerXpm;
const Xpm EmblemIcon = EmblemXpm;
const Xpm TranslateIcon = TranslateXpm;
const Xpm ZoomIcon = ZoomXpm;
const Xpm BarIcon = BarXpm;
