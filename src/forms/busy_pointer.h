#pragma once
// The busy mouse pointer over the whole program for as long as the guard
// lives, so that every way out of a long calculation restores the normal one.

namespace tarvik {

class BusyPointer {
public:
    BusyPointer();
    ~BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

}  // namespace tarvik
