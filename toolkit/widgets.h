// The whole toolkit, for the panes.
#pragma once

#include "toolkit/button.h"
#include "toolkit/icons.h"
#include "toolkit/label.h"
#include "toolkit/list.h"
#include "toolkit/menu.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/slider.h"
#include "toolkit/text_area.h"
#include "toolkit/text_input.h"
#include "toolkit/window.h"
