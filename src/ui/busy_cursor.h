// The busy cursor over the whole program while a command works for longer than a click: the user
// sees that the program has taken the click and is not waiting for another.
#pragma once

// Shows the busy cursor from construction to destruction; nested ones show it once.
class BusyCursor
{
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};
