/*
 * Sets a widget up in a window, which must exist first and lends its font.
 */
#include "toolkit/base.h"

#include "toolkit/window.h"

PTK_Base::PTK_Base(PTK_Window* window, Rect bounds, PTK_WidgetType type)
    : Type(type),
      X(bounds.X),
      Y(bounds.Y),
      W(bounds.W),
      H(bounds.H),
      MinW(bounds.W),
      MinH(bounds.H),
      Font(&window->Font),
      Window(window) {}
