#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Widget.h"

namespace YmoGames::Mivora::inline Ranking {

// One row of the league list: a position, an avatar, a name and points, framed by the section it stands in.
class RankingUserUICtrl final : public Component {
public:
    // Passed for the player in place of an opponent's number.
    static constexpr int32_t Player = -1;

    using Component::Component;

    // Fills the row for a 0-based position (-1 while none is known) with opponent number stt of the league, or with
    // the player.
    void UpdateUIData(int32_t rank, int32_t stt);
    void ShowRewardInfo();

    // The row draws its content only while some of it lies within that view.
    void SetView(const Widget* view) { _view = view; }

    int32_t Rank() const { return _rank; }
    // Which frame the row wears: the player's own, promotion, demotion, or none.
    enum class Frame { None, RankUp, RankDown, MatchUser };
    Frame ShownFrame() const { return _shownFrame; }
    Widget& GetWidget() const { return _widget; }

private:
    void OnCreate() override;
    void OnUpdate(float deltaTime) override;
    Routine IEShowRewardInfo();
    void ShowFrame(bool isPlayer, bool promotes, bool demotes);

    Widget& _widget = Sibling<Widget>();
    // One card in the colour of the row's frame, which costs a phone half the drawing of a frame over a card.
    Image& _frame = Bind<Image>("frame");
    Image& _imgMedal = Bind<Image>("imgMedal");
    Image& _imgAvatar = Bind<Image>("imgAvatar");
    Text& _txtRankIndex = Bind<Text>("txtRankIndex");
    Text& _txtUsername = Bind<Text>("txtUsername");
    Text& _txtPoint = Bind<Text>("txtPoint");
    Object& _iconReward = Bind("iconReward");
    Object& _notifyReward = Bind("notifyReward");
    Object& _objRankHide = Bind("objRankHide");
    const Widget* _view = nullptr;
    int32_t _rank = -1;
    Frame _shownFrame = Frame::None;
};

}
