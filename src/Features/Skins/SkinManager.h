#pragma once

#include "BaseGame/Database/FeatureManager.h"
#include "Features/Skins/SkinCfModel.h"
#include "Features/Skins/SkinDbModel.h"

namespace YmoGames::Mivora::inline Skin {

// Owns which looks of the stage, the seats, the floor and the guests the player has and wears, and the cinema that is
// being built with tickets. The four kinds work alike; only the stage is built.
class SkinManager final : public FeatureManager<SkinManager, SkinDbModel> {
public:
    explicit SkinManager(Object& object);

    SkinCfModel configModel;

    void ResetData() override;
    void ReloadRemoteConfig();

    // A skin that the configuration does not have is left alone.
    void UnlockSkinCinema(int32_t index, bool notify);
    void UnlockSkinChair(int32_t index, bool notify);
    void UnlockSkinGround(int32_t index, bool notify);
    void UnlockSkinHuman(int32_t index, bool notify);

    // The caller has tested the balance.
    void UnlockSkinChairByGold(int32_t index);
    void UnlockSkinGroundByGold(int32_t index);
    void UnlockSkinHumanByGold(int32_t index);

    // Tickets that have landed in the cinema being built. Says whether they finished it.
    bool BuildSkinCinema(int32_t skinIndex, int32_t numbTicket);

    // Whether the skin is owned is for the caller to know.
    void EquipSkinCinema(int32_t index);
    void EquipSkinChair(int32_t index);
    void EquipSkinGround(int32_t index);
    void EquipSkinHuman(int32_t index);

    void ResetNotifyNewSkinCinema();
    void ResetNotifyNewSkinChair();
    void ResetNotifyNewSkinGround();
    void ResetNotifyNewSkinHuman();

    // What the board is dressed in. Repair keeps the equipped indexes inside the lists.
    const CinemaGameplayModel& EquippedCinema() const;
    const ChairGameplayModel& EquippedChair() const;
    const GroundGameplayModel& EquippedGround() const;
    const HumanGameplayModel& EquippedHuman() const;

    REGISTRY(SkinCinema)
    REGISTRY(SkinChair)
    REGISTRY(SkinGround)
    REGISTRY(SkinHuman)

private:
    struct Kind;

    static const Kind Cinema;
    static const Kind Chair;
    static const Kind Ground;
    static const Kind Human;
    static const Kind* const Kinds[];

    void Repair() override;
    void RepairCinemaBuild();
    void ChooseNextCinemaBuild();

    bool Has(const Kind& kind, int32_t index) const;
    void Unlock(const Kind& kind, int32_t index, bool notify);
    void UnlockByTickets(const Kind& kind, int32_t index);
    void Equip(const Kind& kind, int32_t index);
    void ResetNotify(const Kind& kind);
    void InvokeAll();
};

}
