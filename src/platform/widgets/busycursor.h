#pragma once
// The busy cursor while a long command works: shown when made, the previous cursor
// back when it goes, however the command ends.

namespace mv {

class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

} // namespace mv
