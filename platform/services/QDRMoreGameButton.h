#pragma once

#include "engine/ui/Button.h"

/// The button that advertises other games by their icons. Those would come over the network, so it stays hidden.
class QDRMoreGameButton : public engine::Button {
public:
    QDRMoreGameButton();

    static QDRMoreGameButton* create() { return engine::make<QDRMoreGameButton>(); }

    engine::Size getButtonSize() const { return getContentSize(); }
    /// The function runs when the button is tapped.
    void setClickCall(std::function<void()> function) { clickCall_ = std::move(function); }

protected:
    void onTapped() override { clickCall_(); }

private:
    engine::Callback<void()> clickCall_;
};
