#include "platform/ui/CWheelNotches.h"

#include "platform/ui/WinUser.h"

int CWheelNotches::Add(int delta)
{
    m_rest += delta;
    const int notches = m_rest / WHEEL_DELTA; // towards zero: a part notch either way waits
    m_rest -= notches * WHEEL_DELTA;
    return notches;
}
