#pragma once

#include "libs/vrk_extends/CoverLayer.h"

namespace namespaceKW {

/// A simple dialog: any button of its layout runs the callback and then closes it.
class KWPopups : public CoverLayer {
public:
    using ButtonCallback = std::function<void(engine::Widget* button)>;

    static KWPopups* create(const std::string& file, ButtonCallback callback = nullptr);

    bool init(const std::string& file, ButtonCallback callback);

protected:
    void uiButtonCallback(engine::Widget* sender, engine::TouchEvent event) override;

private:
    ButtonCallback buttonCallback;
};

} // namespace namespaceKW
