/*
 * Uploads pixels as an OpenGL texture and draws part of it as a blended quad. The object owns the
 * texture name, and 0 marks one that is empty or moved from, which draws and deletes nothing.
 */
#include "toolkit/texture.h"

#include <algorithm>
#include <bit>

#include "platform/gl_state.h"

ptku_Texture::ptku_Texture(const void* pixels, GLenum format, int width, int height, PTK_Filter filter) {
    // The pushed state brings back the caller's texture binding and unpacking settings after the
    // upload.
    glPushAttrib(GL_TEXTURE_BIT);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    // Rows are packed without padding; the default alignment of 4 would misread an alpha image 2
    // pixels wide.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glGenTextures(1, &TextureName);
    glBindTexture(GL_TEXTURE_2D, TextureName);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexImage2D(GL_TEXTURE_2D, 0, format, width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
    glPopClientAttrib();
    glPopAttrib();
}

ptku_Texture::~ptku_Texture() {
    if (TextureName) glDeleteTextures(1, &TextureName);
}

// 12 gives 16, 16 stays 16, and 0 or less gives 1.
int ptku_Texture::Side(int pixels) { return std::bit_ceil(unsigned(std::max(pixels, 1))); }

void ptku_Texture::Draw(Rect box, float s, float t) const {
    if (!TextureName || box.W <= 0 || box.H <= 0) return;

    const ScopedEnable texturing(GL_TEXTURE_2D), blending(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, TextureName);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    const ScopedPrimitive quad(GL_QUADS);
    // The pixels start with the bottom row while y runs downwards, so t = 0 goes with Bottom().
    glTexCoord2f(s, 0);
    glVertex2i(box.Right(), box.Bottom());
    glTexCoord2f(s, t);
    glVertex2i(box.Right(), box.Y);
    glTexCoord2f(0, t);
    glVertex2i(box.X, box.Y);
    glTexCoord2f(0, 0);
    glVertex2i(box.X, box.Bottom());
}
