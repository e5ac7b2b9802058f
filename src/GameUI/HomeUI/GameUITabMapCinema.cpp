// The map tab's cinema: the one under construction, and the others by their arrows.
#include "BaseGame/Localization/LocalizationManager.h"
#include "Engine/Runtime.h"
#include "Engine/Tween/Tweens.h"
#include "Features/Skins/PopupCinemaBuildCtrl.h"
#include "Features/Skins/SkinManager.h"
#include "GameUI/HomeUI/GameUIHomeCtrl.h"
#include "GameUI/HomeUI/GameUITabMapCtrl.h"
#include "GameUI/PopupController.h"
#include "GameUI/ToastController.h"
#include "Gameplay/GameplayController.h"
#include "Tutorial/TutorialManager.h"

namespace YmoGames::Mivora::inline GameUI {

namespace {

constexpr float CinemaSlideTime = 0.5f;
// Less than this, in world units, is not worth drawing the still scenery again for.
constexpr float MinCameraShift = 0.002f;
// Half the width of the widest cinema model at the height of the columns, its crane and its planks included, in world
// units, and the room kept between it and the columns of offers and features, in canvas units.
constexpr float CinemaHalfWidth = 3.45f;
constexpr float ColumnClearance = 8;

bool IsBuildUnlocked()
{
    return TutorialManager::IsUnlocked(TutorialManager::Instance()->configModel.levelUnlockBuildSkin);
}

}

void GameUITabMapCtrl::InitUICinemaBuild()
{
    if (CinemaItemBuildCtrl* shown = _curCinemaBuild.Get())
        shown->GetObject().Destroy();
    _curCinemaBuild = nullptr;
    const SkinDbModel& skins = SkinManager::Instance()->dataModel;
    _curCinemaBuildIndex = !IsBuildUnlocked()          ? 0
                         : skins.cinemaBuildIndex >= 0 ? skins.cinemaBuildIndex
                                                       : skins.skinCinemaSelected;
    ShowCinemaView(_curCinemaBuildIndex, 0);
    UpdateCinemaNameChangeLanguage();
    UpdateCinemaArrows();
    LocalizationManager::Instance()->AddCallbackChangeLanguage(*this, [this] { UpdateCinemaNameChangeLanguage(); });
}

void GameUITabMapCtrl::NextCinemaBuild()
{
    SlideCinema(_curCinemaBuildIndex + 1, Side::Right);
}

void GameUITabMapCtrl::PrevCinemaBuild()
{
    SlideCinema(_curCinemaBuildIndex - 1, Side::Left);
}

// The shown cinema leaves for the side away from the one that comes in, and is gone once it is out of sight.
void GameUITabMapCtrl::SlideCinema(int32_t index, Side from)
{
    const float enterFrom = from == Side::Right ? 1.f : -1.f;
    if (CinemaItemBuildCtrl* leaving = _curCinemaBuild.Get()) {
        Object& view = leaving->GetObject();
        KillTweens(view);
        MoveLocalTo(view, CinemaPos(-enterFrom), CinemaSlideTime).OnComplete([&view] { view.Destroy(); });
    }
    _curCinemaBuild = nullptr;
    _curCinemaBuildIndex = index;
    ShowCinemaView(index, enterFrom);
    if (CinemaItemBuildCtrl* arriving = _curCinemaBuild.Get())
        MoveLocalTo(arriving->GetObject(), CinemaPos(0), CinemaSlideTime);
    UpdateCinemaNameChangeLanguage();
    UpdateCinemaArrows();
}

// The shown cinema stands at the middle of the stand (curCinemaPos); the one before it a whole window's width to the
// left (prevCinemaPos) and the next one as far to the right (nextCinemaPos), where the camera cannot see them.
Vec3 GameUITabMapCtrl::CinemaPos(float side) const
{
    const Camera* camera = _cinemaCamera.Get();
    if (!camera || side == 0)
        return {};
    const Vec2 pixels = GetRuntime().canvas.Pixels();
    const Vec3 right = glm::normalize(Vec3(camera->GetObject().WorldMatrix()[0]));
    return right * (side * pixels.x / camera->PixelsPerUnit(pixels));
}

// A cinema without a build view of its own shows the house's picture. The views are models, in the world beneath the
// screens, filmed by a camera of their own while the map is shown; a new one is placed to the given side of the
// middle, in window widths.
void GameUITabMapCtrl::ShowCinemaView(int32_t index, float side)
{
    const SkinManager& skins = *SkinManager::Instance();
    const auto& views = skins.configModel.listSkinCinemaBuild;
    const SkinItemCfModel* config = skins.configModel.GetSkinCinemaConfig(index);
    const bool hasView = config && index < std::ssize(views) && !views[static_cast<size_t>(index)].empty();
    _cinemaPicture.SetActive(!hasView);
    _cinemaFrame.SetActive(!hasView);
    _txtBuildProgressObj.SetActive(false);
    if (!hasView)
        return SetActiveCinemaBuild(GetObject().IsActive());
    if (!_cinemaStudio) {
        Object& studio = GetRuntime().factory.Instantiate("CinemaBuildStudio", GetRuntime().scene.Root());
        _cinemaStudio = studio;
        _cinemaBuildArea = studio.Find("cinemaBuildArea");
        _cinemaCamera = studio.Find("cameraBuildCinema")->Get<Camera>();
    }
    Object& view = GetRuntime().factory.Instantiate(views[static_cast<size_t>(index)], *_cinemaBuildArea);
    view.position = CinemaPos(side);
    auto& ctrl = view.Add<CinemaItemBuildCtrl>();
    ctrl.Init(*config, &_txtBuildProgressObj, &_txtBuildProgress);
    _curCinemaBuild = ctrl;
    SetActiveCinemaBuild(GetObject().IsActive());
}

void GameUITabMapCtrl::OnActiveChanged(bool /*active*/)
{
    SetActiveCinemaBuild(GetObject().IsActive());
}

// While a model shows, the home screen's sky lets it through.
void GameUITabMapCtrl::SetActiveCinemaBuild(bool shown)
{
    const bool showsModel = shown && _curCinemaBuild;
    if (Object* studio = _cinemaStudio.Get())
        studio->SetActive(showsModel);
    if (CinemaItemBuildCtrl* view = _curCinemaBuild.Get())
        view->TurnOffVfx();
    if (!showsModel)
        _txtBuildProgressObj.SetActive(false);
    Object* sky = GameUIHomeCtrl::Instance() ? GameUIHomeCtrl::Instance()->GetObject().Find("imgBg") : nullptr;
    Image* background = sky ? sky->Get<Image>() : nullptr;
    if (!background)
        return;
    if (!_backgroundBrush)
        _backgroundBrush = background->brush;
    background->brush = showsModel ? Brush(Color::Clear()) : *_backgroundBrush;
}

void GameUITabMapCtrl::OnUpdate(float /*deltaTime*/)
{
    FollowCinemaAnchor();
}

// The model's camera is moved so that it sees the foot of the model at its anchor in the cinema's window, whatever
// the window's shape, and while the window slides from one cinema to the next.
void GameUITabMapCtrl::FollowCinemaAnchor()
{
    const Object* studio = _cinemaStudio.Get();
    const Object* area = _cinemaBuildArea.Get();
    Camera* camera = _cinemaCamera.Get();
    if (!studio || !area || !camera || !studio->IsActive())
        return;
    FitCinemaBetweenColumns(*camera);
    const Canvas& canvas = GetRuntime().canvas;
    const Vec2 target = canvas.ToPixels(_cinemaModelAnchor.CanvasBounds().Center());
    const Vec2 shift =
        (target - camera->WorldToScreenPoint(area->WorldPosition())) / camera->PixelsPerUnit(canvas.Pixels());
    if (glm::length(shift) < MinCameraShift)
        return;
    // Screen pixels run down, the camera's up runs up: the picture moves against the camera.
    Object& eye = camera->GetObject();
    const Mat4 toWorld = eye.WorldMatrix();
    eye.position += glm::normalize(Vec3(toWorld[1])) * shift.y - glm::normalize(Vec3(toWorld[0])) * shift.x;
}

// A tall, narrow window would show the model so large that the columns at its sides cover its edges: the camera then
// takes in more, so that the model keeps to the room between them while they show.
void GameUITabMapCtrl::FitCinemaBetweenColumns(Camera& camera)
{
    if (_cinemaCameraSize <= 0)
        _cinemaCameraSize = camera.orthographicSize;
    const Object* offers = GetObject().Find("offers");
    const Object* features = GetObject().Find("features");
    if (!offers || !features)
        return;
    const float middle = _cinemaModelAnchor.CanvasBounds().Center().x;
    const float room = std::min(middle - offers->Get<Widget>()->CanvasBounds().max.x,
                                features->Get<Widget>()->CanvasBounds().min.x - middle)
                     - ColumnClearance;
    const Canvas& canvas = GetRuntime().canvas;
    if (room <= 0)
        return;
    const float widest = room * canvas.PixelsPerUnit() / CinemaHalfWidth;
    const float fitted = std::max(_cinemaCameraSize, Vec2(canvas.Pixels()).y / (2 * widest));
    // While the columns fade, as they do behind the build popup, the model grows back to its own size.
    const float size = _cinemaCameraSize + (fitted - _cinemaCameraSize) * offers->Get<Widget>()->alpha;
    if (std::abs(size - camera.orthographicSize) > MinCameraShift)
        camera.orthographicSize = size;
}

CinemaItemBuildCtrl* GameUITabMapCtrl::SetNextCinemaBuild()
{
    const int32_t target = SkinManager::Instance()->dataModel.cinemaBuildIndex;
    if (target < 0)
        return _curCinemaBuild.Get();
    SlideCinema(target, Side::Right);
    return _curCinemaBuild.Get();
}

void GameUITabMapCtrl::UpdateCinemaNameChangeLanguage()
{
    const auto key = FromName<TextKey>(fmt::format("HC_StageName{}", _curCinemaBuildIndex));
    const SkinItemCfModel* config = SkinManager::Instance()->configModel.GetSkinCinemaConfig(_curCinemaBuildIndex);
    _txtCinemaName.SetText(key      ? LocalizationManager::Instance()->GetTextByLanguage(*key)
                           : config ? config->name
                                    : std::string());
}

// The arrows go at the ends, so that the shown cinema stays within the list.
void GameUITabMapCtrl::UpdateCinemaArrows()
{
    const auto count = std::ssize(SkinManager::Instance()->configModel.listSkinCinemaBuild);
    _btnPrevCinema.SetActive(_curCinemaBuildIndex > 0 && count > 0);
    _btnNextCinema.SetActive(_curCinemaBuildIndex < count - 1);
}

// Only the cinema under construction can be built; any other says why not.
void GameUITabMapCtrl::OpenCinemaBuild()
{
    // The board lies where the cinema stands; a press on it while a level runs is the board's.
    if (const auto* board = GameplayController::Instance(); board && board->GameplayRunning())
        return;
    const SkinManager& skins = *SkinManager::Instance();
    if (_curCinemaBuildIndex != skins.dataModel.cinemaBuildIndex) {
        const auto& owned = skins.dataModel.listSkinCinemaStatus;
        const SkinItemCfModel* config = skins.configModel.GetSkinCinemaConfig(_curCinemaBuildIndex);
        const bool isOwned = _curCinemaBuildIndex >= 0 && _curCinemaBuildIndex < std::ssize(owned)
                          && owned[static_cast<size_t>(_curCinemaBuildIndex)];
        const SkinUnlockType type = config ? config->unlockType : SkinUnlockType::Free;
        return ToastController::Instance()->Show(isOwned                         ? TextKey::HC_ToastSkinUnlocked
                                                 : type == SkinUnlockType::Build ? TextKey::HC_ToastNeedUnlockPrevious
                                                 : type == SkinUnlockType::Event ? TextKey::HC_ToastUnlockAtEvent
                                                                                 : TextKey::HC_ToastComingSoon);
    }
    if (!IsBuildUnlocked())
        return ToastController::Instance()->Show(
            TextKey::HC_ToastUnlockBuildAtLevel,
            {std::to_string(TutorialManager::Instance()->configModel.levelUnlockBuildSkin)});
    if (CinemaItemBuildCtrl* view = _curCinemaBuild.Get())
        OpenPopup<PopupCinemaBuildCtrl>(*view);
}

}
