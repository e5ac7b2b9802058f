#pragma once

#include "BaseGame/Database/Fields.h"
#include "Gameplay/Models/ObjectType.h"

namespace YmoGames::inline Engine {
class TemplateLibrary;
}

namespace YmoGames::inline Models {

// The number of steps in which a Build stage is built.
inline constexpr size_t BuildSteps = 4;

struct SkinItemRemoteModel;

// How a skin comes to be owned. Gold skins are paid in tickets, despite the name.
NAMED_ENUM(SkinUnlockType, Free, Build, Gold, WatchADs, Event);

// A skin as the shop and the rewards show it.
struct SkinItemCfModel {
    // Equal to its place in its kind's list: the saved flags are found by it.
    int32_t index = 0;
    std::string name;
    std::string des;
    // Pictures of its cell and of a reward of it.
    std::string frame;
    std::string icon;
    std::string iconRw;
    SkinUnlockType unlockType = SkinUnlockType::Free;
    // Tickets for a Gold skin.
    int32_t unlockValue = 0;
    // Tickets for each step of building a Build stage, in order.
    std::vector<int32_t> listBuildPrice;
    // Tagged as new until first equipped.
    bool isNewSkin = false;

    // Takes the remote values; a build keeps its number of steps, and the pictures stay.
    void FromJson(const SkinItemRemoteModel& json);
    SkinItemRemoteModel ToJson() const;

    static constexpr auto Fields()
    {
        using Self = SkinItemCfModel;
        return std::tuple{
            Field{"index", &Self::index},
            Field{"name", &Self::name},
            Field{"des", &Self::des},
            Field{"frame", &Self::frame},
            Field{"icon", &Self::icon},
            Field{"iconRw", &Self::iconRw},
            Field{"unlockType", &Self::unlockType},
            Field{"unlockValue", &Self::unlockValue},
            Field{"listBuildPrice", &Self::listBuildPrice},
            Field{"isNewSkin", &Self::isNewSkin},
        };
    }
};

// The templates that the board is dressed in: each names a file of assets/models.

struct CinemaGameplayModel {
    int32_t index = 0;
    std::string cinema;

    static constexpr auto Fields()
    {
        using Self = CinemaGameplayModel;
        return std::tuple(Field{"index", &Self::index}, Field{"cinema", &Self::cinema});
    }
};

struct ChairGameplayModel {
    int32_t index = 0;
    std::string box1Prefab;
    std::string seat1Prefab;
    std::string seat2Prefab;
    std::string seat3Prefab;
    std::string seat4Prefab;

    // By width first: a box one wide has a template of its own, a wider one is built from the seats of its width,
    // which carry a crate for it.
    const std::string& GetSeatObjectPrefab(int32_t size, ObjectType type) const
    {
        switch (size) {
        case 2: return seat2Prefab;
        case 3: return seat3Prefab;
        case 4: return seat4Prefab;
        default: return type == ObjectType::BlockBox ? box1Prefab : seat1Prefab;
        }
    }

    static constexpr auto Fields()
    {
        using Self = ChairGameplayModel;
        return std::tuple{
            Field{"index", &Self::index},
            Field{"box1Prefab", &Self::box1Prefab},
            Field{"seat1Prefab", &Self::seat1Prefab},
            Field{"seat2Prefab", &Self::seat2Prefab},
            Field{"seat3Prefab", &Self::seat3Prefab},
            Field{"seat4Prefab", &Self::seat4Prefab},
        };
    }
};

struct GroundGameplayModel {
    int32_t index = 0;
    std::string plane;
    std::string fence;
    std::string cashier;
    std::string mapPos;
    std::string way;
    // The outer corners of the board: far left, far right, near right, near left.
    std::string conner0;
    std::string conner1;
    std::string conner2;
    std::string conner3;
    std::string deco0;
    std::string deco1;
    std::string deco2;

    static constexpr auto Fields()
    {
        using Self = GroundGameplayModel;
        return std::tuple{
            Field{"index", &Self::index},     Field{"plane", &Self::plane},     Field{"fence", &Self::fence},
            Field{"cashier", &Self::cashier}, Field{"mapPos", &Self::mapPos},   Field{"way", &Self::way},
            Field{"conner0", &Self::conner0}, Field{"conner1", &Self::conner1}, Field{"conner2", &Self::conner2},
            Field{"conner3", &Self::conner3}, Field{"deco0", &Self::deco0},     Field{"deco1", &Self::deco1},
            Field{"deco2", &Self::deco2},
        };
    }
};

struct HumanGameplayModel {
    int32_t index = 0;
    std::string userPrefab;

