#pragma once

#include "BaseGame/Common/Singleton.h"
#include "BaseGame/Models/GameEnums.h"
#include "Engine/Render/Brush.h"
#include "Engine/Render/Camera.h"
#include "Gameplay/Element/BoardSkin.h"
#include "Gameplay/Rules/DragSweep.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace YmoGames::inline Engine {

class Animator;

}

namespace YmoGames::inline Models {

struct GameplayCfModel;
struct LevelCfModel;
struct CinemaGameplayModel;
struct ChairGameplayModel;
struct GroundGameplayModel;
struct HumanGameplayModel;
enum class ObjectType : int32_t;
enum class SeatDirect : int32_t;

}

namespace YmoGames::Mivora::inline Gameplay {

class MapPosCtrl;
class SeatObjectCtrl;
class UserObjectCtrl;
class FenceObjectCtrl;
class CinemaInGameCtrl;
class BoardPalette;
enum class BoosterFlourish;

// Runs one level at a time: builds the board from the level's data, takes the drags, sends the people at the heads of
// the queues to seats of their colour, and keeps the countdown, the boosters and the end of the level. The work is
// split by topic over the files GameplayController*.cpp.
class GameplayController final : public Singleton<GameplayController> {
public:
    explicit GameplayController(Object& object);
    ~GameplayController() override;

    static constexpr int GateCount = 4;
    // A seated person sits this much above the floor.
    static constexpr float SeatedHeight = 0.1f;

    // ---- The scene and the board ---------------------------------------------------------------------------------

    Object& objPlane = Bind("objPlane");
    Object& coverPosZ1 = Bind("coverPosZ1");
    Object& coverPosZ2 = Bind("coverPosZ2");
    Object& coverPosX1 = Bind("coverPosX1");
    Object& coverPosX2 = Bind("coverPosX2");

    // In cell-index order. Blocks and people are in the order of the level, so that their `index` finds them.
    std::vector<MapPosCtrl*> listMapPos;
    std::array<int32_t, GateCount> listGateIndex{-1, -1, -1, -1};
    std::vector<SeatObjectCtrl*> listSeatObj;
    std::vector<UserObjectCtrl*> listUserObj;
    // Each gate's people in queue order; those who have gone to a seat stay listed.
    std::array<std::vector<UserObjectCtrl*>, GateCount> listUserInGate;
    // Per gate, the queue position of the head: everybody before it has been sent.
    std::array<int32_t, GateCount> listNextUserInGateIndex{0, 0, 0, 0};
    std::array<std::vector<Object*>, GateCount> listWayObj;

    Object& mapPosArea = Bind("mapPosArea");
    Object& objVendorLeftArea = Bind("objVendorLeftArea");
    Object& objVendorRightArea = Bind("objVendorRightArea");
    Object& objBoosterArea = Bind("objBoosterArea");

    const CinemaGameplayModel* cinemaSkin = nullptr;
    const ChairGameplayModel* chairSkin = nullptr;
    const GroundGameplayModel* groundSkin = nullptr;
    const HumanGameplayModel* humanSkin = nullptr;
    Handle<CinemaInGameCtrl> cinemaObj;

    // A second way into each gate; nothing sets one yet, so the searches start from the gate cell alone.
    std::array<int32_t, GateCount> listGateExIndex{-1, -1, -1, -1};
    // The fence above the left gate (key 2) and below the right gate (key 1).
    std::map<int32_t, FenceObjectCtrl*> listFenceExObj;

    Camera& mainCamera = Bind<Camera>("mainCamera");
    // Its x carries the camera size that tweens animate.
    Object& camSizeRef = Bind("camSizeRef");
    Object& camStartPos = Bind("camStartPos");
    Object& camWinPos = Bind("camWinPos");

    // ---- Read by other screens ---------------------------------------------------------------------------------

