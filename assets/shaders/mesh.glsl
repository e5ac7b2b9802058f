// The toy look: a warm key light that wraps round the form, violet in the shade, a soft highlight and a rim. Models
// are small on screen, so light is worked out for vertices only. One of SOLID, HULL, BELOW_FILL and ABOVE_FILL is defined.

#if defined(BELOW_FILL) || defined(ABOVE_FILL)
#define REVEALS
#endif

#ifdef VERTEX

const vec3 ShadeColor = vec3(0.56, 0.47, 0.68);
const vec3 LightColor = vec3(1.08, 1.04, 0.98);
const vec3 ShineColor = vec3(1.0, 0.9, 0.82);
const vec4 GhostColor = vec4(0.62, 0.8, 1.0, 0.8);
const float OutlineWidth = 0.045;

uniform mat4 viewProjection;
uniform vec3 toLight;
uniform vec3 toViewer;
uniform vec3 halfway;
uniform bool keepsBrightnessInAlpha;

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 finish;
layout(location = 4) in mat3x4 rows;
layout(location = 7) in vec4 material;
layout(location = 8) in vec4 highlight;

out vec4 vColor;
#ifdef REVEALS
out float vAboveFill;
#endif

vec3 Lit(vec3 facing, float rim)
{
    float gloss = finish.x;
    float glow = max(finish.y, 0.3 * highlight.a);
    vec3 own = color.rgb + material.rgb * color.a + 0.05 * highlight.a;

    float shine = max(dot(facing, halfway), 0.0);
    shine *= shine;
    shine *= shine;
    shine *= shine;
    vec3 lit = own * mix(ShadeColor, LightColor, smoothstep(-0.35, 0.95, dot(facing, toLight)));
    return mix(lit + (0.42 * shine * shine + 0.3 * rim * rim) * gloss * ShineColor, own, glow);
}

void main()
{
    vec3 world = vec4(position, 1.0) * rows;
    vec3 facing = normalize(vec4(normal, 0.0) * rows);
    float rim = 1.0 - max(dot(facing, toViewer), 0.0);

#if defined(HULL)
    world += facing * OutlineWidth;
    vColor = highlight;
#elif defined(ABOVE_FILL)
    vColor = GhostColor * (0.3 + 0.45 * rim * rim);
#else
    vColor = vec4(Lit(facing, rim), 1.0);
#endif

#ifndef ABOVE_FILL
    if (keepsBrightnessInAlpha)
        vColor.a = dot(vColor.rgb, vec3(0.36, 0.5, 0.14));
#endif

#ifdef REVEALS
    float _FillRatio = material.w;
    vAboveFill = world.y - _FillRatio;
#endif
    gl_Position = viewProjection * vec4(world, 1.0);
}

#else

const vec4 SeamColor = vec4(1.0, 0.9, 0.5, 1.0);

in vec4 vColor;
#ifdef REVEALS
in float vAboveFill;
#endif

out vec4 fragment;

void main()
{
    fragment = vColor;
#if defined(BELOW_FILL)
    if (vAboveFill > 0.0)
        discard;
    fragment = mix(vColor, SeamColor, smoothstep(-0.06, 0.0, vAboveFill));
#elif defined(ABOVE_FILL)
    if (vAboveFill <= 0.0)
        discard;
    // Courses like a plan's, to say that what is still to come is already drawn up.
    fragment *= 0.7 + 0.3 * step(0.5, fract(vAboveFill * 6.0));
#endif
}

#endif
