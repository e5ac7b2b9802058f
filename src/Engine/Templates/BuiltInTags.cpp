/*
 * Registers which components each built-in tag, attribute or kind of child brings to an object;
 * the factory adds those of the tag first and the implied ones after them, in the order of
 * registration.
 */
#include "Engine/Templates/BuiltInTags.h"

#include "Engine/Render/BoxCollider.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Decal.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ModelMesh.h"
#include "Engine/Render/Outline.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Render/StaticBatch.h"
#include "Engine/Templates/ObjectFactory.h"
#include "Engine/Tween/Animator.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextField.h"
#include "Engine/UI/Toggle.h"

namespace YmoGames::inline Engine {

void AddBuiltInTags(ObjectFactory& factory)
{
    factory.AddTag<Widget>("Widget");
    // Components are added from left to right, so the Widget is already on the object when the
    // Image is created.
    factory.AddTag<Widget, Image>("Image");
    factory.AddTag<Widget, Text>("Text");
    factory.AddTag<Widget, Image, Button>("Button");
    factory.AddTag<Widget, Image, Slider>("Slider");
    factory.AddTag<Widget, ScrollView>("ScrollView");
    factory.AddTag<Widget, Image, TextField>("TextField");
    factory.AddTag<Widget, ParticleEmitter>("Sparks");
    factory.AddForAttribute<LayoutGroup>("layout");
    // Only the presence of the attribute counts: isOn="false" brings a Toggle as well.
    factory.AddForAttribute<Toggle>("isOn");

    // A tag without components still needs its entry, or the factory would reject it as unknown.
    factory.AddTag<>("Node");
    factory.AddTag<Camera>("Camera");
    factory.AddTag<Decal>("Decal");
    factory.AddTag<ParticleEmitter>("Particles");
    factory.AddTag<BoxCollider>("Collider");
    factory.AddForChildren<MeshRenderer>(ShapeTags());
    // These children also stop being objects of their own.
    factory.AddForChildren<Animator>({"Clip", "Transition"});
    factory.AddForAttribute<Outline>("highlight");
    factory.AddForAttribute<Material>("tint");
    factory.AddForAttribute<StaticBatch>("merge");
}

}