    const std::vector<MapPosCtrl*>& ListMapPos() const { return listMapPos; }
    int32_t LevelSelected() const { return _levelSelected; }
    // The working copy of the level being played; it exists from the first start on.
    const LevelCfModel* LevelConfig() const { return _levelConfig.get(); }
    const std::vector<LevelCfModel>* ListLevelConfig() const { return _listLevelConfig; }
    bool GameplayRunning() const { return _gameplayRunning; }
    bool OnTriggerBoosterJump() const { return _onTriggerBoosterJump; }
    const std::array<bool, BoosterCount>& DictBoosterPreSelected() const { return _dictBoosterPreSelected; }
    int32_t TicketCollected() const { return _ticketCollected; }
    GameplayMode GetGameplayMode() const { return _gameplayMode; }
    int32_t TimeLeft() const { return _timeLeft; }
    bool IsLocked() const { return _lockAction; }
    bool IsBuilding() const { return _isBuilding; }
    int32_t SubLevelOfGameplay() const { return _subLevelOfGameplay; }

    // ---- Starting and building (GameplayControllerStart.cpp, GameplayControllerBuild.cpp) ----------------------

    // Both are refused while a board is being built.
    void PlayCampaign();
    void PlayChallengeCrazy();
    // Ends everything that belongs to the board: its objects, routines, tweens, flying tickets and footsteps.
    void ClearMap();

    MapPosCtrl* GetMapPos(int32_t x, int32_t y) const;
    void MoveSeatToPos(SeatObjectCtrl& seat, int32_t pos);
    void StopAllSoundHumanRun();

    // Board geometry, in the world, on the ground, from the board's centre, which stays put when the board widens.
    Vec3 BoardOrigin() const { return GetObject().WorldPosition(); }
    Vec3 CellPosition(int32_t index) const;
    Vec3 QueueSlotPosition(int32_t gate, int32_t slot) const;
    Vec3 GateSidePosition(int32_t gate) const;
    Vec3 CornerPosition(int32_t gate) const;
    float LaneX(int32_t gate) const;
    // Where a block with its first seat on that cell stands.
    Vec3 SeatPosition(const SeatObjectCtrl& seat, int32_t pos) const;
    // The cell of seat k of the block, and the seat of the block on a cell it covers.
    int32_t SeatCell(const SeatObjectCtrl& seat, int32_t slot) const;
    int32_t SeatSlotAt(const SeatObjectCtrl& seat, int32_t cell) const;
    int32_t MapSizeW() const;
    int32_t MapSizeH() const;
    static bool IsLeftGate(int32_t gate);
    int32_t GateRow(int32_t gate) const;
    // Whether queue slot m of the gate is in its lane, not in the part that turns along the board's edge.
    bool IsInLane(int32_t gate, int32_t slot) const;
    static void FaceTowards(Object& object, Vec3 worldPoint);

    // ---- Dragging (GameplayControllerDrag.cpp) -----------------------------------------------------------------

    // Screen points are in pixels from the top left.
    MapPosCtrl* GetMapPosAtPosition(Vec2 screenPos) const;
    SeatObjectCtrl* GetSeatAtPos(int32_t mapPosIndex) const;
    void HandleMoveSeatActionMouseDown(Vec2 screenPos);
    void HandleMoveSeatActionMouseHold(Vec2 screenPos);
    void HandleMoveSeatActionMouseUp();
    int32_t SeatSelectedIndex() const { return _seatSelectedIndex; }
    // True while the board would take a press.
    bool IsReadyForMove() const;

    // ---- Matching and walking (GameplayControllerMatching.cpp, GameplayControllerWalking.cpp) ------------------

    // Callers start it as a routine of the board and do not wait for it.
    Routine IECheckUserMatchSeat();
    void StartCheckUserMatchSeat();
    std::vector<int32_t> FindPathUserToSeat(int32_t gate, ObjectType typeRequired) const;
    Routine IEMoveUserWithPath(Handle<UserObjectCtrl> userObj, std::vector<int32_t> pathIndex);
    void SortUserWaiting();
    Routine IEMoveUserWaiting(Handle<UserObjectCtrl> userObj, Vec3 targetPos, Vec3 lookAtPos);
    // A ticket earned by a person who reached the gate's cashier.
    void CollectTicket(int32_t gate);

    // Starts a routine that ends with the board: `ClearMap` stops it.
    RoutineHandle StartBoardRoutine(Routine routine);
    const Tracked& BoardLife() const { return *_boardLife; }

    // ---- Countdown (GameplayControllerCountdown.cpp) -----------------------------------------------------------

