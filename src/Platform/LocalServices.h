#pragma once

#include "Engine/Scene/Component.h"
#include "Platform/Ads/HouseAdNetwork.h"
#include "Platform/Analytics/EventJournal.h"
#include "Platform/Analytics/LocalMessaging.h"
#include "Platform/Cloud/LocalCloud.h"
#include "Platform/Device/DesktopDevice.h"
#include "Platform/Device/LocalReview.h"
#include "Platform/Files/Folders.h"
#include "Platform/Remote/LocalRemoteConfig.h"
#include "Platform/Services.h"

namespace YmoGames::Platform {

// The machine that a run takes place on.
struct Machine {
    const WallClock& clock;
    FileStore& files;
    Folders folders;
    const Outages& outages;
};

// The form of every service that works from a folder on this machine, with no account, key or network.
class LocalServices final : public Component {
public:
    LocalServices(Object& object, const Machine& machine, std::string_view appName);

    // House ads appear on this layer of the canvas.
    void SetAdLayer(Object& layer);

    const Services& All() const { return _all; }

private:
    Settings _settings;
    DesktopDevice _device;
    LocalLine _line;
    LocalCloud _cloud;
    LocalRemoteConfig _remoteConfig;
    EventJournal _journal;
    LocalMessaging _messaging;
    HouseAdNetwork _adMediation;
    HouseAdNetwork _mobileAds;
    LocalReview _review;
    Services _all;
};

}
