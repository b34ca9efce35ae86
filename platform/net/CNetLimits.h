#pragma once
// Bounds on every transfer, so a dead or hostile site never holds a screen
// for long. Tests lower them.

struct CNetLimits {
    int m_ConnectMs = 10000;  // to open the connection
    int m_StallMs = 15000;    // without a single byte
    int m_PageMs = 60000;     // for a whole page or post
    int m_MaxRedirects = 5;
};

// The limits in force for new transfers.
CNetLimits& NetLimits();
