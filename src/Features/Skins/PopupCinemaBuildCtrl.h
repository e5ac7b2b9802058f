#pragma once

#include "BaseGame/Common/Popup.h"
#include "BaseGame/Common/Singleton.h"
#include "BaseGame/Localization/LocalizationTextItemUICtrl.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Features/Skins/CinemaItemBuildCtrl.h"

namespace YmoGames::Mivora::inline Skin {

// Builds the cinema on the map tab with tickets. While the button is held, tickets leave the balance a few at a time
// and fly to the part under construction, which they are paid into as they land. A finished cinema celebrates, and
// the popup carries on with the next one, or closes when there is none.
class PopupCinemaBuildCtrl final : public Singleton<PopupCinemaBuildCtrl, Popup> {
public:
    using Singleton::Singleton;

    PopupBaseCtrl& popupBaseCtrl = popupCtrl;

    void Open(CinemaItemBuildCtrl& cinemaBuildCtrl);
    void BtnBuildDown();
    void BtnBuildUp();
    void Close();
    void ForceClose();

    // How many tickets the next drop carries: the first of a hold asks for exactly one, the rest for as many as the
    // smaller of the balance and what the step still needs calls for.
    int32_t GetNumbTicketInStep(int32_t requested);
    static int32_t TicketsPerDrop(int32_t rest);

    bool IsBuilding() const { return _ieBuildRunning || _numbTicketInBuild > 0 || _buildComplete; }
    bool IsMovingOn() const { return _nextCinemaRoutine.IsRunning(); }
    const std::vector<int32_t>& BuildProgressNow() const { return listBuildProgressNow; }

private:
    Routine IEBuildRunning();
    Routine IENextCinema();
    // One finished cinema moves the popup on once, however many reports of it come.
    void StartNextCinema(bool afterLandings);
    void ShowCinemaName();
    void BuildStep(int32_t requested);
    void DropTicket(int32_t step, Action onLanding);
    void Landed(int32_t skinIndex, int32_t count);
    void UpdateTicketStatus();
    void FollowBuildTarget();
    // The header and the menu slide in from the edges, and the menu steps aside while a cinema is finished.
    void SlideMenu(bool isShown);
    // The build view is a screen of its own: what the home shows around the cinema fades while it stands.
    void SetHomeAside(bool aside);
    // Once the header and the menu stand, the cinema moves down into the room between them.
    Routine IECentreCinema();
    Object* MapCinema() const;

    void OnUpdate(float deltaTime) override;
    void OnDestroy() override;

    LocalizationTextItemUICtrl& _txtCinemaName = Bind<LocalizationTextItemUICtrl>("txtCinemaName");
    Text& _txtCurTicket = Bind<Text>("txtCurTicket");
    Button& _btnBuild = Bind<Button>("btnBuild");
    Image& _btnBuildActive = Bind<Image>("btnBuildActive");
    Object& _headerObj = Bind("headerObj");
    Object& _menuObj = Bind("menuObj");
    Object& _ticketDrop = Bind("ticketDrop");
    Object& _initPosTicket0 = Bind("initPosTicket0");
    Object& _initPosTicket1 = Bind("initPosTicket1");
    Object& _txtHoldToBuild = Bind("txtHoldToBuild");

    Handle<CinemaItemBuildCtrl> _cinemaBuildCtrl;
    std::vector<Object*> _ticketDropPool;
    RoutineHandle _holdRoutine;
    RoutineHandle _nextCinemaRoutine;
    int32_t _initNumbTicket = 0;
    bool _isHomeAside = false;
    bool _buildComplete = false;
    bool _ieBuildRunning = false;
    int32_t _numbTicketInBuild = 0;
    int32_t _curObjBuild = 0;
    std::vector<int32_t> listBuildProgressNow;
};

}
