#include "core/scene/object_manager.h"
