// The OpenGL textures of glyphs and images.
#pragma once

#include <GL/gl.h>

#include <utility>

#include "toolkit/rect.h"

enum PTK_Filter { FilterNearest = GL_NEAREST, FilterLinear = GL_LINEAR };

/// Owns one texture name, or none.
class ptku_Texture {
public:
    ptku_Texture() = default;
    /// `pixels` are bytes in `format`, bottom row first; the sides are powers of two.
    ptku_Texture(const void* pixels, GLenum format, int width, int height, PTK_Filter filter);
    ~ptku_Texture();
    ptku_Texture(ptku_Texture&& other) noexcept : TextureName(std::exchange(other.TextureName, 0)) {}
    ptku_Texture& operator=(ptku_Texture&& other) noexcept {
        std::swap(TextureName, other.TextureName);
        return *this;
    }

    GLuint Name() const { return TextureName; }

    /// The shortest side that a texture can have to hold this many pixels.
    static int Side(int pixels);

    /// Blends the part of the texture from (0, 0) to (s, t) over `box`, tinted by the current colour.
    void Draw(Rect box, float s, float t) const;

private:
    GLuint TextureName = 0;
};
