/*
 * Drives the board from frame to frame and points the camera at it. Each frame handles input and
 * draws the lifted block, while the hold that drags it is handled in the fixed steps. PlaceCamera
 * works out the view from the board's size and the free part of the screen, passes the view's
 * edges to the cinema, then gives position and size to the display or, without one, straight to
 * the camera.
 */
#include "Gameplay/GameplayController.h"

#include "Engine/Runtime.h"
#include "GameUI/GameUIGameplayCtrl.h"
#include "Gameplay/Element/BoardPalette.h"
#include "Gameplay/Element/CinemaInGameCtrl.h"
#include "Gameplay/Element/SeatObjectCtrl.h"

#include <algorithm>

namespace YmoGames::Mivora::inline Gameplay {

namespace {

// How far beyond the cells the camera must see: the lanes with the heads of the queues, and a person's height.
constexpr float SideReach = 2.5f;
constexpr float DepthReach = 0.6f;
constexpr float PersonHeight = 1.2f;
// An orthographic camera sees the same from any distance; this one keeps the board well inside its depth range.
constexpr float CameraDistance = 40;

}

GameplayController::GameplayController(Object& object)
    : Singleton(object)
    , _palette(std::make_unique<BoardPalette>(Bind("palette")))
{
    objPlane.SetActive(false);
}

// Defaulted here, where BoardPalette is a complete type; the header only declares it, and
// unique_ptr could not delete it there.
GameplayController::~GameplayController() = default;

void GameplayController::OnStart()
{
    if (auto* display = GameUIGameplayCtrl::Instance()) {
        display->cameraMain = mainCamera;
        display->camGameplayPos = Bind("camGameplayPos");
    }
}

void GameplayController::OnUpdate(float /*deltaTime*/)
{
    HandleInput();
    DrawLiftedSeat();
}

void GameplayController::OnFixedUpdate()
{
    if (_seatSelectedIndex >= 0)
        HandleMoveSeatActionMouseHold(GetRuntime().input.GetPointer().position);
}

RoutineHandle GameplayController::StartBoardRoutine(Routine routine)
{
    return GetRuntime().routines.Start(*_boardLife, std::move(routine));
}

void GameplayController::PlaceCamera(float sceneryTime)
{
    const Vec2 viewport = GetRuntime().canvas.Pixels();
    const Vec2 canvas = GetRuntime().canvas.Size();
    Rect area{{0, 0}, canvas};
    if (const auto* display = GameUIGameplayCtrl::Instance(); display && !display->GetBoardArea().IsEmpty())
        area = display->GetBoardArea();

    camStartPos.position = Vec3(0);
    const Mat4 turn = camStartPos.WorldMatrix();
    const Vec3 right = glm::normalize(Vec3(turn[0]));
    const Vec3 up = glm::normalize(Vec3(turn[1]));
    const Vec3 forward = glm::normalize(Vec3(turn[2]));

    const float halfW = static_cast<float>(MapSizeW()) / 2 + SideReach;
    const float halfH = static_cast<float>(MapSizeH()) / 2 + DepthReach;
    Vec2 low(1e9f);
    Vec2 high(-1e9f);
    // Projects the eight corners of the box that must be seen onto the camera's right and up axes.
    // A board 6 cells wide counts as 5.5 to each side.
    for (const float x : {-halfW, halfW}) {
        for (const float z : {-halfH, halfH}) {
            for (const float y : {0.f, PersonHeight}) {
                const Vec3 point(x, y, z);
                const Vec2 onView(glm::dot(point, right), glm::dot(point, up));
                low = glm::min(low, onView);
                high = glm::max(high, onView);
            }
        }
    }

    const float aspect = viewport.x / viewport.y;
    const float widen = std::max(mainCamera.leastAspect / aspect, 1.f);
    const Vec2 share = area.Size() / canvas;
    const Vec2 extent = high - low;
    // The size is half the view's height before widening, and the more demanding direction
    // decides. With aspect 0.5, widen 1, share (1, 0.8) and extent (10, 12), the height asks for
    // 7.5 and the width for 10, so the size is 10.
    const float size = std::max(extent.y / (2 * widen * share.y), extent.x / (2 * widen * aspect * share.x));

    // The middle of what must be seen goes to the middle of the free area.
    const Vec2 halfView = Vec2(aspect, 1) * size * widen;
    // Canvas y runs downwards, hence the sign change in the offset. A free area centred at 0.4 of
    // the height gives -0.2; with a half view of 10 the camera aims 2 below the middle, so the
    // board shows 2 higher.
    const Vec2 areaCenter = area.Center() / canvas * 2.f - 1.f;
    const Vec2 offset(areaCenter.x * halfView.x, -areaCenter.y * halfView.y);
    const Vec2 middle = (low + high) / 2.f - offset;
    camStartPos.position = right * middle.x + up * middle.y - forward * CameraDistance;

    // The side scenery is fitted to this view and to the win view, which films the stage.
    if (CinemaInGameCtrl* cinema = cinemaObj.Get()) {
        // These are world x values as long as the camera's right axis runs along the world's x.
        std::vector<Vec2> edges{{middle.x - halfView.x, middle.x + halfView.x}};
        if (_levelConfig && _levelConfig->camWinSize > 0) {
            const float winMiddle = cinema->mainObj.WorldPosition().x + camWinPos.position.x;
            const float winHalf = aspect * _levelConfig->camWinSize * widen;
            edges.emplace_back(winMiddle - winHalf, winMiddle + winHalf);
        }
        cinema->SetViewEdges(std::move(edges), sceneryTime);
    }

    camSizeRef.position = {size, 0, 0};
    if (auto* display = GameUIGameplayCtrl::Instance()) {
        display->SetCameraGameplay(camStartPos, size);
        return;
    }
    mainCamera.GetObject().SetWorldPosition(camStartPos.WorldPosition());
    mainCamera.GetObject().rotation = camStartPos.rotation;
    mainCamera.isOrthographic = true;
    mainCamera.orthographicSize = size;
}

}
