#pragma once
// A drive list: the roots of the file system, from which a folder list starts.

#include "forms/control.h"

namespace tarvik {

class DriveList : public Control {
public:
    DriveList(ParentRef parent, TwipRect geometry);

    std::string drive() const;

    std::function<void()> on_change;
};

}  // namespace tarvik
