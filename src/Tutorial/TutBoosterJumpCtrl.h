#pragma once

#include "Tutorial/TutBoosterCtrl.h"

namespace YmoGames::Mivora::inline Tutorial {

// Teaches the Jump in two steps: first its button, then, once a jump is armed, the one seat to send the guest to.
// While it is shown the level takes a jump only onto that seat, and it closes when the jump lands there; the board
// beneath its dim still takes moves. Where that seat cannot take the guest, it steps aside rather than leave the
// player stuck.
class TutBoosterJumpCtrl final : public TutBoosterCtrl {
public:
    explicit TutBoosterJumpCtrl(Object& object);

    // The one that is shown, which the level asks; null while there is none.
    static TutBoosterJumpCtrl* Instance() { return _instance.Get(); }

    void Open() override;
    void UseBooster() override;
    // Called by the level when the guest is sent to the taught seat.
    void CompleteTut();

    // Whether the guest who would jump now can be sent to the taught seat.
    static bool TaughtSeatIsFree();
    // Once the card has been read, the dim shades the board but leaves it the player's.
    bool KeepsPressFromBoard(const Widget& hit) const override;

    Object& handTutChoiceSeat = Bind("handTutChoiceSeat");
    // The sentence of the seat step.
    Object& noteSeat = Bind("noteSeat");
    Widget& dimAll = Bind<Widget>("dimAll");

private:
    void OnUpdate(float deltaTime) override;
    void ShowButtonStep();
    void ShowSeatStep();

    bool _pointsAtSeat = false;
    static inline Handle<TutBoosterJumpCtrl> _instance;
};

}
