/*
 * Turns an authored level into one that can be played, by deriving the links between cells, the
 * camera sizes and the real gate rows. FromJson and both forms of Copy end in GenListPosLink, so
 * links and camera follow the cells and sizes just put in place. Copy passes each gate row through
 * GateRow, and GateCell builds on the same row.
 */
#include "Gameplay/Models/LevelCfModel.h"

#include "Gameplay/Models/LevelRemoteModel.h"

#include <array>

namespace YmoGames::inline Models {

namespace {

// How much of the board the camera takes in, for one band of screen shapes. A board that is wide for its height is
// framed by its width, a tall one by its height, and small boards never closer than the least size.
struct CameraBand {
    // Exclusive: a screen ratio equal to this goes on to the next band.
    float screenAbove;
    float winSize;
    // Rows over columns; from this ratio up, the board's height sets the camera instead of its
    // width.
    float tallFrom;
    float leastSize;
    // Columns from which the width plus its margin takes over from leastSize.
    int32_t wideFrom;
    float wideMargin;
    // Rows from which the height takes over; this margin is subtracted, while the wide one is
    // added.
    int32_t highFrom;
    float highMargin;
};

constexpr CameraBand CameraWithoutScreen{0, 8.25f, 1.5555556f, 8.25f, 7, 2.25f, 10, 1.25f};

// From the slimmest screen down; the last band takes the rest.
constexpr std::array CameraBands{
    CameraBand{2.3222222f, 10.5f, 2.1111112f, 9, 5, 4.5f, 11, 2},
    CameraBand{2.211111f, 10, 2, 9, 5, 4.25f, 11, 1.75f},
    CameraBand{2.1f, 9.5f, 1.8888888f, 8.5f, 5, 3.75f, 10, 1.5f},
    CameraBand{1.9888889f, 9, 1.7777778f, 8, 6, 3, 10, 1.5f},
    CameraBand{1.8777777f, 8.5f, 1.6666666f, 7.5f, 6, 2.5f, 9, 1.25f},
    CameraBand{1.7666667f, 8.25f, 1.5555556f, 7.25f, 6, 2.25f, 9, 1.25f},
    CameraBand{1.6555555f, 8, 1.4444444f, 7, 6, 1.75f, 8, 1},
    CameraBand{1.5444444f, 7.75f, 1.3333334f, 6.75f, 6, 1.25f, 8, 1},
    CameraBand{1.4333333f, 7.5f, 1.2222222f, 6.5f, 6, 0.75f, 8, 1},
    CameraBand{0, 7.25f, 1.1111112f, 6.25f, 7, 0, 8, 1},
};

// The first band that fits wins, so the table must stay in falling order. A ratio of 2.0 fails
// 2.32, 2.21 and 2.1 and stops at the band above 1.9888889.
const CameraBand& BandFor(std::optional<float> screenRatio)
{
    if (!screenRatio)
        return CameraWithoutScreen;
    for (const CameraBand& band : CameraBands)
        if (*screenRatio > band.screenAbove)
            return band;
    return CameraBands.back();
}

// Indexed by the number of an ObjectType, so the order must follow that enum. BlockBox has no
// entry here.
const std::array<Color, ColorCount> ReferenceColors{
    Color{0.5f, 0.5f, 0.5f},
    Color{0, 1, 0},
    Color{0, 1, 1},
    Color{1, 0, 1},
    Color{1, 0.92156863f, 0.015686275f},
    Color{1, 0, 0},
    Color{0.64705884f, 0.16470589f, 0.16470589f},
    Color{0.49803922f, 1, 0},
    Color{0, 0, 1},
    Color{0.29411766f, 0, 0.50980395f},
    Color{1, 0.64705884f, 0},
    Color{0, 0, 0},
};

}

void LevelCfModel::GenListPosLink(std::optional<float> screenRatio)
{
    const int32_t width = mapSizeW;
    // A level that has not been checked may lack cells; those count as holes.
    const auto isActive = [&](int32_t cell) {
        // Cells are found by their place in listMapPos, not by their own index, so the list must
        // run row by row.
        return static_cast<size_t>(cell) < listMapPos.size() && listMapPos[static_cast<size_t>(cell)].active;
    };

    listPosLink.clear();
    for (int32_t y = 0; y < mapSizeH; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const int32_t cell = CellOf(x, y);
            // Holes get an entry too, which keeps the position in listPosLink equal to the cell
            // number.
            PosLinkCfModel& links = listPosLink.emplace_back(PosLinkCfModel{.index = cell, .listLink = {}});
            // The tests on x stop links from wrapping between rows: 5 columns wide, cell 5 starts
            // row 1 and must not link to cell 4, the end of row 0.
            if (x > 0 && isActive(cell - 1))
                links.listLink.push_back(cell - 1);
            if (x + 1 < width && isActive(cell + 1))
                links.listLink.push_back(cell + 1);
            if (y + 1 < mapSizeH && isActive(cell + width))
                links.listLink.push_back(cell + width);
            if (y > 0 && isActive(cell - width))
                links.listLink.push_back(cell - width);
        }
    }

