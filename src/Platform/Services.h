/*
 * Bundles references to the services so that a game can be handed them all at once. It owns none
 * of them, so their owner must outlive it. LocalServices fills it by position, so the order of the
 * fields matters.
 */
#pragma once

#include "Platform/Ads/AdNetwork.h"
#include "Platform/Analytics/Analytics.h"
#include "Platform/Analytics/Attribution.h"
#include "Platform/Analytics/Messaging.h"
#include "Platform/Clock/WallClock.h"
#include "Platform/Cloud/Accounts.h"
#include "Platform/Cloud/CloudSave.h"
#include "Platform/Device/Device.h"
#include "Platform/Device/Review.h"
#include "Platform/Device/Settings.h"
#include "Platform/Files/FileStore.h"
#include "Platform/Remote/RemoteConfig.h"

namespace YmoGames::Platform {

// All that a game can reach outside itself.
struct Services {
    const WallClock& clock;
    FileStore& files;
    std::filesystem::path dataFolder;
    const Settings& settings;
    Device& device;
    Accounts& accounts;
    CloudSave& cloudSave;
    RemoteConfig& remoteConfig;
    Analytics& analytics;
    Attribution& attribution;
    Messaging& messaging;
    // Both networks have the same type, so swapping these two fields would still compile.
    AdNetwork& adMediation;
    AdNetwork& mobileAds;
    Review& review;
};

}
