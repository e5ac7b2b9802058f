#include "Features/Skins/PopupCinemaBuildCtrl.h"

#include "BaseGame/Device/DeviceManager.h"
#include "Engine/Render/Camera.h"
#include "Engine/Runtime.h"
#include "Engine/Tween/Tweens.h"
#include "Features/Currency/CurrencyManager.h"
#include "GameUI/HomeUI/GameUIHomeCtrl.h"
#include "GameUI/HomeUI/GameUITabMapCtrl.h"
#include "Tutorial/TutBuildSkinCtrl.h"
#include "Tutorial/TutorialController.h"

namespace YmoGames::Mivora::inline Skin {

namespace {

constexpr float DropInterval = 0.1f;
constexpr float DropFlightTime = 1;
constexpr float DropLandingScale = 0.5f;
constexpr float PressTime = 0.1f;
constexpr float PressedScale = 0.9f;
constexpr float CompletionTime = 4;
constexpr float NextCinemaPause = 1;
constexpr float SlideTime = 0.25f;
// How far beyond the screen's edges the header and the menu wait.
constexpr float HeaderAside = -500;
constexpr float MenuAside = 800;
constexpr float HomeFadeTime = 0.25f;
// The cinema rises from its foot, so the foot stands this far down the room between the header and the panel for the
// whole model to stand in the middle of it.
constexpr float CinemaFootShare = 0.66f;

// What the map tab and the home screen show around the cinema, by name: the counters, the two columns of offers and
// features, the cinema's own name and arrows, the Play button and the tab bar.
constexpr std::array MapAround{"topBar",        "offers",        "features", "cinemaNameRibbon",
                               "btnPrevCinema", "btnNextCinema", "playArea"};
constexpr std::array HomeAround{"menuBar"};

// The map slides its cinema sideways to its place at x 0; a move up or down ends there too.
void PlaceCinema(Object& cinema, float y, float duration)
{
    KillTweens(cinema);
    MoveLocalTo(cinema, {0, y, cinema.position.z}, duration);
}

template<size_t Count>
void FadeAround(const Component* screen, const std::array<const char*, Count>& names, float alpha)
{
    if (!screen)
        return;
    for (const char* name : names) {
        if (Object* found = screen->GetObject().Find(name)) {
            if (Widget* widget = found->Get<Widget>())
                FadeTo(*widget, alpha, HomeFadeTime);
        }
    }
}

int32_t Balance()
{
    return CurrencyManager::Instance()->dataModel.ticket;
}

}

// The more there is to pay, the more each drop carries, so that a big step takes about as long as a small one.
int32_t PopupCinemaBuildCtrl::TicketsPerDrop(int32_t rest)
{
    constexpr std::pair<int32_t, int32_t> Table[] = {
        {1000, 15}, {700, 14}, {500, 13}, {400, 12}, {300, 11}, {200, 10}, {100, 9},
        {70, 8},    {50, 7},   {30, 6},   {20, 5},   {15, 4},   {10, 3},   {5, 2},
    };
    if (rest < 1)
        return 0;
    for (const auto& [above, count] : Table) {
        if (rest > above)
            return count;
    }
    return 1;
}

void PopupCinemaBuildCtrl::Open(CinemaItemBuildCtrl& cinemaBuildCtrl)
{
    _cinemaBuildCtrl = cinemaBuildCtrl;
    ShowCinemaName();
    _initNumbTicket = Balance();
    _buildComplete = false;
    _ieBuildRunning = false;
    _numbTicketInBuild = 0;
    listBuildProgressNow = SkinManager::Instance()->dataModel.CopyCinemaBuildProgress();
    _ticketDrop.SetActive(false);

    _btnBuild.onPress.Add(*this, [this] { BtnBuildDown(); });
    _btnBuild.onRelease.Add(*this, [this] { BtnBuildUp(); });
    OnTap("btnClose", [this] { Close(); });
    CurrencyManager::Instance()->AddCallbackChangeTicket(*this, [this] { UpdateTicketStatus(); });
    SkinManager::Instance()->AddCallbackSkinCinema(*this, [this] { FollowBuildTarget(); });
    popupBaseCtrl.OpenScale();
    SetHomeAside(true);
    StartRoutine(IECentreCinema());
    _headerObj.position.y = HeaderAside;
    MoveLocalTo(_headerObj, {_headerObj.position.x, 0, _headerObj.position.z}, SlideTime);
    _menuObj.position.y = MenuAside;
    SlideMenu(true);
}

// The title names the stage alone, in the player's language, and follows a change of it.
void PopupCinemaBuildCtrl::ShowCinemaName()
{
    if (!_cinemaBuildCtrl)
        return;
    _txtCinemaName.textLanguageIndex = CinemaItemBuildCtrl::StageNameKey(_cinemaBuildCtrl->skinIndex);
    _txtCinemaName.UpdateTextLanguage();
}

void PopupCinemaBuildCtrl::SlideMenu(bool isShown)
{
    MoveLocalTo(_menuObj, {_menuObj.position.x, isShown ? 0 : MenuAside, _menuObj.position.z}, SlideTime);
}

void PopupCinemaBuildCtrl::SetHomeAside(bool aside)
{
    if (_isHomeAside == aside)
        return;
    _isHomeAside = aside;
    const float alpha = aside ? 0.f : 1.f;
    FadeAround(GameUITabMapCtrl::Instance(), MapAround, alpha);
    FadeAround(GameUIHomeCtrl::Instance(), HomeAround, alpha);
    if (Object* cinema = MapCinema(); cinema && !aside)
        PlaceCinema(*cinema, 0, HomeFadeTime);
}

Object* PopupCinemaBuildCtrl::MapCinema() const
{
    const GameUITabMapCtrl* map = GameUITabMapCtrl::Instance();
    return map ? map->GetObject().Find("cinemaIcon") : nullptr;
}

// While the lesson is up, its sentence over the panel closes the room from below.
Routine PopupCinemaBuildCtrl::IECentreCinema()
{
    co_await WaitUntil([this] { return !popupBaseCtrl.OnAction(); });
    co_await WaitSeconds(SlideTime);
    Object* cinema = MapCinema();
    const Object* foot = cinema ? cinema->Find("cinemaModelAnchor") : nullptr;
    const Widget* header = _headerObj.Get<Widget>();
    const Widget* panel = _btnBuild.GetObject().Parent() ? _btnBuild.GetObject().Parent()->Get<Widget>() : nullptr;
    if (!_isHomeAside || !foot || !header || !panel)
        co_return;
    float bottom = panel->CanvasBounds().min.y;
    if (const TutBuildSkinCtrl* lesson = TutBuildSkinCtrl::Instance()) {
        if (const Object* note = lesson->GetObject().Find("noteBuild"); note && note->IsActive())
            bottom = std::min(bottom, note->Get<Widget>()->CanvasBounds().min.y);
    }
    const float top = header->CanvasBounds().max.y;
    const float drop = top + CinemaFootShare * (bottom - top) - foot->Get<Widget>()->CanvasBounds().Center().y;
    if (drop > 0)
        PlaceCinema(*cinema, cinema->position.y + drop, SlideTime);
}

// While the lesson's sentence says how to build, the panel does not say it again.
void PopupCinemaBuildCtrl::OnUpdate(float /*deltaTime*/)
{
    _txtHoldToBuild.SetActive(!TutBuildSkinCtrl::Instance());
}

// However the popup goes, the home comes back.
void PopupCinemaBuildCtrl::OnDestroy()
{
    SetHomeAside(false);
}

void PopupCinemaBuildCtrl::UpdateTicketStatus()
{
    const int32_t balance = Balance();
    // Tickets won while the popup stands open count as part of the start.
    _initNumbTicket = std::max(_initNumbTicket, balance);
    _txtCurTicket.SetText(fmt::format("x{}", balance));
    _btnBuildActive.fillAmount = _initNumbTicket > 0 ? static_cast<float>(balance) / _initNumbTicket : 0.f;
}

void PopupCinemaBuildCtrl::BtnBuildDown()
{
    if (popupBaseCtrl.OnAction())
        return;
    // The lesson ends at the press even without a ticket to build with, or the popup could never be left.
    if (TutBuildSkinCtrl* tutorial = TutBuildSkinCtrl::Instance())
        tutorial->CompleteTut();
    if (Balance() <= 0 || _buildComplete || !_cinemaBuildCtrl)
        return;
    _ieBuildRunning = true;
    ScaleTo(_btnBuild.GetObject(), PressedScale, PressTime);
    // A hold that is still winding down goes on instead of a second one.
    if (!_holdRoutine.IsRunning())
        _holdRoutine = StartRoutine(IEBuildRunning());
}

void PopupCinemaBuildCtrl::BtnBuildUp()
{
    _ieBuildRunning = false;
    ScaleTo(_btnBuild.GetObject(), 1, PressTime);
}

Routine PopupCinemaBuildCtrl::IEBuildRunning()
{
    BuildStep(1);
    float timer = DropInterval;
    while (_ieBuildRunning && Balance() > 0 && !_buildComplete) {
        co_await WaitEndOfFrame();
        timer -= GetRuntime().clock.deltaTime;
        if (timer <= 0) {
            timer = DropInterval;
            BuildStep(-1);
        }
    }
    _ieBuildRunning = false;
}

void PopupCinemaBuildCtrl::BuildStep(int32_t requested)
{
    if (!_cinemaBuildCtrl)
        return;
    const int32_t count = GetNumbTicketInStep(requested);
    if (count <= 0)
        return;
    DeviceManager::Instance()->PlaySound(AudioId::HeartDrop);
    CurrencyManager::Instance()->ChangeTicket(-count);
    const int32_t skinIndex = _cinemaBuildCtrl->skinIndex;
    DropTicket(_curObjBuild, [this, skinIndex, count] { Landed(skinIndex, count); });
}

int32_t PopupCinemaBuildCtrl::GetNumbTicketInStep(int32_t requested)
{
    if (!_cinemaBuildCtrl)
        return 0;
    const std::vector<int32_t>& prices = _cinemaBuildCtrl->SkinConfig().listBuildPrice;
    if (prices.empty())
        return 0;
    listBuildProgressNow.resize(prices.size());
    const int32_t balance = Balance();
    for (size_t step = 0; step < prices.size(); ++step) {
        const int32_t rest = prices[step] - listBuildProgressNow[step];
        const int32_t count = requested >= 1 && balance >= 1 && rest > 0 ? std::min(requested, balance)
                                                                         : TicketsPerDrop(std::min(balance, rest));
        if (count < 1)
            continue;
        _curObjBuild = static_cast<int32_t>(step);
        listBuildProgressNow[step] += count;
        if (step + 1 == prices.size() && listBuildProgressNow[step] >= prices[step])
            _buildComplete = true;
        return count;
    }
    return 0;
}

void PopupCinemaBuildCtrl::DropTicket(int32_t step, Action onLanding)
{
    ++_numbTicketInBuild;
    Object* drop = nullptr;
    if (_ticketDropPool.empty()) {
        drop = &GetRuntime().factory.Duplicate(_ticketDrop, *_ticketDrop.Parent());
    } else {
        drop = _ticketDropPool.back();
        _ticketDropPool.pop_back();
    }
    drop->SetActive(true);
    drop->scale = Vec3(1);
    const Vec3 from = _initPosTicket0.WorldPosition();
    const float x = GetRuntime().cosmeticRandom.Range(from.x, _initPosTicket1.WorldPosition().x);
    drop->SetWorldPosition({x, from.y, from.z});
    // The part is in the world; the drop flies to where the camera sees it.
    const Camera* camera = Camera::Main(GetRuntime().scene);
    const Vec3 to =
        _cinemaBuildCtrl && camera
            ? Vec3(GetRuntime().canvas.ToCanvas(camera->WorldToScreenPoint(_cinemaBuildCtrl->GetBuildPos(step))), 0)
            : from;
    ScaleTo(*drop, DropLandingScale, DropFlightTime);
    MoveTo(*drop, to, DropFlightTime).OnComplete([this, drop, onLanding = std::move(onLanding)] {
        onLanding();
        drop->SetActive(false);
        _ticketDropPool.push_back(drop);
        --_numbTicketInBuild;
    });
}

// A cinema that stopped being the one under construction while its tickets flew, because a reward finished it, keeps
// none of them: they go back to the balance.
void PopupCinemaBuildCtrl::Landed(int32_t skinIndex, int32_t count)
{
    SkinManager& skins = *SkinManager::Instance();
    if (skins.dataModel.cinemaBuildIndex != skinIndex) {
        CurrencyManager::Instance()->ChangeTicket(count);
        return;
    }
    if (skins.BuildSkinCinema(skinIndex, count))
        StartNextCinema(false);
}

void PopupCinemaBuildCtrl::StartNextCinema(bool afterLandings)
{
    _ieBuildRunning = false;
    _buildComplete = true;
    if (_nextCinemaRoutine.IsRunning())
        return;
    _nextCinemaRoutine = StartRoutine([](PopupCinemaBuildCtrl& self, bool afterLandings) -> Routine {
        if (afterLandings)
            co_await WaitUntil([&self] { return self._numbTicketInBuild == 0; });
        co_await self.IENextCinema();
    }(*this, afterLandings));
}

// The stage being built changed under the popup without its own last ticket: the hold stops, and once every ticket in
// the air has come down, the popup moves on to the cinema now being built.
void PopupCinemaBuildCtrl::FollowBuildTarget()
{
    if (!_cinemaBuildCtrl || _buildComplete
        || SkinManager::Instance()->dataModel.cinemaBuildIndex == _cinemaBuildCtrl->skinIndex)
        return;
    StartNextCinema(true);
}

Routine PopupCinemaBuildCtrl::IENextCinema()
{
    _ieBuildRunning = false;
    _buildComplete = true;
    SlideMenu(false);
    if (_cinemaBuildCtrl)
        _cinemaBuildCtrl->BuildComplete();
    co_await WaitSeconds(CompletionTime);

    DeviceManager::Instance()->PlaySound(AudioId::UnlockItem);
    const int32_t before = _cinemaBuildCtrl ? _cinemaBuildCtrl->skinIndex : -1;
    CinemaItemBuildCtrl* next = GameUITabMapCtrl::Instance()->SetNextCinemaBuild();
    if (!next || next->skinIndex == before) {
        _buildComplete = false;
        ForceClose();
        co_return;
    }
    _cinemaBuildCtrl = *next;
    ShowCinemaName();
    co_await WaitSeconds(NextCinemaPause);

    _buildComplete = false;
    _initNumbTicket = Balance();
    listBuildProgressNow = SkinManager::Instance()->dataModel.CopyCinemaBuildProgress();
    UpdateTicketStatus();
    SlideMenu(true);
}

void PopupCinemaBuildCtrl::Close()
{
    if (_ieBuildRunning || _buildComplete || popupBaseCtrl.OnAction() || _numbTicketInBuild > 0
        || TutBuildSkinCtrl::Instance())
        return;
    ForceClose();
}

// A player who has just built for the first time is shown the way back to the levels.
void PopupCinemaBuildCtrl::ForceClose()
{
    MoveLocalTo(_headerObj, {_headerObj.position.x, HeaderAside, _headerObj.position.z}, SlideTime);
    SlideMenu(false);
    SetHomeAside(false);
    popupBaseCtrl.Close(PopupAction::CloseScale, [] {
        if (TutorialController* tutorials = TutorialController::Instance())
            tutorials->PlayTutPlayCampaign();
    });
}

}
