#include "core/nurbs/primitives.h"
