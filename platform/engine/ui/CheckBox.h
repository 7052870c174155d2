#pragma once

#include "engine/ui/Button.h"

namespace engine {

enum class CheckEvent { Selected, Unselected };

/// A button that each tap selects or unselects.
class CheckBox : public Button {
public:
    /// Hears the changes that the player makes.
    Callback<void(CheckBox* sender, CheckEvent event)> onChange;

    /// The pictures of the two states. False when one cannot be had, which is logged.
    bool setPictures(const std::string& unselected, const std::string& selected);

    bool isSelected() const { return selected_; }
    /// Reports no change.
    void setSelected(bool selected);

protected:
    void onTapped() override;

private:
    std::string unselectedPicture_;
    std::string selectedPicture_;
    bool selected_ = false;
};

} // namespace engine
