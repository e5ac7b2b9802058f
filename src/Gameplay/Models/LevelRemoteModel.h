/*
 * Declares one plain struct for each part of a level, with LevelRemoteModel holding the others in
 * lists. Each Fields tuple ties the JSON keys to the members, and each ToModel and FromModel pair
 * converts to and from the matching type of LevelCfModel.h.
 */
#pragma once

#include "BaseGame/Database/Fields.h"
#include "Gameplay/Models/LevelCfModel.h"

#include <string_view>

// The compact shape of a level in files and remote values: short keys, whole numbers, flags as 1 or 0.
namespace YmoGames::inline Models {

struct MapPosRemoteModel {
    int32_t i = 0;
    // Starts as a hole, while a MapPosCfModel starts active.
    int32_t a = 0;

    // A member missing from this tuple has no key, and a renamed key no longer matches levels
    // already written.
    static constexpr auto Fields()
    {
        using Self = MapPosRemoteModel;
        return std::tuple{Field{"i", &Self::i}, Field{"a", &Self::a}};
    }

    // Any number but 1 makes a hole, and goes back out as 0.
    MapPosCfModel ToModel() const { return {.index = i, .active = a == 1}; }
    static MapPosRemoteModel FromModel(const MapPosCfModel& model) { return {model.index, model.active ? 1 : 0}; }
};

struct SeatObjectRemoteModel {
    int32_t i = 0;
    int32_t x = 0;
    int32_t y = 0;
    // Counts seats along the direction in d: down the rows for Right and Left, along the row
    // otherwise.
    int32_t w = 1;
    int32_t d = 0;
    int32_t t = static_cast<int32_t>(ObjectType::Cyan);

    static constexpr auto Fields()
    {
        using Self = SeatObjectRemoteModel;
        return std::tuple{Field{"i", &Self::i}, Field{"x", &Self::x}, Field{"y", &Self::y},
                          Field{"w", &Self::w}, Field{"d", &Self::d}, Field{"t", &Self::t}};
    }

    SeatObjectCfModel ToModel() const;
    static SeatObjectRemoteModel FromModel(const SeatObjectCfModel& model);
};

struct UserObjectRemoteModel {
    int32_t i = 0;
    int32_t g = 0;
    int32_t t = 0;
    // 1 hides the person's colour until they head the queue.
    int32_t h = 0;

    static constexpr auto Fields()
    {
        using Self = UserObjectRemoteModel;
        return std::tuple{Field{"i", &Self::i}, Field{"g", &Self::g}, Field{"t", &Self::t}, Field{"h", &Self::h}};
    }

    UserObjectCfModel ToModel() const;
    static UserObjectRemoteModel FromModel(const UserObjectCfModel& model);
};

struct LevelRemoteModel {
    int32_t vs = 0;
    int32_t bv = 0;
    int32_t tl = 0;
    int32_t df = 0;
    // Columns, then rows in mh. A full lm has mw * mh cells, with the cell at (x, y) in place x +
    // y * mw.
    int32_t mw = 0;
    int32_t mh = 0;
    std::vector<MapPosRemoteModel> lm;
    std::vector<SeatObjectRemoteModel> ls;
    std::vector<UserObjectRemoteModel> lu;
    // One row for each gate, where -1 is the default row. Starts empty, unlike listGateRow in
    // LevelCfModel.
    std::vector<int32_t> lg;

    static constexpr auto Fields()
    {
        using Self = LevelRemoteModel;
        return std::tuple{Field{"vs", &Self::vs}, Field{"bv", &Self::bv}, Field{"tl", &Self::tl},
                          Field{"df", &Self::df}, Field{"mw", &Self::mw}, Field{"mh", &Self::mh},
                          Field{"lm", &Self::lm}, Field{"ls", &Self::ls}, Field{"lu", &Self::lu},
                          Field{"lg", &Self::lg}};
    }

    // Nothing when the text is no level of this shape. It says nothing yet of whether the level makes sense.
    static std::optional<LevelRemoteModel> Parse(std::string_view text);
    std::string Dump() const;

    // Without links or camera sizes; LevelCfModel::FromJson derives those too.
    LevelCfModel ToModel() const;
    // Links and camera sizes are left out, since they can be derived again from the cells and
    // sizes.
    static LevelRemoteModel FromModel(const LevelCfModel& model);
};

}
