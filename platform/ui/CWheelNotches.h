#pragma once
// Gathers wheel deltas into whole notches of WHEEL_DELTA. A touchpad sends
// many small deltas where a mouse sends one per notch; screens scroll one
// step per wheel message, so each whole notch becomes one message and the
// remainder waits for the next delta (or is dropped when the pointer leaves).

class CWheelNotches {
public:
    // Adds a delta; returns the whole notches it completes, signed
    // (positive away from the user).
    int Add(int delta);
    void Reset() { m_rest = 0; }

private:
    int m_rest = 0;
};
