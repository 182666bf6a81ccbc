#pragma once

// Shows the wait cursor for as long as it lives. Long work on a big scene
// file (opening, a write that moves the rest of the file, refilling the
// lists) blocks the window for seconds; the guard puts the cursor back on
// every way out of such work, an early return or a failure included. A
// message box must not be shown while a guard lives: it would appear with the
// wait cursor over it.
class WaitCursor
{
public:
    WaitCursor();
    ~WaitCursor();

    // Runs work under the wait cursor and hands back what it returns.
    template <typename Work>
    static auto during(Work &&work)
    {
        const WaitCursor wait;
        return work();
    }

    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};
