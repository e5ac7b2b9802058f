// A pixel that differs from a neighbour both beside and above or below it stands on a stair of an edge. Leaning its one
// filtered sample towards those neighbours rounds the stair off. The world keeps its brightness in alpha, because
// single channels are what a software renderer fetches cheaply.

#ifdef VERTEX

// One triangle that covers the screen.
void main()
{
    gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0);
}

#else

const float LeastContrast = 0.06;
const float Lean = 0.23;

uniform sampler2D world;
// Width and height, and their reciprocals.
uniform vec4 size;

out vec4 fragment;

#define BRIGHTNESS(x, y) texelFetchOffset(world, pixel, 0, ivec2(x, y)).a

void main()
{
    ivec2 pixel = ivec2(clamp(gl_FragCoord.xy, vec2(1.0), size.xy - 2.0));

    float own = BRIGHTNESS(0, 0);
    vec2 ahead = abs(vec2(BRIGHTNESS(1, 0), BRIGHTNESS(0, 1)) - own);
    vec2 behind = abs(vec2(BRIGHTNESS(-1, 0), BRIGHTNESS(0, -1)) - own);
    vec2 contrast = max(ahead, behind);
    float stair = min(contrast.x, contrast.y) / max(max(contrast.x, contrast.y), LeastContrast);

    fragment = vec4(texture(world, (gl_FragCoord.xy + sign(ahead - behind) * stair * Lean) * size.zw).rgb, 1.0);
}

#endif
