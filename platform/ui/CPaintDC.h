#pragma once
// The device context of a window's paint: made inside OnPaint, it draws on
// the window, clipped to the area being repainted (BeginPaint/EndPaint).

#include "platform/gdi/CDC.h"
#include "platform/ui/CWnd.h"

struct PAINTSTRUCT {
    HDC hdc = nullptr;
    BOOL fErase = FALSE;
    RECT rcPaint; // the area being repainted, client coordinates
};

class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* wnd);
    ~CPaintDC() override;

    PAINTSTRUCT m_ps;

protected:
    CWnd* m_pWnd;

private:
    bool m_Painting = false; // a paint begun, to end with the DC
};
