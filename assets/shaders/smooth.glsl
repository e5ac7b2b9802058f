// A pixel that differs both from the one above it and from one beside it is the corner of a stair in an edge, and is
// blended with the one above. That is the fewest fetches that reach edges of every slope, and fetches are what a software
// renderer pays for; for the same reason the world keeps its brightness in alpha.

#ifdef VERTEX

// One triangle that covers the screen.
void main()
{
    gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0);
}

#else

const float LeastContrast = 0.06;

uniform sampler2D world;
uniform vec2 size;

out vec4 fragment;

void main()
{
    ivec2 pixel = ivec2(clamp(gl_FragCoord.xy, vec2(1.0, 0.0), size - 1.5));
    vec4 own = texelFetch(world, pixel, 0);
    vec4 above = texelFetchOffset(world, pixel, 0, ivec2(0, 1));
    float left = texelFetchOffset(world, pixel, 0, ivec2(-1, 0)).a;
    float right = texelFetchOffset(world, pixel, 0, ivec2(1, 0)).a;

    float sideways = max(abs(left - own.a), abs(right - own.a));
    float stair = min(sideways / max(abs(above.a - own.a), LeastContrast), 1.0);
    fragment = vec4(mix(own.rgb, above.rgb, 0.5 * stair), 1.0);
}

#endif
