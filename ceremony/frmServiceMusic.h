#pragma once
// The music of the wedding service ("SERVICEMUSIC"): headings fold away
// behind their expand boxes.

#include "ceremony/frmMusicPlanner.h"

class frmServiceMusic : public frmMusicPlanner {
public:
    explicit frmServiceMusic(CWnd* parent = nullptr) : frmMusicPlanner(SERVICE_MUSIC, parent) {}
};