    static constexpr auto Fields()
    {
        using Self = HumanGameplayModel;
        return std::tuple(Field{"index", &Self::index}, Field{"userPrefab", &Self::userPrefab});
    }
};

// A skin in the remote value skin_config, under short keys.
struct SkinItemRemoteModel {
    int32_t i = 0;
    std::string n;
    std::string d;
    int32_t t = 0;
    int32_t v = 0;
    std::vector<int32_t> b;
    bool s = false;

    static SkinItemRemoteModel FromModel(const SkinItemCfModel& model);
    SkinItemCfModel ToModel() const;

    static constexpr auto Fields()
    {
        using Self = SkinItemRemoteModel;
        return std::tuple{
            Field{"i", &Self::i}, Field{"n", &Self::n}, Field{"d", &Self::d}, Field{"t", &Self::t},
            Field{"v", &Self::v}, Field{"b", &Self::b}, Field{"s", &Self::s},
        };
    }
};

struct SkinCfModel;

// The value of skin_config: the four lists of skins, without their pictures and templates.
struct SkinRemoteModel {
    std::vector<SkinItemRemoteModel> s;
    std::vector<SkinItemRemoteModel> c;
    std::vector<SkinItemRemoteModel> g;
    std::vector<SkinItemRemoteModel> h;

    static SkinRemoteModel FromModel(const SkinCfModel& model);
    // A configuration of the four lists alone.
    SkinCfModel ToModel() const;

    static constexpr auto Fields()
    {
        using Self = SkinRemoteModel;
        return std::tuple(Field{"s", &Self::s}, Field{"c", &Self::c}, Field{"g", &Self::g}, Field{"h", &Self::h});
    }
};

// The skins of the four kinds: config/skins.json. In every list of a kind, the entry at place p is that of skin p.
struct SkinCfModel {
    std::vector<SkinItemCfModel> listSkinCinemaConfig;
    std::vector<SkinItemCfModel> listSkinChairConfig;
    std::vector<SkinItemCfModel> listSkinGroundConfig;
    std::vector<SkinItemCfModel> listSkinHumanConfig;
    // The template of each stage's build view on the map.
    std::vector<std::string> listSkinCinemaBuild;
    std::vector<CinemaGameplayModel> listSkinCinemaInGame;
    std::vector<ChairGameplayModel> listSkinChairInGame;
    std::vector<GroundGameplayModel> listSkinGroundInGame;
    std::vector<HumanGameplayModel> listSkinHumanInGame;

    const SkinItemCfModel* GetSkinCinemaConfig(int32_t index) const { return Find(listSkinCinemaConfig, index); }
    const SkinItemCfModel* GetSkinChairConfig(int32_t index) const { return Find(listSkinChairConfig, index); }
    const SkinItemCfModel* GetSkinGroundConfig(int32_t index) const { return Find(listSkinGroundConfig, index); }
    const SkinItemCfModel* GetSkinHumanConfig(int32_t index) const { return Find(listSkinHumanConfig, index); }

    // Takes the remote values of the skins that both lists have, place by place; a build keeps its number of steps.
    void FromJson(const SkinRemoteModel& json);
    SkinRemoteModel ToJson() const { return SkinRemoteModel::FromModel(*this); }

    // Why the configuration cannot be played with: a kind without skins, a list out of step with another, a template
    // that does not exist. Empty when there is nothing wrong.
    std::string Check(const TemplateLibrary& templates) const;

    static constexpr auto Fields()
    {
        using Self = SkinCfModel;
        return std::tuple{
            Field{"listSkinCinemaConfig", &Self::listSkinCinemaConfig},
            Field{"listSkinChairConfig", &Self::listSkinChairConfig},
            Field{"listSkinGroundConfig", &Self::listSkinGroundConfig},
            Field{"listSkinHumanConfig", &Self::listSkinHumanConfig},
            Field{"listSkinCinemaBuild", &Self::listSkinCinemaBuild},
            Field{"listSkinCinemaInGame", &Self::listSkinCinemaInGame},
            Field{"listSkinChairInGame", &Self::listSkinChairInGame},
            Field{"listSkinGroundInGame", &Self::listSkinGroundInGame},
            Field{"listSkinHumanInGame", &Self::listSkinHumanInGame},
        };
    }

private:
    static const SkinItemCfModel* Find(const std::vector<SkinItemCfModel>& skins, int32_t index)
    {
        const auto found = std::ranges::find(skins, index, &SkinItemCfModel::index);
        return found == skins.end() ? nullptr : &*found;
    }
};

}