    Routine IECountTime(int32_t second);
    void AddTimeKeepPlaying(int32_t second, bool setAddedTime);

    // ---- Boosters (GameplayControllerBoosters.cpp) -------------------------------------------------------------

    void UseBooster(BoosterIndex boosterIndex);
    void ChangeBoosterTemp(BoosterIndex index, int32_t value);
    void SetNumbBoosterTemp(BoosterIndex index, int32_t value);
    int32_t GetNumbBoosterTemp(BoosterIndex index) const;
    void ChangeNumbBoosterUseADs(BoosterIndex index, int32_t value);
    int32_t GetNumbBoosterUseADs(BoosterIndex index) const;
    bool IsBoosterUsedLimit(BoosterIndex index) const;
    void StartTriggerBoosterJump();
    void CancelTriggerBoosterJump();
    void HandleTriggerBoosterJump(Vec2 screenPos);
    Vec3 GetSeatForTutJump() const;

    // ---- Pre-boosters (GameplayControllerBoosterPre.cpp) -------------------------------------------------------

    Routine CheckAndTriggerBoosterPreStart();

    // ---- The end of a level (GameplayControllerEnding.cpp) -----------------------------------------------------

    bool CheckWinGame();
    void WinGame();
    void EndTime();
    void LoseGame(bool showRetry);
    void CheatEndTime();

private:
    void OnStart() override;
    void OnUpdate(float deltaTime) override;
    void OnFixedUpdate() override;

    // Building.
    void StartBuild();
    Routine IEPlayLevel();
    void ResetBoard();
    void LoadSkin();
    void LoadCinema();
    void LoadMapPos();
    void LoadSeatObj();
    void LoadUserObj();
    void LoadFenceObj();
    void LoadCashierObj();
    void LoadWayObj();
    void CopyLevel(const LevelCfModel& source);
    void ConsumeBoosterPre();
    // What every start shares once its level is copied: tickets from nought, the pre-boosters, the build, and the
    // quests that count starts of its kind.
    void StartRun(QuestType quest);
    void MergeBoard();
    void PlaceQueue(int32_t gate);
    void PlaceCovers();
    // Frames the board and both queue heads in the part of the screen that the display leaves free; the scenery at the
    // board's sides follows over that many seconds.
    void PlaceCamera(float sceneryTime = 0);
    Object& Instantiate(const std::string& templateName, Object& parent);

    // Dragging.
    void HandleInput();
    std::optional<Vec2> FingerOnBoard(Vec2 screenPos) const;
    MapPosCtrl* SeatCellOnRay(const Ray& ray) const;
    Vec3 BoxToWorld(Vec2 corner) const;
    void DrawLiftedSeat();

    // Matching and walking.
    bool SendNextUser();
    // Keeps the seat's slot for the guest and counts them as on the way.
    void SendToSeat(const UserObjectCtrl& user, SeatObjectCtrl& seat, int32_t slot);
    // Whether the guest has been sent from their queue, by a walk or a jump.
    bool HasLeftQueue(const UserObjectCtrl& user) const;
    // Lights the place of each queue's head while somebody waits there.
    void ShowHeadLights();
    Routine IEWalkTo(Handle<UserObjectCtrl> user, Vec3 target, int32_t steps);
    Routine IEWalkLeg(Handle<UserObjectCtrl> user, Vec3 target);
    // Nobody walks, and the last person of every queue with people is seated.
    bool AllUsersSeated() const;

    // Countdown.
    bool CountTick(int& ticks);
    Task<bool> IETimeOut();
    void FlashTimeWarning() const;
    void ShowTimeAdded();

    // Boosters.
    static bool Fits(const UserObjectCtrl& user, const SeatObjectCtrl& seat);
    void ClearJumpOutlines();
    void FadeJumpGlowOut();
    MapPosCtrl& CreateAreaCell(int32_t index, int32_t row, bool showsMap0);
    Routine IEBoosterTimeTrigger();
    Routine IEBoosterJumpUserToSeat(Handle<UserObjectCtrl> user, Handle<SeatObjectCtrl> seat, int32_t slot);
    Routine IEBoosterAreaTrigger();
    std::vector<MapPosCtrl*> BoosterAreaUpdateMapPos();
    void BoosterAreaUpdateGatePos();
    std::vector<FenceObjectCtrl*> BoosterAreaUpdateFencePos();
    void BoosterAreaUpdateSeatPos();
    void BoosterAreaUpdateUserPos();
    void BoosterAreaMoveMapToNewPos();
    void BoosterAreaReBatchingObject(const std::vector<MapPosCtrl*>& newCells,
                                     const std::vector<FenceObjectCtrl*>& newFences);

