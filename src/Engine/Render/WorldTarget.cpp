/*
 * Gives the world a framebuffer with colour and depth, started either by clearing it or by copying
 * another target, with storage made anew only when the size changes.
 */
#include "Engine/Render/WorldTarget.h"

#include <utility>

namespace YmoGames::inline Engine {

void WorldTarget::Begin(PixelSize size, Color background)
{
    Bind(size);
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void WorldTarget::BeginAsCopyOf(const WorldTarget& other)
{
    Bind(other._size);
    // Bind points reading and drawing at this target; only reading moves to the other one for the
    // copy, and goes back after it.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, other._framebuffer);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
}

void WorldTarget::Bind(PixelSize size)
{
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, size.x, size.y);
    glEnable(GL_DEPTH_TEST);
    // Clearing depth obeys this mask, so it must be on before Begin clears.
    glDepthMask(GL_TRUE);
    if (std::exchange(_size, size) == size)
        return;

    Gl::AllocateTexture(_color, size.x, size.y);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color, 0);

    // A format with no bits to spare can be copied as plain memory.
    glBindRenderbuffer(GL_RENDERBUFFER, _depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT32F, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
}

}