    const CameraBand& band = BandFor(screenRatio);
    const float ratio = static_cast<float>(mapSizeH) / static_cast<float>(mapSizeW);
    camWinSize = band.winSize;
    // Without a screen, 8 columns by 10 rows gives 1.25, below 1.5555556, so the size is 8 + 2.25
    // = 10.25. With 6 by 12 the ratio is 2, so it is 12 - 1.25 = 10.75.
    if (ratio < band.tallFrom)
        camSize = mapSizeW < band.wideFrom ? band.leastSize : static_cast<float>(mapSizeW) + band.wideMargin;
    else
        camSize = mapSizeH < band.highFrom ? band.leastSize : static_cast<float>(mapSizeH) - band.highMargin;
}

LevelCfModel& LevelCfModel::Copy(LevelCfModel& copy, std::optional<float> screenRatio) const
{
    copy.version = version;
    copy.buildVersionRequired = buildVersionRequired;
    copy.timeLimit = timeLimit;
    copy.difficultLevel = difficultLevel;
    copy.camSize = camSize;
    copy.mapSizeW = mapSizeW;
    copy.mapSizeH = mapSizeH;
    copy.listMapPos = listMapPos;
    copy.listSeatObject = listSeatObject;
    copy.listUserObject = listUserObject;
    // `copy` must be another level than this one, or clearing its rows would empty the list that
    // the loop reads.
    copy.listGateRow.clear();
    for (int32_t gate = 0; gate < static_cast<int32_t>(listGateRow.size()); ++gate)
        copy.listGateRow.push_back(GateRow(gate));
    // Comes last, because it reads the sizes and cells of the copy. It also sets both camera
    // sizes, so the camSize copied above is replaced.
    copy.GenListPosLink(screenRatio);
    return copy;
}

LevelCfModel LevelCfModel::Copy(std::optional<float> screenRatio) const
{
    LevelCfModel copy;
    Copy(copy, screenRatio);
    return copy;
}

void LevelCfModel::FromJson(const LevelRemoteModel& json, std::optional<float> screenRatio)
{
    *this = json.ToModel();
    GenListPosLink(screenRatio);
}

LevelRemoteModel LevelCfModel::ToJson() const
{
    return LevelRemoteModel::FromModel(*this);
}

void LevelCfModel::Default()
{
    // A fresh level brings back the four default gate rows; links stay empty and camera sizes 0
    // until GenListPosLink runs.
    LevelCfModel empty;
    empty.version = version;
    empty.buildVersionRequired = buildVersionRequired;
    *this = std::move(empty);
}

Color LevelCfModel::GetColor(ObjectType type)
{
    const auto index = static_cast<size_t>(type);
    return index < ReferenceColors.size() ? ReferenceColors[index] : Color::Black();
}

int32_t LevelCfModel::GateRow(int32_t gate) const
{
    const int32_t row = listGateRow[static_cast<size_t>(gate)];
    if (row != DefaultGateRow)
        return row;
    // With 8 rows, default gates 0 and 1 get row 0, and gates 2 and 3 get row 7.
    return gate < 2 ? 0 : mapSizeH - 1;
}

int32_t LevelCfModel::GateCell(int32_t gate) const
{
    const int32_t row = GateRow(gate);
    // Left gates take the first cell of the row, the others its last. On 5 columns, row 7 gives
    // cell 35 for gate 2 and 39 for gate 3.
    return IsLeftGate(gate) ? row * mapSizeW : (row + 1) * mapSizeW - 1;
}

}
