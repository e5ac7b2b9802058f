#pragma once

#include "BaseGame/Models/GameEnums.h"
#include "Engine/Core/Color.h"
#include "Gameplay/Models/ObjectType.h"

#include <optional>
#include <vector>

namespace YmoGames::inline Models {

struct LevelRemoteModel;

// One cell of the board. An inactive cell is a hole that nobody crosses.
struct MapPosCfModel {
    int32_t index = 0;
    bool active = true;
};

// A block of one to four seats of one colour, or a box that fills cells. Its first seat stands at (posX, posY); the
// others follow to the right, or down the rows when it faces sideways.
struct SeatObjectCfModel {
    int32_t index = 0;
    int32_t posX = 0;
    int32_t posY = 0;
    int32_t sizeW = 1;
    SeatDirect direct = SeatDirect::Up;
    ObjectType type = ObjectType::Cyan;

    bool IsBox() const { return type == ObjectType::BlockBox; }
    bool RunsDownRows() const { return direct == SeatDirect::Right || direct == SeatDirect::Left; }
};

// A person in the queue of one gate, in list order. A hidden colour shows once the person heads the queue.
struct UserObjectCfModel {
    int32_t index = 0;
    int32_t gate = 0;
    ObjectType type = ObjectType::Gray;
    bool hide = false;
};

// The active neighbours of one cell, in the order that the search expands them: left, right, next row, previous row.
struct PosLinkCfModel {
    int32_t index = 0;
    std::vector<int32_t> listLink;
};

// One level as authored. A run never changes it: it plays on a Copy, which also puts the gates in their real rows.
struct LevelCfModel {
    static constexpr int32_t GateCount = 4;
    // A gate row that stands for row 0 on gates 0 and 1 and for the last row on gates 2 and 3.
    static constexpr int32_t DefaultGateRow = -1;

    int32_t version = 0;
    int32_t buildVersionRequired = 0;
    int32_t timeLimit = 0;
    DifficultLevel difficultLevel = DifficultLevel::Normal;
    float camSize = 0;
    float camWinSize = 0;
    int32_t mapSizeW = 0;
    int32_t mapSizeH = 0;
    std::vector<MapPosCfModel> listMapPos;
    std::vector<SeatObjectCfModel> listSeatObject;
    std::vector<UserObjectCfModel> listUserObject;
    std::vector<int32_t> listGateRow{DefaultGateRow, DefaultGateRow, DefaultGateRow, DefaultGateRow};
    std::vector<PosLinkCfModel> listPosLink;

    // The links and both camera sizes. The screen's height over its width picks the camera; without a home screen to
    // ask, pass nothing.
    void GenListPosLink(std::optional<float> screenRatio = std::nullopt);
    // Fills `copy` (a run's working level, refilled at each start) with this level, gate rows resolved.
    LevelCfModel& Copy(LevelCfModel& copy, std::optional<float> screenRatio = std::nullopt) const;
    LevelCfModel Copy(std::optional<float> screenRatio = std::nullopt) const;
    void FromJson(const LevelRemoteModel& json, std::optional<float> screenRatio = std::nullopt);
    LevelRemoteModel ToJson() const;
    // Empties the level but keeps its versions.
    void Default();

    static Color GetColor(ObjectType type);

    int32_t CellCount() const { return mapSizeW * mapSizeH; }
    int32_t CellOf(int32_t x, int32_t y) const { return x + y * mapSizeW; }
    bool IsLeftGate(int32_t gate) const { return gate % 2 == 0; }
    // The row of a gate, reading the default row as its real one.
    int32_t GateRow(int32_t gate) const;
    // The edge cell where the queue of that gate comes in.
    int32_t GateCell(int32_t gate) const;
};

}
