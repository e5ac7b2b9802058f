// Pictures and glyphs from the atlas, with premultiplied alpha.

#ifdef VERTEX

layout(location = 0) in vec4 clipPosition;
layout(location = 1) in vec2 texturePoint;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 treatment;

out vec2 vTexturePoint;
out vec4 vColor;
flat out vec3 vTreatment;

void main()
{
    gl_Position = clipPosition;
    vTexturePoint = texturePoint;
    vColor = color;
    vTreatment = treatment;
}

#else

uniform sampler2D atlas;

in vec2 vTexturePoint;
in vec4 vColor;
flat in vec3 vTreatment;

out vec4 fragment;

void main()
{
    float sharpness = vTreatment.x;
    float threshold = vTreatment.y;
    float greyness = vTreatment.z;

    vec4 texel = texture(atlas, vTexturePoint);
    float coverage = clamp((texel.a - threshold) * sharpness + 0.5, 0.0, 1.0);
    vec4 color = (sharpness > 0.0 ? vec4(coverage) : texel) * vColor;

    vec3 grey = dot(color.rgb, vec3(0.3, 0.55, 0.15)) * vec3(0.97, 0.95, 1.0);
    fragment = vec4(mix(color.rgb, grey, greyness), color.a);
}

#endif
