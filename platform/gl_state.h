// Scope guards and set-ups for the OpenGL state that more than one layer touches.
#pragma once

#include <GL/gl.h>

/// Enables a capability for the length of a scope and leaves it disabled.
class ScopedEnable {
public:
    explicit ScopedEnable(GLenum capability) : Capability(capability) { glEnable(Capability); }
    ~ScopedEnable() { glDisable(Capability); }
    ScopedEnable(const ScopedEnable&) = delete;
    ScopedEnable& operator=(const ScopedEnable&) = delete;

private:
    GLenum Capability;
};

/// One glBegin to glEnd batch.
class ScopedPrimitive {
public:
    explicit ScopedPrimitive(GLenum mode) { glBegin(mode); }
    ~ScopedPrimitive() { glEnd(); }
    ScopedPrimitive(const ScopedPrimitive&) = delete;
    ScopedPrimitive& operator=(const ScopedPrimitive&) = delete;
};

/// Puts back the matrices, and the attributes that flat and textured drawing touch, at the end of a scope.
class ScopedState {
public:
    ScopedState();
    ~ScopedState();
    ScopedState(const ScopedState&) = delete;
    ScopedState& operator=(const ScopedState&) = delete;
};

/// Prepares flat drawing in pixels, origin at the top left of a viewport of this size: no lighting, no depth
/// test, and the identity as the current model-view matrix.
void LoadPixelProjection(int width, int height);
