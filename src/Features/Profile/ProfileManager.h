#pragma once

#include "BaseGame/Database/FeatureManager.h"
#include "Features/Profile/NamePattern.h"
#include "Features/Profile/ProfileCfModel.h"
#include "Features/Profile/ProfileDbModel.h"

namespace YmoGames::Mivora::inline Profile {

// Owns the player's name and avatar.
class ProfileManager final : public FeatureManager<ProfileManager, ProfileDbModel> {
public:
    // In characters. A typed name must be shorter; a saved one may be as long.
    static constexpr size_t NameLimit = 16;

    explicit ProfileManager(Object& object);

    const ProfileCfModel configModel;

    void ResetData() override;

    // An empty name is allowed, because that is how typing a new one begins.
    bool MayBeTyped(const std::string& name) const;
    std::string MakeFreshName() const;

    void ChangeUserName(std::string name);
    void ChangeAvatar(int32_t index);
    void SaveUpdatedTime() { Store(dataModel.updatedTime, Now()); }

    REGISTRY(UpdateProfile)

private:
    void Repair() override;

    const NamePattern _namePattern;
};

}
