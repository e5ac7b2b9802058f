/*
 * Draws the world's texture with a single triangle, whose three corners the shader has to place
 * itself, as no vertex attributes are supplied.
 */
#include "Engine/Render/SmoothingPass.h"

namespace YmoGames::inline Engine {

void SmoothingPass::Draw(GLuint world, Vec2 size, FrameStats& stats)
{
    const Gl::Program& program = Compile();
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    program.Use();
    glUniform2f(program["size"], size.x, size.y);
    glBindTexture(GL_TEXTURE_2D, world);
    glBindVertexArray(_noAttributes);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    stats.CountDraw(1);
}

}
