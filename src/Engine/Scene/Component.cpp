/*
 * Reaches the runtime through the object's scene and starts routines owned by this component.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Runtime.h"

namespace YmoGames::inline Engine {

Runtime& Component::GetRuntime() const
{
    return _object.GetScene().GetRuntime();
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    return GetRuntime().routines.Start(*this, std::move(routine));
}

}
