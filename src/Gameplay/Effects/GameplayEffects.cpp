/*
 * Creates the effects from templates and settles their removal at the same time. One-shot effects
 * get a fixed life through Expire, while the freeze effects go into an EffectScope that the caller
 * holds and ends. The booster flourish is a set of overlapping tweens whose delays and durations
 * have to fit within the life of its root object.
 */
#include "Gameplay/Effects/GameplayEffects.h"

#include "BaseGame/Localization/LocalizationManager.h"
#include "Engine/Runtime.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Widget.h"
#include "GameUI/GameUIGameplayCtrl.h"
#include "Gameplay/Element/MapPosCtrl.h"

namespace YmoGames::Mivora::inline Gameplay {

namespace {

constexpr float FrostFadeTime = 0.25f;

// A flight of 0.12 seconds drops sparks at 0, 0.05 and 0.1.
constexpr float TrailInterval = 0.05f;
constexpr float TrailHeight = 0.9f;
constexpr float SparkLife = 0.8f;
constexpr float LandingLife = 1.2f;
constexpr float ColumnLife = 1.4f;
constexpr float FireworksLife = 4;

// The flourish pops up, holds for a moment and flies off; the routine that shows it applies the extra as it lands.
constexpr float PopTime = 0.18f;
constexpr float PopSettleTime = 0.1f;
constexpr float PopScale = 1.15f;
// Has to exceed PopTime + PopSettleTime, 0.28 seconds, or the shrinking would overlap the pop on
// the same scale.
constexpr float FlightDelay = 0.35f;
constexpr float FlightTime = 0.35f;
constexpr float FlightScale = 0.3f;
// The flight lands after 0.35 + 0.35 = 0.7 seconds, which leaves 0.9 for the sparkle at the
// counter.
constexpr float FlourishLife = 1.6f;

struct FlourishLook {
    std::string_view picture;
    TextKey caption;
    // Receives the amount: "+{}s" with 15 shows "+15s".
    std::string_view amountFormat;
};

// Indexed by the value of BoosterFlourish, so the rows must keep the order of that enum.
constexpr FlourishLook Looks[] = {
    {"clock", TextKey::GP_WinStreak_Title, "+{}s"},
    // The picture says x2 already.
    {"pre-ticket", TextKey::GP_BoosterPreName_X2Ticket, ""},
    {"pre-time", TextKey::GP_BoosterPreName_Time, "+{}s"},
    {"booster-jump", TextKey::GP_BoosterPreName_Jump, "x{}"},
};

Runtime& RuntimeOf(const Object& object)
{
    return object.GetScene().GetRuntime();
}

Object& Instantiate(std::string_view effect, Object& parent)
{
    return RuntimeOf(parent).factory.Instantiate(effect, parent);
}

// Destroys the effect once it has played.
void Expire(Object& effect, float seconds)
{
    // A tween that changes nothing serves as the timer.
    RuntimeOf(effect).tweens.Start(effect, seconds, [](float) {}).OnComplete([&effect] { effect.Destroy(); });
}

void Burst(std::string_view effect, Object& parent, Vec3 position, float life)
{
    Object& burst = Instantiate(effect, parent);
    burst.SetWorldPosition(position);
    Expire(burst, life);
}

// The world or the person may be destroyed while the routine waits, so it holds handles and tests
// both before each spark.
Routine IEDropTrail(Handle<Object> world, Handle<Object> person, float duration)
{
    for (float time = 0; time < duration && world && person; time += TrailInterval) {
        // The sparks are children of the world, not of the person, and so stay where they were
        // dropped.
        Burst("EffectsJumpSpark", *world, person->WorldPosition() + Vec3(0, TrailHeight, 0), SparkLife);
        co_await WaitSeconds(TrailInterval);
    }
}

// Where the extra takes effect on the level's screen; none where it acts on the board.
Object* FlourishTarget(BoosterFlourish flourish)
{
    GameUIGameplayCtrl& display = *GameUIGameplayCtrl::Instance();
    switch (flourish) {
    case BoosterFlourish::WinStreak:
    case BoosterFlourish::Time: return &display.txtTimeLeft.GetObject();
    case BoosterFlourish::X2Ticket: return &display.txtCurTicket.GetObject();
    case BoosterFlourish::Jump: return nullptr;
    }
    return nullptr;
}

}

EffectScope& EffectScope::operator=(EffectScope&& other) noexcept
{
    // The effects held so far are taken away first; once their handles are overwritten, this scope
    // could no longer remove them.
    End(0);
    _effects = std::move(other._effects);
    return *this;
}

EffectScope::~EffectScope()
{
    // After End the list is empty, and nothing is left to do here.
    for (const Handle<Object>& effect : _effects) {
        if (Object* object = effect.Get())
            RuntimeOf(*object).calls.Post(*object, 0, [object] { object->Destroy(); });
    }
}

void EffectScope::End(float fadeTime)
{
    for (const Handle<Object>& effect : _effects) {
        Object* object = effect.Get();
        // The effect may have been destroyed already, for example together with its parent.
        if (!object)
            continue;
        // An effect without a Widget cannot fade and stays as it is until it expires.
        if (Widget* widget = object->Get<Widget>())
            FadeTo(*widget, 0, fadeTime);
        Expire(*object, fadeTime);
    }
    // Forgetting the handles keeps the destructor from cutting the fade short.
    _effects.clear();
}

namespace GameplayEffects {

// The caller has to keep the returned scope, since dropping it removes both effects. The snow
// belongs to the world and the frost to the level's screen, so they have different parents but end
// together.
EffectScope ShowFreeze(Object& world)
{
    EffectScope scope;
    scope.Add(Instantiate("EffectsFrost", world));
    Object& frost = Instantiate("EffectsFrostScreen", GameUIGameplayCtrl::Instance()->objTab.GetObject());
    Widget& screen = *frost.Get<Widget>();
    // Starts invisible, so that the fade to 1 begins from nothing.
    screen.alpha = 0;
    FadeTo(screen, 1, FrostFadeTime);
    scope.Add(frost);
    return scope;
}

void ShowJumpTrail(Object& world, Object& person, float duration)
{
    RuntimeOf(world).routines.Start(person, IEDropTrail(world, person, duration));
}

void ShowJumpLanding(Object& world, Vec3 position)
{
    Burst("EffectsJumpLanding", world, position, LandingLife);
}

void ShowAreaColumn(Object& world, const std::vector<MapPosCtrl*>& newCells)
{
    for (const MapPosCtrl* cell : newCells)
        Burst("EffectsAreaCell", world, cell->GetObject().WorldPosition(), ColumnLife);
}

void ShowFireworks(Object& stage, bool mirrored)
{
    Object& volley = Instantiate("EffectsWinFireworks", stage);
    if (mirrored)
        volley.scale.x = -1;
    Expire(volley, FireworksLife);
}

// The extra's picture pops up in the middle of the screen with its amount and name, then flies to the counter that it
// changes, which sparkles as it lands. Jump acts on the board, so its picture stays and fades there.
void ShowBoosterFlourish(BoosterFlourish flourish, int32_t amount)
{
    GameUIGameplayCtrl& display = *GameUIGameplayCtrl::Instance();
    const FlourishLook& look = Looks[static_cast<size_t>(flourish)];
    Object& root = Instantiate("EffectsBoosterPreFlourish", display.objTab.GetObject());
    // Everything below hangs under the root, so this one timer removes it all, on either path.
    Expire(root, FlourishLife);

    Object& splash = *root.Find("splash");
    splash.Find("icon")->Get<Image>()->SetPicture(look.picture);
    splash.Find("amount")->Get<Text>()->SetText(fmt::format(fmt::runtime(look.amountFormat), amount));
    Widget& caption = *root.Find("caption")->Get<Widget>();
    caption.GetObject().Get<Text>()->SetText(LocalizationManager::Instance()->GetTextByLanguage(look.caption));

    // The picture grows from nothing to 1.15 in 0.18 seconds and settles at 1 by 0.28.
    splash.scale = Vec3(0);
    ScaleTo(splash, PopScale, PopTime).OnComplete([&splash] { ScaleTo(splash, 1, PopSettleTime); });
    FadeTo(caption, 0, FlightTime).SetDelay(FlightDelay);
    Object* target = FlourishTarget(flourish);
    // Without a counter to fly to, the picture shrinks away in place during the time the flight
    // would take.
    if (!target) {
        ScaleTo(splash, 0, FlightTime).SetDelay(FlightDelay);
        return;
    }
    const Vec3 goal = target->WorldPosition();
    ScaleTo(splash, FlightScale, FlightTime).SetDelay(FlightDelay);
    // The goal is captured by value, so the landing does not depend on the counter still being
    // there. The two references hold because the root outlives the flight.
    MoveTo(splash, goal, FlightTime).SetDelay(FlightDelay).OnComplete([&root, &splash, goal] {
        splash.SetActive(false);
        Object& landing = *root.Find("landing");
        // Placed before it is switched on, so that the sparkle starts at the counter.
        landing.SetWorldPosition(goal);
        landing.SetActive(true);
    });
}

}

}
