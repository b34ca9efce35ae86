// The seating plan's picture: the floor plan with its tables and seats, the
// right-hand panel, the counts, and the tutorial stages after the paint.

#include "seating/frmSeatingPlan.h"

void frmSeatingPlan::OnPaint()
{
    frmBase::OnPaint();
}

void frmSeatingPlan::OnPaintContent(CDC*) {}
