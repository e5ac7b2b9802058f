#include "Engine/Render/WorldTarget.h"

namespace YmoGames::inline Engine {

void WorldTarget::Begin(const WorldView& view)
{
    const PixelSize size = view.size;
    const Color background = view.camera.background;
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    if (size != _size)
        Resize(size);

    glViewport(0, 0, size.x, size.y);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    // Flat things have soft edges already, so on screen they leave the brightness beneath them alone.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, view.isTransparent ? GL_ONE : GL_ZERO,
                        view.isTransparent ? GL_ONE_MINUS_SRC_ALPHA : GL_ONE);
    glClearColor(background.r, background.g, background.b, view.isTransparent ? background.a : background.g);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void WorldTarget::Resize(PixelSize size)
{
    _size = size;
    Gl::AllocateTexture(_color, size.x, size.y);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color, 0);

    glBindRenderbuffer(GL_RENDERBUFFER, _depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
}

}
