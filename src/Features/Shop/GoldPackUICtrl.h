#pragma once

#include "Engine/UI/Text.h"
#include "Features/Shop/ShopCfModel.h"

namespace YmoGames::Mivora::inline Shop {

// One gold pack, by its place in the catalogue: the gold it gives and the bonus of its first taking.
class GoldPackUICtrl final : public Component {
public:
    using Component::Component;

    const int32_t index = Read("index", 0);

    void InitUIPack();
    void UpdateUIPack();
    void BuyPackage();

    const GoldPackCfModel* PackConfig() const { return _packConfig; }

private:
    void OnCreate() override;

    Text& _txtReward = Bind<Text>("txtReward");
    Object& _objBonus = Bind("objBonus");
    Text& _txtBonus = Bind<Text>("txtBonus");
    const GoldPackCfModel* _packConfig = nullptr;
};

}
