/*
 * Creates, checks and repairs the player's name and avatar. MayBeTyped only judges a name, while
 * ChangeUserName and ChangeAvatar store what they are given, so the caller has to check first.
 */
#include "Features/Profile/ProfileManager.h"

#include "BaseGame/Database/ConfigAsset.h"
#include "BaseGame/GameManager.h"
#include "Engine/Runtime.h"

namespace YmoGames::Mivora::inline Profile {

// GameManager must exist by now, because its configuration supplies the name pattern compiled
// here.
ProfileManager::ProfileManager(Object& object)
    : FeatureManager(object)
    , configModel(LoadConfig<ProfileCfModel>(GetRuntime().assets, "profile"))
    , _namePattern(GameManager::Instance()->configModel.regexUsername)
{
}

void ProfileManager::ResetData()
{
    dataModel.deviceId = Services().device.UniqueIdentifier();
    dataModel.username = MakeFreshName();
    dataModel.avatar = GetRuntime().random.Range(0, static_cast<int>(configModel.listAvatar.size()));
    dataModel.createdTime = dataModel.updatedTime = Now();
    Push();
}

bool ProfileManager::MayBeTyped(const std::string& name) const
{
    // Length is counted in decoded characters, not bytes: fifteen two-byte letters take 30 bytes
    // and still pass the length test.
    return name.empty() || (DecodeUtf8(name).size() < NameLimit && _namePattern.IsFoundIn(name));
}

std::string ProfileManager::MakeFreshName() const
{
    return fmt::format("Player{}", GetRuntime().random.Range(500'000, 1'000'000));
}

void ProfileManager::ChangeUserName(std::string name)
{
    dataModel.username = std::move(name);
    Commit(_callbackUpdateProfile);
}

void ProfileManager::ChangeAvatar(int32_t index)
{
    dataModel.avatar = index;
    Commit(_callbackUpdateProfile);
}

void ProfileManager::Repair()
{
    std::string& name = dataModel.username;
    // A name equal to the device's identifier is replaced like an empty one.
    if (name.empty() || name == dataModel.deviceId || DecodeUtf8(name).size() > NameLimit)
        name = MakeFreshName();
    // With 8 avatars, a saved 12 becomes 7 and -1 becomes 0, so lookups stay in range. The list
    // must not be empty, since clamp needs its lower bound not to exceed the upper.
    dataModel.avatar = std::clamp(dataModel.avatar, 0, static_cast<int32_t>(configModel.listAvatar.size()) - 1);
    RepairTimes(dataModel.createdTime, dataModel.updatedTime);
}

}
