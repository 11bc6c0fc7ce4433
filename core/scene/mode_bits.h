// The interaction modes of the scene manager.
#pragma once

/// By bit number. Drawing reads the first two; the rest belong to the viewport.
enum ModeBit {
    ModeShaded = 0,
    ModeEdit = 1,
    ModeRotate = 3,
    ModePan = 4,
    ModeOrbit = 5,
    ModeSize = 6,
    ModeGrab = 7,
    ModeBorder = 8,
};

/// The modes of a transform, of which one at most is on.
constexpr bool IsTransformMode(ModeBit bit) {
    return bit == ModeGrab || bit == ModeRotate || bit == ModeSize;
}
