#pragma once
// A folder list: the chosen folder with its parent folders above it and its
// sub-folders below. A double click on an entry makes it the chosen folder;
// the change handler runs whenever the chosen folder changes, also when the
// program sets it. It starts at the program's current folder.

#include "forms/control.h"

class QListWidget;

namespace tarvik {

class FolderList : public Control {
public:
    FolderList(ParentRef parent, TwipRect geometry);

    std::string path() const { return path_; }
    // A folder that does not exist is refused with false; nothing changes then.
    bool set_path(const std::string& path);

    std::function<void()> on_change;

private:
    QListWidget& list() const;
    void fill();

    std::string path_;
};

}  // namespace tarvik
