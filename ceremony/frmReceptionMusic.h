#pragma once
// The music of the reception ("RECEPTIONMUSIC"): every heading shows its
// songs.

#include "ceremony/frmMusicPlanner.h"

class frmReceptionMusic : public frmMusicPlanner {
public:
    explicit frmReceptionMusic(CWnd* parent = nullptr) : frmMusicPlanner(RECEPTION_MUSIC, parent) {}
};
