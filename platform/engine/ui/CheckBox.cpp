#include "engine/ui/CheckBox.h"

namespace engine {

bool CheckBox::setPictures(const std::string& unselected, const std::string& selected)
{
    // Both are loaded now, so that a missing one shows up before the player's tap.
    if (!setPicture(selected) || !setPicture(unselected))
        return false;
    unselectedPicture_ = unselected;
    selectedPicture_ = selected;
    setSelected(selected_);
    return true;
}

void CheckBox::setSelected(bool selected)
{
    selected_ = selected;
    if (const std::string& picture = selected ? selectedPicture_ : unselectedPicture_; !picture.empty())
        setPicture(picture);
}

void CheckBox::onTapped()
{
    setSelected(!selected_);
    onChange(this, selected_ ? CheckEvent::Selected : CheckEvent::Unselected);
}

} // namespace engine
