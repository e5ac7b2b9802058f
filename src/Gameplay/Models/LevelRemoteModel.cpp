/*
 * Carries a level between text, its compact shape and LevelCfModel. Parse and Dump handle the
 * text; ToModel and FromModel handle the model, calling the same pair on each cell, seat and
 * person. The order of the lists is kept both ways, which matters because cells are found by
 * position and people queue in list order.
 */
#include "Gameplay/Models/LevelRemoteModel.h"

namespace YmoGames::inline Models {

SeatObjectCfModel SeatObjectRemoteModel::ToModel() const
{
    // The enum casts do not check the range, so a number without a name passes through as it is.
    return {.index = i,
            .posX = x,
            .posY = y,
            .sizeW = w,
            .direct = static_cast<SeatDirect>(d),
            .type = static_cast<ObjectType>(t)};
}

SeatObjectRemoteModel SeatObjectRemoteModel::FromModel(const SeatObjectCfModel& model)
{
    // Filled by position, so the order must match the declaration: i, x, y, w, d, t. All are
    // int32_t, and a swap would still compile.
    return {model.index,
            model.posX,
            model.posY,
            model.sizeW,
            static_cast<int32_t>(model.direct),
            static_cast<int32_t>(model.type)};
}

UserObjectCfModel UserObjectRemoteModel::ToModel() const
{
    // Only 1 hides the colour; an h of 2 reads as shown and is written back as 0.
    return {.index = i, .gate = g, .type = static_cast<ObjectType>(t), .hide = h == 1};
}

UserObjectRemoteModel UserObjectRemoteModel::FromModel(const UserObjectCfModel& model)
{
    return {model.index, model.gate, static_cast<int32_t>(model.type), model.hide ? 1 : 0};
}

std::optional<LevelRemoteModel> LevelRemoteModel::Parse(std::string_view text)
{
    const std::optional<Json> json = Json::Parse(text);
    // Text that is not JSON ends here with nothing.
    return json ? ReadJson<LevelRemoteModel>(*json) : std::nullopt;
}

std::string LevelRemoteModel::Dump() const
{
    return WriteJson(*this).Dump();
}

// The gate rows are taken as they stand, the default row included: only a Copy resolves them.
LevelCfModel LevelRemoteModel::ToModel() const
{
    LevelCfModel model;
    model.version = vs;
    model.buildVersionRequired = bv;
    model.timeLimit = tl;
    model.difficultLevel = static_cast<DifficultLevel>(df);
    model.mapSizeW = mw;
    model.mapSizeH = mh;
    for (const MapPosRemoteModel& cell : lm)
        model.listMapPos.push_back(cell.ToModel());
    for (const SeatObjectRemoteModel& seat : ls)
        model.listSeatObject.push_back(seat.ToModel());
    for (const UserObjectRemoteModel& user : lu)
        model.listUserObject.push_back(user.ToModel());
    // Replaces the model's four default rows as a whole, so an empty lg leaves the model with no
    // gate rows.
    model.listGateRow = lg;
    return model;
}

LevelRemoteModel LevelRemoteModel::FromModel(const LevelCfModel& model)
{
    // Gate rows are written as the model holds them. A level made by Copy is therefore saved with
    // its resolved rows, and the default row does not come back.
    LevelRemoteModel json{.vs = model.version,
                          .bv = model.buildVersionRequired,
                          .tl = model.timeLimit,
                          .df = static_cast<int32_t>(model.difficultLevel),
                          .mw = model.mapSizeW,
                          .mh = model.mapSizeH,
                          .lm = {},
                          .ls = {},
                          .lu = {},
                          .lg = model.listGateRow};
    for (const MapPosCfModel& cell : model.listMapPos)
        json.lm.push_back(MapPosRemoteModel::FromModel(cell));
    for (const SeatObjectCfModel& seat : model.listSeatObject)
        json.ls.push_back(SeatObjectRemoteModel::FromModel(seat));
    for (const UserObjectCfModel& user : model.listUserObject)
        json.lu.push_back(UserObjectRemoteModel::FromModel(user));
    return json;
}

}
