/*
 * Builds the local form of each service and gathers them in one Services bundle. The line is made
 * from the device and the outages, and the services that answer through it are made after it.
 */
#include "Platform/LocalServices.h"

#include "Engine/Runtime.h"

namespace YmoGames::Platform {

// Members are built in the order the header declares them, so _device and _line must stay above
// the services that take them. _cloud and _journal each fill two places in _all.
LocalServices::LocalServices(Object& object, const Machine& machine, std::string_view appName)
    : Component(object)
    , _settings(Settings::Load(machine.files, machine.folders.config))
    , _device(machine.files, machine.folders, appName)
    , _line(GetRuntime().calls, _device, machine.outages)
    , _cloud(_line, machine.files, machine.folders.services)
    , _remoteConfig(_line, machine.files, machine.folders.services)
    , _journal(_line, machine.files, machine.clock, machine.folders.services)
    , _messaging(_line, _device)
    , _adMediation(_line, GetRuntime(), "mediation")
    , _mobileAds(_line, GetRuntime(), "mobileAds")
    , _review(_line, _device)
    , _all{machine.clock, machine.files, machine.folders.data, _settings,    _device,    _cloud, _cloud, _remoteConfig,
           _journal,      _journal,      _messaging,           _adMediation, _mobileAds, _review}
{
}

void LocalServices::SetAdLayer(Object& layer)
{
    _adMediation.SetLayer(layer);
    _mobileAds.SetLayer(layer);
}

}