    // Pre-boosters.
    Routine IETriggerWinStreakBonusTime();
    Routine IETriggerBoosterPreX2Ticket();
    Routine IETriggerBoosterPreTime();
    Routine IETriggerBoosterPreJump();
    Routine IEAddStartTime(Animator& animation, int32_t seconds, BoosterFlourish flourish);
    std::optional<std::pair<SeatObjectCtrl*, int32_t>> PickJumpSeat(const UserObjectCtrl& user);

    // The end of a level.
    Routine IEWinGame();
    Routine IELoseGame(bool showRetry);
    // Returns whether another sub-level follows.
    bool WinSubLevel();
    void BookCampaignWin();
    Routine IEWinEffects();

    // ---- The level run -----------------------------------------------------------------------------------------

    const GameplayCfModel* _gameConfig = nullptr;
    int32_t _levelSelected = 0;
    // Shared only so that the header needs no level record; nobody else holds it.
    std::shared_ptr<LevelCfModel> _levelConfig;
    const std::vector<LevelCfModel>* _listLevelConfig = nullptr;
    // Per gate, its cashier; none for a gate without people.
    std::vector<Object*> _listCashierObj;
    std::vector<FenceObjectCtrl*> _listFenceObj;
    int32_t _timeLeft = 0;
    int32_t _duration = 0;
    bool _gameplayRunning = false;
    bool _freezeTimeWin = false;
    bool _userIsStartGame = false;
    int32_t _seatSelectedIndex = -1;
    bool _lockAction = false;
    // The people on the way to a seat, by person index: from the moment they are sent until they sit.
    std::map<int32_t, bool> _listUserMoving;
    bool _usedAddedTime = false;
    float _freeTimeBooster = 0;
    bool _onTriggerBoosterJump = false;
    Handle<UserObjectCtrl> _userObjBoosterJump;
    std::array<int32_t, BoosterCount> _dictBoosterUseADs{};
    std::array<int32_t, BoosterCount> _dictNumbBoosterTemp{};
    std::array<int32_t, BoosterCount> _dictNumbBoosterUsed{};
    std::array<bool, BoosterCount> _dictBoosterPreSelected{};
    int32_t _ticketCollected = 0;
    int32_t _totalTicket = 0;
    GameplayMode _gameplayMode = GameplayMode::Campaign;
    int32_t _subLevelOfGameplay = 0;
    bool _onTriggerBoosterPre = false;
    // Handles of the looping footsteps.
    std::map<int32_t, bool> _listSoundHumanRun;

    // The board of this level or sub-level has been won; it cannot be won or lost again.
    bool _isBoardWon = false;
    // How the countdown looks between its flourishes.
    std::optional<Brush> _timeTextBrush;

    // Matching runs may overlap (a Jump starts one of its own); the board stays locked until the last one ends.
    int32_t _matchingRuns = 0;
    bool _isBuilding = false;
    std::array<Object*, GateCount> _headLights{&Bind("headLight0"), &Bind("headLight1"), &Bind("headLight2"),
                                               &Bind("headLight3")};
    // Counts the builds and the clearings, so that a build learns that the level was left while it ran.
    int32_t _buildCount = 0;
    BoardSkin _skin;
    std::unique_ptr<BoardPalette> _palette;
    // Owns every routine of the board; `ClearMap` replaces it, which ends them.
    std::unique_ptr<Tracked> _boardLife = std::make_unique<Tracked>();
    // The lifted block as the sweep moves it, and where the finger holds it.
    DragBox _dragBox;
    Vec2 _dragGrab{0};
    // Where it was at the last two fixed steps, so that frames between them are drawn in between.
    Vec2 _dragPrevious{0};
    Vec2 _dragCurrent{0};
};

}
