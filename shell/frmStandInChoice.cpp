#include "shell/frmStandInChoice.h"

namespace {

constexpr int BODY_TOP = 60; // below the caption bar and the heading

} // namespace

void frmStandInChoice::OnElementClick(UINT flags, CPoint point)
{
    if (point.y >= BODY_TOP) {
        EndDialog(IDOK);
        return;
    }
    frmStandInPopup::OnElementClick(flags, point);
}
