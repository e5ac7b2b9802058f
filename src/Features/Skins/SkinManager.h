#pragma once

#include "BaseGame/Database/FeatureManager.h"
#include "Features/Skins/SkinCfModel.h"
#include "Features/Skins/SkinDbModel.h"

namespace YmoGames::Mivora::inline Skin {

// The four kinds of skin, in the order of the skin tab.
enum class SkinKind { Stage, Chair, Ground, Human };
inline constexpr SkinKind SkinKinds[] = {SkinKind::Stage, SkinKind::Chair, SkinKind::Ground, SkinKind::Human};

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
    // For the developer panel: owns every skin and ends the cinema build, telling nobody.
    void UnlockAllSkin();

    // Says whether it was bought: a skin that is owned, not sold, or dearer than the balance is not.
    bool UnlockSkinChairByGold(int32_t index);
    bool UnlockSkinGroundByGold(int32_t index);
    bool UnlockSkinHumanByGold(int32_t index);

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

    // The same, for a kind named at run time, as the cells and the skin tab do.
    const std::vector<SkinItemCfModel>& Skins(SkinKind kind) const;
    bool IsOwned(SkinKind kind, int32_t index) const;
    bool IsTaggedNew(SkinKind kind, int32_t index) const;
    int32_t Selected(SkinKind kind) const;
    bool HasNotify(SkinKind kind) const;
    int AddCallback(SkinKind kind, const Tracked& owner, Action action);
    bool BuySkin(SkinKind kind, int32_t index);
    void EquipSkin(SkinKind kind, int32_t index);
    void ResetNotify(SkinKind kind);

    // Whether every step of the stage under construction is paid; false when there is none.
    bool IsCinemaBuildPaid() const;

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

    static const Kind& KindOf(SkinKind kind) { return *Kinds[static_cast<size_t>(kind)]; }

    void Repair() override;
    void RepairCinemaBuild();
    void ChooseNextCinemaBuild();
    void FinishPaidCinemaBuild();

    bool Has(const Kind& kind, int32_t index) const;
    void Unlock(const Kind& kind, int32_t index, bool notify);
    bool UnlockByTickets(const Kind& kind, int32_t index);
    void Equip(const Kind& kind, int32_t index);
    void ResetNotify(const Kind& kind);
    void InvokeAll();
};

}
