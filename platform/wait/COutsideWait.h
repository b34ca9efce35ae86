#pragma once
// While the program waits on something outside it (the print system), the
// couple's clicks, keys and wheel turns on its windows are dropped, never
// handled once the wait is over, and the wait cursor shows. A button or key
// that went down before the wait still comes up: its release passes, so a
// window that took the press gives back the mouse.
//
//   {
//       COutsideWait wait;
//       ... run an event loop until the answer comes ...
//   } // input that came meanwhile is dropped here too

class COutsideWait {
public:
    COutsideWait();
    ~COutsideWait();
    COutsideWait(const COutsideWait&) = delete;
    COutsideWait& operator=(const COutsideWait&) = delete;
};
